#include "platform/display/render/Surface.h"

#include <gtest/gtest.h>
#include <random>

namespace solvenna::test {
namespace {

using render::PixelRect;

constexpr int WIDTH = 40;
constexpr int HEIGHT = 30;

/// How many of the rectangles cover each pixel of a small screen.
std::vector<int> coverOf(const std::vector<PixelRect>& parts) {
    std::vector<int> cover(WIDTH * HEIGHT, 0);
    for (const PixelRect& part : parts)
        for (int y = part.top; y < part.bottom; ++y)
            for (int x = part.left; x < part.right; ++x)
                ++cover[static_cast<std::size_t>(y * WIDTH + x)];
    return cover;
}

TEST(Parts, WithoutOverlapsCoverTheSamePixelsOnce) {
    std::mt19937 random(11);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    std::vector<std::vector<PixelRect>> cases{
        {},
        {{3, 3, 3, 9}},
        {{0, 0, 10, 10}, {0, 0, 10, 10}},
        // A cross, whose arms share the middle, and pieces that only touch edges.
        {{0, 10, 40, 14}, {18, 0, 22, 30}, {0, 0, 5, 5}, {5, 0, 9, 5}, {0, 5, 5, 8}},
    };
    // Changes owed over many frames: runs of a thing that moves a little each frame, some empty.
    for (int set = 0; set < 40; ++set) {
        std::vector<PixelRect>& parts = cases.emplace_back();
        for (int i = between(1, 30); i > 0; --i) {
            const int left = between(0, WIDTH - 1);
            const int top = between(0, HEIGHT - 1);
            parts.push_back({left, top, between(left, WIDTH), between(top, HEIGHT)});
        }
    }
    for (const std::vector<PixelRect>& parts : cases) {
        const std::vector<PixelRect> disjoint = render::withoutOverlaps(parts);
        std::vector<int> expected = coverOf(parts);
        for (int& count : expected)
            count = std::min(count, 1);
        EXPECT_EQ(coverOf(disjoint), expected);
        for (const PixelRect& part : disjoint)
            EXPECT_FALSE(part.isEmpty());
    }
}

TEST(Parts, WithinOneAnotherTheyBecomeTheOutermost) {
    std::vector<PixelRect> parts{{0, 0, WIDTH, HEIGHT}};
    for (int i = 0; i < 100; ++i)
        parts.push_back({i % 30, i % 20, i % 30 + 10, i % 20 + 10});
    EXPECT_EQ(render::withoutOverlaps(parts), (std::vector<PixelRect>{{0, 0, WIDTH, HEIGHT}}));
    // Rows of equal spans make one rectangle, however many edges other parts bring between them.
    EXPECT_EQ(render::withoutOverlaps({{0, 0, 10, 10}, {0, 10, 10, 20}, {2, 5, 8, 15}}),
              (std::vector<PixelRect>{{0, 0, 10, 20}}));
}

TEST(Surface, RowsPreparedForPaintingKeepWhatTheyHold) {
    // Rows of an odd width, so that pages begin within rows, on a surface large enough for pages of its own; a band
    // below is prepared while the one above is already painted, and each page shared at their edge holds both.
    constexpr int WIDE = 301;
    constexpr int TALL = 200;
    constexpr std::uint32_t PAINTED = 0xff336699;
    render::Surface surface(WIDE, TALL);
    surface.fill({0, 0, WIDE, TALL / 2}, PAINTED);
    surface.prepareRows(TALL / 2, TALL + 10);
    surface.prepareRows(-10, 3);
    surface.fill({0, TALL / 2, WIDE, TALL / 2 + 1}, PAINTED);
    for (int y = 0; y < TALL; ++y)
        for (int x = 0; x < WIDE; ++x)
            ASSERT_EQ(surface.row(y)[x], y <= TALL / 2 ? PAINTED : 0U) << x << "," << y;
}

} // namespace
} // namespace solvenna::test
