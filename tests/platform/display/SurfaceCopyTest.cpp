#include "platform/desktop/SurfaceCopy.h"
#include "DisplayTest.h"

namespace solvenna::test {
namespace {

using SurfaceHandle = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// The colour of a pixel of a window's surface.
std::uint32_t colourAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

/// Whether the surface shows the renderer's picture with its top left corner there.
bool showsPicture(const SDL_Surface& surface, const Renderer& renderer, int left, int top) {
    for (int y = 0; y < renderer.height(); ++y)
        for (int x = 0; x < renderer.width(); ++x)
            if (colourAt(surface, left + x, top + y) !=
                (renderer.pixels()[static_cast<std::size_t>(y * renderer.width() + x)] & 0xFFFFFF))
                return false;
    return true;
}

class SurfaceCopy : public DisplayTest {
protected:
    SurfaceCopy() { stage().resize(120, 80); }
};

TEST_F(SurfaceCopy, AWindowShownTheChangedPartsOfEachFrameShowsEachFrameWhole) {
    addBox(stage(), "", {0, 0, 120, 80}, GREEN);
    // Boxes in the corners, which change the screen in parts apart, and boxes that cross the screen and one another.
    std::vector<DisplayObject*> boxes;
    for (int box = 0; box < 8; ++box)
        boxes.push_back(&addBox(stage(), "", {0, 0, 7, 5}, box % 2 == 0 ? RED : BLUE));
    Renderer renderer;
    const SurfaceHandle window(SDL_CreateRGBSurfaceWithFormat(0, 250, 170, 0, RENDERER_PIXEL_FORMAT), &SDL_FreeSurface);
    ASSERT_TRUE(window);
    SDL_FillRect(window.get(), nullptr, 0xFFFFFF);
    std::size_t mostParts = 0;
    for (int frame = 0; frame < 24; ++frame) {
        for (std::size_t box = 0; box < 4; ++box)
            boxes[box]->setPosition(box % 2 == 0 ? frame % 3 : 110 - frame % 3, box < 2 ? frame % 2 : 72 + frame % 2);
        for (std::size_t box = 4; box < boxes.size(); ++box)
            boxes[box]->setPosition(static_cast<double>((box * 13 + frame * 4) % 110),
                                    static_cast<double>((box * 7 + frame * 3) % 72));
        if (frame >= 12)
            for (std::size_t box = 4; box < boxes.size(); ++box)
                boxes[box]->setVisible(false);
        const bool changed = renderer.render(stage(), 2);
        mostParts = std::max(mostParts, renderer.changedParts().size());
        if (frame == 0 || changed)
            copyToSurface(renderer, *window, {5, 3}, frame == 0);
        ASSERT_TRUE(showsPicture(*window, renderer, 5, 3)) << "in frame " << frame;
    }
    EXPECT_GT(mostParts, 1u);
    // Afresh, the margins around the picture are black.
    EXPECT_EQ(colourAt(*window, 0, 0), 0u);
    EXPECT_EQ(colourAt(*window, 249, 169), 0u);
}

TEST_F(SurfaceCopy, ALargeChangeCopiedInBandsShowsTheFrameAsASmallOneDoes) {
    stage().resize(640, 400);
    addBox(stage(), "", {0, 0, 640, 400}, GREEN);
    // A panel large enough that its moves are copied in bands, and a box in a corner whose moves are not.
    DisplayObject& panel = addBox(stage(), "", {0, 0, 400, 260}, BLUE);
    DisplayObject& corner = addBox(stage(), "", {0, 0, 9, 7}, RED);
    // The window's own format, and another that the library converts to.
    for (const std::uint32_t format : {RENDERER_PIXEL_FORMAT, std::uint32_t{SDL_PIXELFORMAT_ARGB8888}}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        // Time enough for every frame to make its art, so that each shows its change.
        Renderer renderer(Renderer::Options{.bandHelpers = 3, .rasterBudgetMs = 1000});
        const SurfaceHandle window(SDL_CreateRGBSurfaceWithFormat(0, 1300, 820, 0, format), &SDL_FreeSurface);
        ASSERT_TRUE(window);
        SDL_FillRect(window.get(), nullptr, 0xFFFFFF);
        int banded = 0;
        int unbanded = 0;
        for (int frame = 0; frame < 16; ++frame) {
            if (frame % 4 != 3)
                panel.setPosition(13 + frame * 7, 11 + frame * 5);
            corner.setPosition(630 - frame % 3, 392 - frame % 2);
            ASSERT_TRUE(renderer.render(stage(), 2)) << "in frame " << frame;
            const SurfaceCopied copied = copyToSurface(renderer, *window, {7, 5}, frame == 0);
            ASSERT_TRUE(showsPicture(*window, renderer, 7, 5)) << "in frame " << frame;
            (copied.times.bands > 1 ? banded : unbanded) += 1;
        }
        EXPECT_EQ(colourAt(*window, 0, 0), 0u);
        EXPECT_EQ(colourAt(*window, 1299, 819), 0u);
        if (format == RENDERER_PIXEL_FORMAT) {
            EXPECT_GT(banded, 1);
            EXPECT_GT(unbanded, 1);
        }
    }
}

} // namespace
} // namespace solvenna::test
