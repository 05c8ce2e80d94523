#include "platform/display/Renderer.h"
#include "DisplayTest.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <thread>

namespace solvenna::test {
namespace {

class Rendering : public DisplayTest {
protected:
    Rendering() { stage().resize(120, 80); }

    Color pixelAt(int x, int y, double scale = 1) {
        renderer.render(stage(), scale);
        return Color::rgb(renderer.pixels()[static_cast<std::size_t>(y * renderer.width() + x)]);
    }

    /// The largest difference in any channel between the renderer's buffer and a picture made from scratch.
    int differenceFromScratch(double scale = 1) { return differenceFromScratch(renderer, scale); }

    int differenceFromScratch(const Renderer& drawn, double scale) {
        const auto fresh = Renderer::capture(stage(), scale);
        int largest = 0;
        for (int i = 0; const std::uint32_t pixel : drawn.pixels()) {
            const Color kept = Color::rgb(pixel);
            const Color made = fresh->pixel(i % drawn.width(), i / drawn.width());
            largest =
                std::max({largest, std::abs(kept.r - made.r), std::abs(kept.g - made.g), std::abs(kept.b - made.b)});
            ++i;
        }
        return largest;
    }

    /// Lets a frame's time go by, as a window's frames do, so that art being made on the side can be finished.
    static void waitAFrame() { std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 30)); }

    /// Copies the changed parts of the last frame to `shown`, as a window does.
    void takeChangedParts() {
        if (shown.size() != renderer.pixels().size())
            shown.assign(renderer.pixels().size(), 0);
        for (const Rect& part : renderer.changedParts())
            for (auto y = static_cast<int>(part.y); y < static_cast<int>(part.bottom()); ++y)
                for (auto x = static_cast<int>(part.x); x < static_cast<int>(part.right()); ++x) {
                    const auto i = static_cast<std::size_t>(y * renderer.width() + x);
                    shown.at(i) = renderer.pixels()[i];
                }
    }

    Renderer renderer;
    std::vector<std::uint32_t> shown;
};

TEST_F(Rendering, OnlyWhatChangedIsDrawnAndEqualArtIsRasterisedOnce) {
    auto& first = addBox(stage(), "first", {0, 0, 10, 10});
    auto& hidden = addBox(stage(), "hidden", {0, 0, 10, 10});
    addBox(stage(), "second", {50, 50, 10, 10});
    hidden.setVisible(false);
    EXPECT_TRUE(renderer.render(stage()));
    EXPECT_FALSE(renderer.render(stage()));

    hidden.setX(30);
    first.setX(5);
    first.setX(0);
    EXPECT_FALSE(renderer.render(stage()));

    first.setX(4.3);
    first.setAlpha(0.5);
    EXPECT_TRUE(renderer.render(stage()));
    EXPECT_EQ(renderer.changedArea(), (Rect{0, 0, 14, 10}));
    EXPECT_TRUE(near(pixelAt(13, 5), {128, 0, 0}));
    EXPECT_EQ(renderer.statistics().rastersMade, 1U);
}

TEST_F(Rendering, AnyObjectAnywhereCanBeAMask) {
    auto& art = addBox(stage(), "art", {0, 0, 120, 80});
    auto& branch = stage().add<Container>();
    auto& disc = branch.add<Shape>().fillCircle({20, 20}, 20, CLEAR);
    disc.setVisible(false);
    art.setMask(disc);
    EXPECT_EQ(pixelAt(20, 20), RED);
    EXPECT_EQ(pixelAt(2, 2), BLACK);

    branch.setX(60);
    EXPECT_EQ(pixelAt(20, 20), BLACK);
    EXPECT_EQ(pixelAt(80, 20), RED);

    auto& window = art.add<Shape>(Rect{0, 0, 10, 10}, GREEN);
    art.setMask(window);
    EXPECT_EQ(pixelAt(5, 5), RED);
    window.clear();
    EXPECT_EQ(pixelAt(5, 5), BLACK);

    art.setMask(stage().add<TextField>("█", TextFormat{.font = "DejaVu Sans", .size = 40}));
    EXPECT_EQ(pixelAt(12, 25), RED);
    EXPECT_EQ(pixelAt(100, 25), BLACK);
}

TEST_F(Rendering, BlendModesAndColorTransforms) {
    addBox(stage(), "", {0, 0, 120, 80}, BLUE);
    auto& layer = addBox(stage(), "", {0, 0, 40, 40});
    layer.add<Shape>(Rect{0, 0, 10, 10}, WHITE).setBlendMode(BlendMode::Erase);
    addBox(stage().add<Container>(), "", {50, 0, 10, 10}, GREEN).setBlendMode(BlendMode::Add);
    EXPECT_EQ(pixelAt(5, 5), BLUE);
    EXPECT_EQ(pixelAt(20, 20), RED);
    EXPECT_EQ(pixelAt(55, 5), Color::rgb(0x00FFFF));

    layer.setBrightness(0.5);
    EXPECT_TRUE(near(pixelAt(20, 20), {255, 128, 128}));
    EXPECT_EQ(layer.brightness(), 0.5);
}

TEST_F(Rendering, ImagesStaySharpAtAnyScaleAndShowInEveryBitmap) {
    const auto image = make<Image>(10, 10);
    stage().add<Bitmap>(image);
    stage().add<Bitmap>(image).setX(20);
    EXPECT_EQ(pixelAt(0, 0, 4), BLACK);
    image->draw(*make<Shape>(Rect{0, 0, 2.5, 50}, RED));
    for (const int left : {0, 80}) {
        EXPECT_EQ(pixelAt(left + 9, 39, 4), RED);
        EXPECT_EQ(pixelAt(left + 10, 39, 4), BLACK);
        EXPECT_EQ(pixelAt(left + 9, 40, 4), BLACK);
    }
}

TEST_F(Rendering, WhatTurnsIsResampledFromOneRasterAndSharpenedAtRest) {
    auto& wheel = stage().add<Shape>(Rect{-30, -10, 60, 20}, Paint::linear({-30, 0}, {30, 0}, {{0, RED}, {1, BLUE}}));
    wheel.setPosition(60, 40);
    for (int frame = 0; frame < 30; ++frame) {
        wheel.setRotation(frame * 7);
        renderer.render(stage());
    }
    EXPECT_LE(renderer.statistics().rastersMade, 3U);
    EXPECT_GT(differenceFromScratch(), 0);
    EXPECT_LT(differenceFromScratch(), 64);

    for (int frame = 0; frame < 5; ++frame)
        renderer.render(stage());
    EXPECT_EQ(differenceFromScratch(), 0);
    EXPECT_FALSE(renderer.render(stage()));
}

TEST_F(Rendering, AWheelThatTurnsRepaintsItsCircleAndNotTheCornersOfItsTurnedRaster) {
    constexpr double SCALE = 6;
    addBox(stage(), "", {0, 0, 120, 80}, GREEN);
    auto& wheel = stage().add<Shape>();
    wheel.fillCircle({0, 0}, 30, Paint::linear({-30, 0}, {30, 0}, {{0, RED}, {1, BLUE}}));
    wheel.setPosition(60, 40);
    // Each frame makes all the art that it lacks.
    Renderer renderer(Renderer::Options{.bandHelpers = 0});
    renderer.render(stage(), SCALE);
    const Rect circle{(60 - 30) * SCALE, (40 - 30) * SCALE, 60 * SCALE, 60 * SCALE};
    for (int frame = 1; frame <= 12; ++frame) {
        wheel.setRotation(frame * 7.5);
        renderer.render(stage(), SCALE);
        if (frame > 2) {
            // Turned by 15 degrees and more, the raster's corners would reach a fifth further out on each side.
            const Rect changed = renderer.changedArea();
            EXPECT_LE(changed.width, circle.width + 12) << "in frame " << frame;
            EXPECT_LE(changed.height, circle.height + 12) << "in frame " << frame;
            EXPECT_GE(changed.width, circle.width) << "in frame " << frame;
        }
    }
    EXPECT_GT(differenceFromScratch(renderer, SCALE), 0);
    EXPECT_LT(differenceFromScratch(renderer, SCALE), 64);
    // At rest it is sharpened, and nothing of the turning frames is left around it.
    for (int frame = 0; frame < 5; ++frame)
        renderer.render(stage(), SCALE);
    EXPECT_EQ(differenceFromScratch(renderer, SCALE), 0);
}

TEST_F(Rendering, AbsurdSizesCostNoMoreThanTheScreen) {
    auto& box = addBox(stage(), "box", {-50000, -50000, 100000, 100000});
    box.setFilters({GlowFilter{.blurX = 1e9, .blurY = NAN}});
    EXPECT_EQ(pixelAt(5, 5), RED);
    for (const double scale : {1e30, 1e-30, 1e300, 1e5}) {
        box.setScale(scale);
        renderer.render(stage());
    }
    EXPECT_LT(renderer.statistics().cachedBytes, 32U << 20);
}

TEST_F(Rendering, AnimationsOverAStillSceneArePaintedAsFromScratch) {
    // A still scene of masks, filters, turned and scaled art and text, with a light that blinks low in it, and above
    // it a window that fades in and a sprite that moves.
    constexpr double SCALE = 1.5;
    addBox(stage(), "", {0, 0, 120, 80}, BLUE);
    auto& reels = addBox(stage(), "", {10, 10, 60, 40}, GREEN);
    reels.add<Shape>(Rect{10, 5, 20, 50}, WHITE);
    reels.setMask(stage().add<Shape>().fillCircle({40, 30}, 22, RED));
    auto& light = addBox(stage(), "", {80, 8, 6, 6}, WHITE);
    auto& title = stage().add<TextField>("Big Win", TextFormat{.font = "DejaVu Sans", .size = 14});
    title.setPosition(64, 50);
    title.setFilters({GlowFilter{.color = RED, .blurX = 4, .blurY = 4}});
    auto& badge = addBox(stage(), "", {90, 30, 20, 12}, Color::rgb(0xFFCC00));
    badge.setRotation(25);
    badge.setScale(1.4);
    badge.setFilters({DropShadowFilter{}});

    auto& window = addBox(stage(), "", {20, 15, 80, 50}, Color{40, 20, 60, 200});
    window.add<TextField>("Collect", TextFormat{.font = "DejaVu Sans", .size = 10}).setPosition(10, 10);
    auto& sprite = addBox(stage(), "", {0, 60, 12, 12}, RED);
    sprite.setFilters({GlowFilter{.color = WHITE, .blurX = 3, .blurY = 3}});

    for (int frame = 0; frame <= 24; ++frame) {
        window.setAlpha(frame / 24.0);
        sprite.setX(frame * 4.25);
        light.setAlpha(frame % 2 ? 0.3 : 1);
        if (frame == 16)
            reels.childAt<Shape>(1).setY(12);
        renderer.render(stage(), SCALE);
        takeChangedParts();
        ASSERT_EQ(differenceFromScratch(SCALE), 0) << "in frame " << frame;
        ASSERT_TRUE(std::ranges::equal(shown, renderer.pixels())) << "in frame " << frame;
    }
}

TEST_F(Rendering, AChangeWithinOrAboveArtThatStaysAsItWasShows) {
    // Named boxes three deep, which each frame walks, under a window that clips them and beside a light that blinks
    // every frame, so that every frame is composed while most of the tree is as it was in the frame before.
    constexpr double SCALE = 1.5;
    auto& light = addBox(stage(), "light", {0, 70, 8, 8}, WHITE);
    auto& outer = addBox(stage(), "outer", {10, 10, 90, 55}, BLUE);
    auto& middle = addBox(outer, "middle", {5, 5, 60, 40}, GREEN);
    auto& inner = addBox(middle, "inner", {5, 5, 30, 20}, RED);
    auto& leaf = addBox(inner, "leaf", {4, 4, 8, 8}, WHITE);
    auto& wheel = addBox(middle, "wheel", {40, 20, 16, 6}, Color::rgb(0xFFCC00));
    auto& window = stage().add<Shape>(Rect{0, 0, 80, 50}, RED);
    window.setPosition(5, 5);
    outer.setMask(window);

    int frame = 0;
    const auto drawFrames = [&](int count, const std::string& after) {
        for (int i = 0; i < count; ++i, ++frame) {
            light.setAlpha(frame % 2 ? 0.4 : 1);
            renderer.render(stage(), SCALE);
            takeChangedParts();
            ASSERT_EQ(differenceFromScratch(SCALE), 0) << after;
            ASSERT_TRUE(std::ranges::equal(shown, renderer.pixels())) << after;
        }
    };
    drawFrames(3, "at first");

    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a shape deep within is redrawn",
         [&] {
             leaf.childAt<Shape>(0).clear().fillCircle({4, 4}, 5, BLACK);
         }},
        {"a box deep within moves", [&] { leaf.setX(11); }},
        {"a box deep within is hidden", [&] { leaf.setVisible(false); }},
        {"a box deep within comes back", [&] { leaf.setVisible(true); }},
        {"a box above moves by a fraction", [&] { middle.setX(5.3); }},
        {"a box above moves", [&] { outer.setPosition(14, 8); }},
        {"a box above fades", [&] { middle.setAlpha(0.5); }},
        {"the window that clips it moves", [&] { window.setX(9); }},
        {"a box above is scaled", [&] { inner.setScale(1.25); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        drawFrames(3, "after " + change);
    }

    // Art that turns, in a branch that then stays as it was while other art changes, is made exact once it rests.
    for (int turn = 1; turn <= 6; ++turn) {
        wheel.setRotation(turn * 9);
        light.setAlpha(turn % 2 ? 0.4 : 1);
        renderer.render(stage(), SCALE);
        takeChangedParts();
    }
    EXPECT_GT(differenceFromScratch(SCALE), 0);
    for (int still = 0; still < 4; ++still) {
        light.setAlpha(still % 2 ? 0.4 : 1);
        renderer.render(stage(), SCALE);
        takeChangedParts();
    }
    drawFrames(3, "once the turning art rests");
}

/// The time that a renderer with band helpers has for new art in a frame: all it needs, or none, so that all of it is
/// made on the side and shown from there, or a millisecond, in which some of it is made in the frame, one dear raster
/// at a time, and the rest on the side; or what a window's renderer has, which grows with the screen and takes off
/// what the frame has spent. With that one, what a frame makes and what it leaves to the side go by the clock, and so
/// differ from run to run: only what holds whichever way the art was made is checked of it.
class DrawnEitherWay : public Rendering, public testing::WithParamInterface<double> {};

INSTANTIATE_TEST_SUITE_P(Rendering, DrawnEitherWay,
                         testing::Values(std::numeric_limits<double>::infinity(), 0.0, 1.0, -1.0),
                         [](const auto& budget) {
                             return std::isinf(budget.param) ? "AllArtInTheFrame"
                                    : budget.param > 0       ? "SomeArtInTheFrame"
                                    : budget.param < 0       ? "ArtInTheTimeOfAFrame"
                                                             : "AllArtOnTheSide";
                         });

TEST_P(DrawnEitherWay, AFrameDrawnInBandsIsTheSameAsOneDrawnByOneThread) {
    // Large enough at this scale for its changes to be shared out in bands: masks, filters, text, an added light,
    // art and a picture that turn and scale, a disc that turns, and a window that fades in over all of it.
    constexpr double SCALE = 6;
    // The backdrop is rasterised in bands too, with a soft light inside that is rasterised on its own.
    auto& backdrop = addBox(stage(), "", {0, 0, 120, 80}, BLUE);
    backdrop.add<Shape>().fillCircle({60, 40}, 38,
                                     Paint::radial({60, 40}, 38, 30, {{0, WHITE}, {1, Color{0, 0, 0, 0}}}));
    backdrop.add<Shape>().stroke(Path::ellipse({30, 60}, 20, 9),
                                 Paint::linear({10, 0}, {50, 0}, {{0, RED}, {1, GREEN}}), 3);
    backdrop.add<Shape>().fillCircle({90, 20}, 10, WHITE).setFilters({BlurFilter{.blurX = 5, .blurY = 5}});
    auto& reels = addBox(stage(), "", {10, 10, 60, 40}, GREEN);
    reels.add<Shape>(Rect{10, 5, 20, 50}, WHITE);
    reels.setMask(stage().add<Shape>().fillCircle({40, 30}, 22, RED));
    auto& title = stage().add<TextField>("Big Win", TextFormat{.font = "DejaVu Sans", .size = 14});
    title.setPosition(64, 50);
    title.setFilters({GlowFilter{.color = RED, .blurX = 4, .blurY = 4}});
    auto& wheel = stage().add<Shape>(Rect{-30, -10, 60, 20}, Paint::linear({-30, 0}, {30, 0}, {{0, RED}, {1, WHITE}}));
    wheel.setPosition(60, 40);
    auto& light = addBox(stage(), "", {80, 8, 16, 16}, WHITE);
    light.setBlendMode(BlendMode::Add);
    const auto picture = make<Image>(24, 16);
    picture->draw(*make<Shape>(Rect{0, 0, 24, 16}, Paint::linear({0, 0}, {24, 16}, {{0, GREEN}, {1, RED}})));
    picture->draw(*make<Shape>(Rect{4, 4, 8, 8}, WHITE));
    auto& symbol = stage().add<Bitmap>(picture);
    symbol.setPosition(20, 45);
    // Round, and large enough for only its circle to be repainted as it turns.
    auto& disc = stage().add<Shape>();
    disc.fillCircle({0, 0}, 23, Paint::linear({-23, 0}, {23, 0}, {{0, GREEN}, {1, RED}}));
    disc.setPosition(88, 52);
    auto& window = addBox(stage(), "", {5, 5, 110, 70}, Color{40, 20, 60, 200});
    window.add<TextField>("Collect", TextFormat{.font = "DejaVu Sans", .size = 10}).setPosition(10, 10);

    const bool allInTheFrame = std::isinf(GetParam());
    const bool allOnTheSide = GetParam() == 0;
    // Helpers of its own, so that the frames are drawn in bands on a machine of any number of cores.
    Renderer banded(Renderer::Options{.bandHelpers = 3, .rasterBudgetMs = GetParam()});
    // It draws the frames that the banded one draws, so that both judge what turns, and when it rests, as of one frame.
    Renderer alone(Renderer::Options{.bandHelpers = 0, .countsFrames = false});
    // Each frame is compared once nothing is held back for art still being made. The frames that take it wait for it
    // to be made, so that as many are drawn, and the same pictures come, however quickly the threads run.
    const auto drawBoth = [&] {
        banded.render(stage(), SCALE);
        for (int waited = 0; banded.statistics().heldBack; ++waited) {
            if (waited > 4)
                return false;
            banded.waitUntilIdle();
            banded.render(stage(), SCALE);
        }
        alone.render(stage(), SCALE);
        return std::ranges::equal(banded.pixels(), alone.pixels());
    };
    for (int frame = 0; frame <= 12; ++frame) {
        window.setAlpha(frame / 12.0);
        wheel.setRotation(frame * 11);
        wheel.setScale(1 + frame / 8.0);
        symbol.setRotation(-frame * 9);
        symbol.setScale(1 + frame / 10.0);
        disc.setRotation(frame * 13);
        light.setAlpha(frame % 2 ? 0.4 : 1);
        ASSERT_TRUE(drawBoth()) << "in frame " << frame;
        if (frame > 0 && allInTheFrame) {
            EXPECT_GT(banded.statistics().bandsLongestMs, 0) << "in frame " << frame << ", which was not banded";
        }
        EXPECT_EQ(alone.statistics().bandsLongestMs, 0);
    }
    // What came to rest is sharpened in the same frame by both.
    for (int frame = 0; frame < 6; ++frame)
        ASSERT_TRUE(drawBoth()) << "in frame " << frame << " at rest";
    EXPECT_EQ(differenceFromScratch(banded, SCALE), 0);
    if (allOnTheSide) {
        EXPECT_GT(banded.statistics().rastersPutOff, 0U);
    }
    if (!allInTheFrame)
        return;
    EXPECT_EQ(banded.statistics().rastersPutOff, 0U);

    // Intricate art that a frame makes alone is shared out as well, though smaller than the changes above.
    auto& emblem = stage().add<Shape>();
    for (int ring = 0; ring < 6; ++ring)
        emblem.stroke(Path::ellipse({25, 20}, 24 - ring * 3.0, 19 - ring * 2.5),
                      Paint::linear({0, 0}, {50, 0}, {{0, RED}, {1, WHITE}}), 1.5);
    emblem.setPosition(2, 2);
    ASSERT_TRUE(drawBoth());
    EXPECT_GT(banded.statistics().bandsLongestMs, 0);

    // And a wide strip too short for bands of the usual height, as a title's bar is, is cut into thinner ones.
    auto& strip = stage().add<Shape>();
    strip.fill(Path::rect({0, 0, 110, 9}), Paint::linear({0, 0}, {37, 9}, {{0, RED}, {0.5, WHITE}, {1, GREEN}}));
    strip.fillCircle({70, 4.5}, 4, Paint::radial({70, 4.5}, 4, 4, {{0, WHITE}, {1, BLUE}}));
    strip.stroke(Path::ellipse({30, 4.5}, 25, 3), Paint::linear({5, 0}, {55, 0}, {{0, BLUE}, {1, WHITE}}), 1);
    strip.setPosition(4.3, 60.2);
    ASSERT_TRUE(drawBoth());
    EXPECT_GT(banded.statistics().bandsLongestMs, 0);
}

TEST_P(DrawnEitherWay, AScreenResizedShowsItsPictureAtOnceAndSettlesAsOneThreadDrawsIt) {
    // A backdrop with a soft light, a masked panel, a glowing title, a turned bar and a scaled picture.
    auto& backdrop = addBox(stage(), "", {0, 0, 120, 80}, BLUE);
    backdrop.add<Shape>().fillCircle({60, 40}, 30,
                                     Paint::radial({60, 40}, 30, 20, {{0, WHITE}, {1, Color{0, 0, 0, 0}}}));
    auto& panel = addBox(stage(), "", {78, 42, 36, 32}, GREEN);
    panel.setMask(stage().add<Shape>().fillCircle({96, 58}, 17, RED));
    auto& title = stage().add<TextField>("Big Win", TextFormat{.font = "DejaVu Sans", .size = 12});
    title.setPosition(8, 2);
    title.setFilters({GlowFilter{.color = RED, .blurX = 4, .blurY = 4}});
    auto& bar = stage().add<Shape>(Rect{-25, -6, 50, 12}, Paint::linear({-25, 0}, {25, 0}, {{0, RED}, {1, WHITE}}));
    bar.setPosition(40, 40);
    bar.setRotation(30);
    const auto picture = make<Image>(16, 12);
    picture->draw(*make<Shape>(Rect{0, 0, 16, 12}, Paint::linear({0, 0}, {16, 12}, {{0, GREEN}, {1, RED}})));
    stage().add<Bitmap>(picture).setScale(1.5);

    const bool allInTheFrame = std::isinf(GetParam());
    const bool allOnTheSide = GetParam() == 0;
    // Each sequence is drawn whole at its first scale, then drawn once at each of the others, as a window dragged to
    // a new size draws them, and then until nothing is held back at the last.
    const std::vector<std::vector<double>> resizes{{1, 2}, {2, 1}, {1, 1.5, 2.25, 3, 2}};
    for (const std::vector<double>& scales : resizes) {
        const std::string named =
            "from scale " + std::to_string(scales.front()) + " to " + std::to_string(scales.back());
        Renderer banded(Renderer::Options{.bandHelpers = 3, .rasterBudgetMs = GetParam()});
        // It draws each frame that the banded one draws, so that both judge when what turns is sharpened alike.
        Renderer alone(Renderer::Options{.bandHelpers = 0, .countsFrames = false});
        banded.render(stage(), scales.front());
        alone.render(stage(), scales.front());
        std::vector<std::uint32_t> window;
        for (std::size_t i = 1; i < scales.size(); ++i) {
            const double scale = scales[i];
            const std::uint64_t putOff = banded.statistics().rastersPutOff;
            banded.render(stage(), scale);
            alone.render(stage(), scale);
            ASSERT_EQ(banded.width(), static_cast<int>(std::round(120 * scale))) << named;
            // Nothing of a screen of a new size is left over from before: the window takes it all.
            const Rect whole{0, 0, static_cast<double>(banded.width()), static_cast<double>(banded.height())};
            ASSERT_EQ(banded.changedArea(), whole) << named << ", at " << scale;
            window.assign(banded.pixels().begin(), banded.pixels().end());
            if (allInTheFrame) {
                EXPECT_FALSE(banded.statistics().heldBack) << named << ", at " << scale;
                EXPECT_TRUE(std::ranges::equal(banded.pixels(), alone.pixels())) << named << ", at " << scale;
                continue;
            }
            // With a little time, what fits is made and the rest held: only the settled picture tells.
            if (!allOnTheSide)
                continue;
            // With no time for new art, the frame holds the screen back and shows the picture it had, stretched:
            // the backdrop and the panel keep their colours, where no edge is near.
            EXPECT_TRUE(banded.statistics().heldBack) << named << ", at " << scale;
            // The art is made on the side, unless the side is still busy with the art of the size before.
            if (i == 1) {
                EXPECT_GT(banded.statistics().rastersPutOff, putOff) << named << ", at " << scale;
            }
            const auto at = [&](double x, double y) {
                return Color::rgb(banded.pixels()[static_cast<std::size_t>(std::lround(y * scale) * banded.width() +
                                                                           std::lround(x * scale))]);
            };
            EXPECT_EQ(at(4, 76), BLUE) << named << ", at " << scale;
            EXPECT_EQ(at(96, 58), GREEN) << named << ", at " << scale;
        }
        for (int frame = 0; banded.statistics().heldBack; ++frame) {
            ASSERT_LT(frame, 5) << named;
            banded.waitUntilIdle();
            banded.render(stage(), scales.back());
            alone.render(stage(), scales.back());
            for (const Rect& part : banded.changedParts())
                for (auto y = static_cast<int>(part.y); y < static_cast<int>(part.bottom()); ++y)
                    for (auto x = static_cast<int>(part.x); x < static_cast<int>(part.right()); ++x) {
                        const auto i = static_cast<std::size_t>(y * banded.width() + x);
                        window.at(i) = banded.pixels()[i];
                    }
        }
        EXPECT_TRUE(std::ranges::equal(banded.pixels(), alone.pixels())) << named;
        EXPECT_TRUE(std::ranges::equal(window, alone.pixels())) << named << ", in the window";
        if (allInTheFrame || allOnTheSide) {
            EXPECT_EQ(banded.statistics().rastersPutOff == 0, allInTheFrame) << named;
        }
    }
}

TEST_F(Rendering, IntricateArtOfFewPixelsIsMadeOnTheSideAndShowsAsOneThreadDrawsIt) {
    // Fewer pixels than a frame makes whatever they cost, had they been plain, but far too many curves for any frame's
    // time: an emblem of fine gold rings over a panel.
    constexpr double SCALE = 6;
    addBox(stage(), "", {0, 0, 120, 80}, BLUE);
    Renderer banded(Renderer::Options{.bandHelpers = 3});
    Renderer alone(Renderer::Options{.bandHelpers = 0});
    banded.render(stage(), SCALE);
    alone.render(stage(), SCALE);

    auto& emblem = stage().add<Shape>();
    for (int ring = 0; ring < 80; ++ring)
        emblem.stroke(Path::ellipse({20, 20}, 19 - ring * 0.2, 18 - ring * 0.2),
                      Paint::linear({0, 0}, {40, 0}, {{0, Color::rgb(0xFFCC00)}, {1, WHITE}}), 1.5);
    emblem.setPosition(40, 20);
    auto& plain = addBox(stage(), "", {4, 4, 30, 30}, GREEN);
    banded.render(stage(), SCALE);
    EXPECT_EQ(banded.statistics().rastersPutOff, 1U) << "the emblem, and not the plain box beside it";
    for (int waited = 0; banded.statistics().heldBack; ++waited) {
        ASSERT_LT(waited, 5000);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        banded.render(stage(), SCALE);
    }
    alone.render(stage(), SCALE);
    EXPECT_TRUE(std::ranges::equal(banded.pixels(), alone.pixels()));
    EXPECT_EQ(differenceFromScratch(banded, SCALE), 0);

    // Once made, it moves as any art does, in the frame.
    plain.setX(6);
    emblem.setX(50);
    banded.render(stage(), SCALE);
    EXPECT_FALSE(banded.statistics().heldBack);
    EXPECT_EQ(differenceFromScratch(banded, SCALE), 0);
}

TEST_F(Rendering, WhatIsHeldBackWhenTheScreenShrinksIsPaintedAfreshWithinIt) {
    Renderer deferring(Renderer::Options{.bandHelpers = 3, .rasterBudgetMs = 0});
    addBox(stage(), "", {0, 0, 120, 80}, BLUE);
    deferring.render(stage(), 4);
    addBox(stage(), "", {60, 40, 60, 40}, GREEN);
    deferring.render(stage(), 4);
    ASSERT_TRUE(deferring.statistics().heldBack);
    deferring.render(stage(), 2);
    for (int frame = 0; deferring.statistics().heldBack; ++frame) {
        ASSERT_LT(frame, 5);
        deferring.waitUntilIdle();
        deferring.render(stage(), 2);
    }
    EXPECT_EQ(differenceFromScratch(deferring, 2), 0);
}

TEST_F(Rendering, ArtThatAFrameHasNoTimeForShowsWholeAFewFramesLater) {
    constexpr double SCALE = 4;
    // With no time for new art at all, whatever a frame lacks is made on the side.
    Renderer deferring(Renderer::Options{.bandHelpers = 3, .rasterBudgetMs = 0});
    addBox(stage(), "", {0, 0, 120, 80}, BLUE);
    auto& mover = addBox(stage(), "mover", {0, 66, 10, 10}, GREEN);
    auto& counter = stage().add<TextField>("0", TextFormat{.font = "DejaVu Sans", .size = 8});
    counter.setPosition(104, 2);
    deferring.render(stage(), SCALE);
    ASSERT_EQ(differenceFromScratch(deferring, SCALE), 0) << "a first frame is made whole";

    const auto scratch = [&] {
        const Ref<Image> fresh = Renderer::capture(stage(), SCALE);
        std::vector<Color> picture;
        for (int y = 0; y < fresh->height(); ++y)
            for (int x = 0; x < fresh->width(); ++x)
                picture.push_back(fresh->pixel(x, y));
        return picture;
    };
    const auto shownNow = [&] {
        std::vector<Color> picture;
        for (const std::uint32_t pixel : deferring.pixels())
            picture.push_back(Color::rgb(pixel));
        return picture;
    };
    const auto sameIn = [&](const Rect& units, const std::vector<Color>& one, const std::vector<Color>& other) {
        for (auto y = static_cast<int>(units.y * SCALE); y < static_cast<int>(units.bottom() * SCALE); ++y)
            for (auto x = static_cast<int>(units.x * SCALE); x < static_cast<int>(units.right() * SCALE); ++x) {
                const auto i = static_cast<std::size_t>(y * deferring.width() + x);
                if (one[i] != other[i])
                    return false;
            }
        return true;
    };
    const Rect moverRow{0, 64, 120, 16};
    const Rect popUpArea{10, 4, 90, 60};
    const Rect counterArea{100, 0, 20, 16};

    // A pop-up of a panel, a glowing title and a badge with a shadow appears as the mover and the counter go on.
    const std::vector<Color> withoutPopUp = shownNow();
    auto& popUp = stage().add<Container>();
    addBox(popUp, "", {20, 10, 80, 50}, Color{40, 20, 60, 220});
    auto& title = popUp.add<TextField>("Big Win", TextFormat{.font = "DejaVu Sans", .size = 12});
    title.setPosition(30, 20);
    title.setFilters({GlowFilter{.color = RED, .blurX = 4, .blurY = 4}});
    addBox(popUp, "", {70, 40, 20, 12}, Color::rgb(0xFFCC00)).setFilters({DropShadowFilter{}});

    const std::uint64_t made = deferring.statistics().rastersMade;
    std::vector<Color> before = withoutPopUp;
    // What each frame describes, and the latest of them whose count shows.
    std::vector<std::vector<Color>> described;
    int countShownFrom = 0;
    int newCounts = 0;
    bool popUpShown = false;
    // Past the most frames that part of the screen is held back, however quickly they come.
    for (int frame = 1; frame <= 50; ++frame) {
        mover.setX(frame % 20);
        counter.setText(std::to_string(frame));
        deferring.render(stage(), SCALE);
        const std::vector<Color> now = shownNow();
        const std::vector<Color> wanted = scratch();
        described.push_back(wanted);
        if (frame == 1) {
            EXPECT_EQ(deferring.statistics().rastersMade, made) << "the first frame of the pop-up made no art";
            EXPECT_TRUE(deferring.statistics().heldBack);
            EXPECT_GT(deferring.statistics().rastersPutOff, 0U);
        }
        ASSERT_TRUE(sameIn(moverRow, now, wanted)) << "the rest of the screen goes on, in frame " << frame;
        const bool popUpWhole = sameIn(popUpArea, now, wanted);
        ASSERT_TRUE(popUpWhole || (!popUpShown && sameIn(popUpArea, now, withoutPopUp)))
            << "the pop-up shows whole or not at all, in frame " << frame;
        popUpShown = popUpWhole;
        // The count is never made within a frame, so what shows of it is a frame or two old: whole, and never older
        // than what showed before.
        int shownFrom = 0;
        for (int earlier = frame; earlier > countShownFrom && shownFrom == 0; --earlier)
            if (sameIn(counterArea, now, described[static_cast<std::size_t>(earlier - 1)]))
                shownFrom = earlier;
        ASSERT_TRUE(shownFrom > 0 || sameIn(counterArea, now, before)) << "the count shows whole, in frame " << frame;
        if (shownFrom > 0) {
            ++newCounts;
            countShownFrom = shownFrom;
        }
        before = now;
    }
    EXPECT_TRUE(popUpShown);
    EXPECT_GE(newCounts, 5) << "a count that changes every frame shows anew every few frames";
    EXPECT_EQ(deferring.statistics().framesWaited, 0U) << "as its pictures come, no frame waits for its art";

    for (int frame = 0; deferring.statistics().heldBack; ++frame) {
        ASSERT_LT(frame, 50);
        deferring.render(stage(), SCALE);
    }
    EXPECT_EQ(differenceFromScratch(deferring, SCALE), 0);
}

TEST_F(Rendering, APictureMadeOnTheSideTakesBackNothingThatFramesPaintedSince) {
    // Two lights with room for a box between them, and a glow that is slow to make. While the glow is made on the side,
    // the box moves in between the lights; then both lights change, and the part of the screen that holds them shows
    // the glow's picture, older than the box, until their own art is made; then a badge comes beside one of them.
    constexpr double SCALE = 4;
    Renderer deferring(Renderer::Options{.bandHelpers = 3, .rasterBudgetMs = 0});
    addBox(stage(), "", {0, 0, 120, 80}, BLUE);
    auto& left = addBox(stage(), "left", {2, 2, 10, 10}, WHITE).childAt<Shape>(0);
    auto& right = addBox(stage(), "right", {20, 2, 10, 10}, WHITE).childAt<Shape>(0);
    auto& box = addBox(stage(), "box", {100, 2, 8, 10}, GREEN);
    auto& badge = addBox(stage(), "badge", {100, 30, 10, 12}, RED);
    deferring.render(stage(), SCALE);

    stage().add<Shape>(Rect{0, 50, 120, 30}, RED).setFilters({GlowFilter{.color = WHITE, .blurX = 30, .blurY = 30}});
    deferring.render(stage(), SCALE);
    box.setX(12);
    deferring.render(stage(), SCALE);
    deferring.waitUntilIdle();
    for (Shape* light : {&left, &right})
        light->clear().fillRect({0, 0, 10, 10}, GREEN);
    deferring.render(stage(), SCALE);
    deferring.waitUntilIdle();
    badge.setPosition(20, 12);
    for (int frame = 0; frame == 0 || deferring.statistics().heldBack; ++frame) {
        ASSERT_LT(frame, 10);
        deferring.render(stage(), SCALE);
        deferring.waitUntilIdle();
    }
    EXPECT_EQ(differenceFromScratch(deferring, SCALE), 0);
}

TEST_F(Rendering, AHoldLastsFromTheFrameThatHoldsToTheFrameThatShows) {
    constexpr double SCALE = 4;
    Renderer deferring(Renderer::Options{.bandHelpers = 3, .rasterBudgetMs = 0});
    addBox(stage(), "", {0, 0, 120, 80}, BLUE);
    deferring.render(stage(), SCALE);
    EXPECT_EQ(deferring.statistics().longestHoldFrames, 0) << "a first frame is made whole";
    EXPECT_EQ(deferring.statistics().longestHoldMs, 0);

    // Frames that come as fast as they can, while a glow is made on the side.
    stage().add<Shape>(Rect{0, 50, 120, 30}, RED).setFilters({GlowFilter{.color = WHITE, .blurX = 30, .blurY = 30}});
    int firstHold = 0;
    for (deferring.render(stage(), SCALE); deferring.statistics().heldBack; deferring.render(stage(), SCALE)) {
        ASSERT_LT(firstHold, 5000);
        ++firstHold;
    }
    ASSERT_GT(firstHold, 0);
    EXPECT_EQ(deferring.statistics().longestHoldFrames, firstHold);

    // A second hold, of one frame that stays on the screen for a while: it counts on its own, not after the first.
    addBox(stage(), "", {10, 10, 40, 30}, GREEN).setFilters({BlurFilter{.blurX = 20, .blurY = 20}});
    deferring.render(stage(), SCALE);
    ASSERT_TRUE(deferring.statistics().heldBack);
    deferring.waitUntilIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    deferring.render(stage(), SCALE);
    EXPECT_FALSE(deferring.statistics().heldBack);
    EXPECT_EQ(deferring.statistics().longestHoldFrames, firstHold);
    EXPECT_GE(deferring.statistics().longestHoldMs, 20);
    EXPECT_EQ(differenceFromScratch(deferring, SCALE), 0);
}

TEST_F(Rendering, LargeLayersWithFiltersAreDrawnInBandsAsByOneThread) {
    // Each of these is large enough at this scale to be rasterised in bands, with margins for its filters: a reel that
    // spins under a motion blur and a mask, a title with a glow and a drop shadow, a badge that turns and scales
    // under a wide blur, which is worked out on a coarser grid, and a colour change, and a pillar.
    constexpr double SCALE = 10;
    addBox(stage(), "", {0, 0, 120, 80}, BLUE);
    auto& reel = stage().add<Container>();
    reel.setPosition(10, 0);
    for (int symbol = 0; symbol < 6; ++symbol) {
        addBox(reel, "", {2, symbol * 16.0, 30, 14}, Color::rgb(0x203040U * static_cast<std::uint32_t>(symbol + 1)));
        reel.add<TextField>("Q", TextFormat{.font = "DejaVu Sans", .size = 11}).setPosition(10, symbol * 16.0);
    }
    reel.setMask(stage().add<Shape>().fillCircle({27, 40}, 38, RED));
    auto& title = stage().add<TextField>("Big Win", TextFormat{.font = "DejaVu Sans", .size = 24});
    title.setPosition(40, 25);
    title.setFilters({GlowFilter{.color = RED, .blurX = 6, .blurY = 6}, DropShadowFilter{.distance = 3}});
    auto& badge = addBox(stage(), "", {-20, -15, 40, 30}, Color::rgb(0xFFCC00));
    badge.add<Shape>().fillCircle({0, 0}, 10, WHITE);
    badge.setPosition(90, 55);
    // A tall pillar whose narrow glow and shadow reach over few rows, so that it has many bands: the glow is needed as
    // far beyond each band as the shadow reaches.
    auto& pillar = addBox(stage(), "", {104, 4, 12, 72}, GREEN);
    pillar.add<Shape>(Rect{106, 10, 8, 50}, WHITE);
    pillar.setFilters({GlowFilter{.blurX = 2, .blurY = 2}, DropShadowFilter{.distance = 2, .blurX = 2, .blurY = 2}});

    // Every frame is made whole, so that each can be compared.
    Renderer banded(Renderer::Options{.bandHelpers = 3, .rasterBudgetMs = std::numeric_limits<double>::infinity()});
    Renderer alone(Renderer::Options{.bandHelpers = 0});
    for (int frame = 0; frame <= 8; ++frame) {
        reel.setY(-frame * 3.5);
        reel.setFilters({BlurFilter{.blurX = 0, .blurY = frame * 1.5}});
        title.setAlpha(0.6 + frame / 20.0);
        badge.setRotation(frame * 13);
        badge.setScale(1 + frame / 10.0);
        badge.setFilters({BlurFilter{.blurX = 4, .blurY = 10.0 + frame * 2}, ColorAdjustFilter{.hue = frame * 20.0}});
        banded.render(stage(), SCALE);
        alone.render(stage(), SCALE);
        ASSERT_TRUE(std::ranges::equal(banded.pixels(), alone.pixels())) << "in frame " << frame;
        // What a layer holds is made once, before its bands, and not by each band that shows it.
        EXPECT_EQ(banded.statistics().rastersMade, alone.statistics().rastersMade) << "in frame " << frame;
    }
    // At rest the badge is made exact again.
    for (int frame = 0; frame < 6; ++frame)
        banded.render(stage(), SCALE);
    EXPECT_EQ(differenceFromScratch(banded, SCALE), 0);
}

TEST_F(Rendering, ASmallChangeUnderManyLayersIsPaintedInBands) {
    // The change is smaller than the least that is shared out, but faded veils over it make it dearer than that.
    constexpr double SCALE = 4;
    addBox(stage(), "", {0, 0, 120, 80}, BLUE);
    auto& fading = addBox(stage(), "", {10, 5, 100, 70}, RED);
    for (int veil = 0; veil < 4; ++veil)
        addBox(stage(), "", {0, 0, 120, 80}, Color::rgb(0x305070U * static_cast<std::uint32_t>(veil + 1)))
            .setAlpha(0.3);

    Renderer banded(Renderer::Options{.bandHelpers = 3, .rasterBudgetMs = std::numeric_limits<double>::infinity()});
    Renderer alone(Renderer::Options{.bandHelpers = 0});
    for (int frame = 0; frame <= 4; ++frame) {
        fading.setAlpha(1 - frame * 0.2);
        banded.render(stage(), SCALE);
        alone.render(stage(), SCALE);
        ASSERT_TRUE(std::ranges::equal(banded.pixels(), alone.pixels())) << "in frame " << frame;
        if (frame > 0) {
            double changed = 0;
            for (const Rect& part : banded.changedParts())
                changed += part.area();
            EXPECT_LT(changed, 256 * 1024) << "in frame " << frame;
            EXPECT_GT(banded.statistics().bandsLongestMs, 0) << "in frame " << frame << ", which was not banded";
        }
    }
}

TEST_F(Rendering, ALargeChangeToTheBareBackgroundIsFilledInBands) {
    // A new screen with nothing on it yet, and then a large box gone: there is no art to paint, but a screenful to
    // fill.
    constexpr double SCALE = 8;
    Renderer banded(Renderer::Options{.bandHelpers = 3, .rasterBudgetMs = std::numeric_limits<double>::infinity()});
    Renderer alone(Renderer::Options{.bandHelpers = 0});
    for (const bool withBox : {false, true, false}) {
        if (withBox) {
            addBox(stage(), "box", {0, 0, 120, 80}, BLUE);
        } else if (DisplayObject* box = stage().find("box")) {
            box->removeFromParent();
        }
        banded.render(stage(), SCALE);
        alone.render(stage(), SCALE);
        ASSERT_TRUE(std::ranges::equal(banded.pixels(), alone.pixels()));
        if (!withBox) {
            EXPECT_GT(banded.statistics().bandsLongestMs, 0) << "a bare background that was not banded";
        }
    }
}

TEST_F(Rendering, ArtPreparedAheadIsOnlyCopiedWhenItShows) {
    auto& game = stage().add<Container>();
    game.setName("game");
    addBox(game, "", {0, 0, 120, 80}, GREEN).setFilters({BlurFilter{.blurX = 6, .blurY = 6}});
    game.add<TextField>("Welcome", TextFormat{.font = "DejaVu Sans", .size = 12}).setPosition(20, 30);
    game.setVisible(false);
    EXPECT_TRUE(stage().prepareToShow(game)) << "nothing draws the stage yet";

    renderer.render(stage(), 2);
    // Asked once a frame, it answers true after a second and a half of frames at most, by when the art is made.
    for (int frame = 0; !stage().prepareToShow(game); ++frame) {
        ASSERT_LT(frame, 60);
        waitAFrame();
    }
    const std::uint64_t made = renderer.statistics().rastersMade;
    EXPECT_GT(made, 0U);

    game.setVisible(true);
    renderer.render(stage(), 2);
    EXPECT_EQ(renderer.statistics().rastersMade, made);
    EXPECT_EQ(differenceFromScratch(2), 0);
}

TEST_F(Rendering, ArtAskedForAgainIsMadeAfreshAndWhatFadesInIsMadeAsIfIn) {
    auto& window = stage().add<Container>();
    auto& glow = addBox(window, "", {0, 0, 120, 80}, GREEN);
    glow.setFilters({BlurFilter{.blurX = 6, .blurY = 6}});
    glow.setAlpha(0);
    window.setVisible(false);
    window.setAlpha(0);
    renderer.render(stage(), 2);
    const auto prepare = [&] {
        for (int frame = 0; !stage().prepareToShow(window); ++frame) {
            ASSERT_LT(frame, 60);
            waitAFrame();
            renderer.render(stage(), 2);
        }
    };
    prepare();
    std::uint64_t made = renderer.statistics().rastersMade;
    EXPECT_GT(made, 0U) << "nothing was made of what was about to fade in";

    // What arrives in it later, while it still waits, is not ready until it has been made too.
    for (int frame = 0; frame < 5; ++frame)
        renderer.render(stage(), 2);
    window.add<TextField>("Welcome", TextFormat{.font = "DejaVu Sans", .size = 12}).setPosition(20, 30);
    EXPECT_FALSE(stage().prepareToShow(window));
    prepare();
    EXPECT_GT(renderer.statistics().rastersMade, made);
    made = renderer.statistics().rastersMade;

    window.setVisible(true);
    window.setAlpha(0.5);
    glow.setAlpha(0.5);
    renderer.render(stage(), 2);
    EXPECT_EQ(renderer.statistics().rastersMade, made);
    EXPECT_EQ(differenceFromScratch(2), 0);
}

TEST_F(Rendering, AWaitForArtMadeAheadCountsTheFramesInWhichItWasNotReady) {
    auto& window = stage().add<Container>();
    addBox(window, "", {0, 0, 120, 80}, GREEN).setFilters({BlurFilter{.blurX = 6, .blurY = 6}});
    window.add<TextField>("Welcome", TextFormat{.font = "DejaVu Sans", .size = 12}).setPosition(20, 30);
    window.setVisible(false);
    renderer.render(stage(), 2);
    EXPECT_EQ(renderer.statistics().longestPreparationFrames, 0);

    // Asked twice in each frame, as a caller may, it has waited as many frames as it was answered not ready in.
    int unready = 0;
    for (bool ready = false; !ready; renderer.render(stage(), 2)) {
        ASSERT_LT(unready, 60);
        const bool first = stage().prepareToShow(window);
        ready = stage().prepareToShow(window) || first;
        unready += first ? 0 : 1;
    }
    ASSERT_GT(unready, 0);
    EXPECT_EQ(renderer.statistics().longestPreparationFrames, unready);
}

TEST_F(Rendering, ArtPreparedAheadAndNeverShownIsLetGo) {
    auto& mover = addBox(stage(), "mover", {0, 0, 10, 10});
    renderer.render(stage(), 2);
    const std::size_t shownBytes = renderer.statistics().cachedBytes;
    auto& game = stage().add<Container>();
    game.setName("game");
    addBox(game, "", {0, 0, 120, 80}, GREEN).setFilters({BlurFilter{.blurX = 6, .blurY = 6}});
    game.setVisible(false);

    int frame = 0;
    const auto nextFrame = [&] {
        mover.setPosition(++frame % 50, 0);
        renderer.render(stage(), 2);
    };
    while (!stage().prepareToShow(game)) {
        waitAFrame();
        nextFrame();
        ASSERT_LT(frame, 60);
    }
    renderer.render(stage(), 2);
    EXPECT_GT(renderer.statistics().cachedBytes, shownBytes);

    // A game that was closed while it loaded: what was made for it goes within a couple of seconds of frames.
    game.removeFromParent();
    for (int more = 0; more < 120; ++more)
        nextFrame();
    EXPECT_EQ(renderer.statistics().cachedBytes, shownBytes);
}

TEST_F(Rendering, WhatAClosedScreenLeftGoesWhileTheScreenStandsStill) {
    addBox(stage(), "lobby", {0, 0, 120, 80});
    renderer.render(stage(), 2);
    const std::size_t lobbyBytes = renderer.statistics().cachedBytes;
    auto& game = addBox(stage(), "game", {10, 10, 50, 50}, GREEN);
    for (int frame = 0; frame < 3; ++frame) {
        game.setPosition(10 + frame, 10);
        renderer.render(stage(), 2);
    }
    ASSERT_GT(renderer.statistics().cachedBytes, lobbyBytes);

    // Nothing is drawn while the lobby stands still, and yet within a couple of minutes the game's art goes, and the
    // lobby's stays.
    game.removeFromParent();
    renderer.render(stage(), 2);
    for (int frame = 0; frame < 2 * 60 * 30; ++frame)
        EXPECT_FALSE(renderer.render(stage(), 2));
    EXPECT_EQ(renderer.statistics().cachedBytes, lobbyBytes);
    const std::uint64_t made = renderer.statistics().rastersMade;
    addBox(stage(), "badge", {0, 0, 10, 10}, BLUE);
    renderer.render(stage(), 2);
    EXPECT_EQ(renderer.statistics().rastersMade, made + 1);
    EXPECT_EQ(differenceFromScratch(2), 0);
}

TEST_F(Rendering, ArtThatTheStageLetGoOfGoesSoonAndWhatShowsStays) {
    // Whether the lobby after the game blinks, so that every frame is drawn, or stands still.
    for (const bool blinks : {true, false}) {
        SCOPED_TRACE(blinks ? "blinking lobby" : "still lobby");
        stage().removeAllChildren();
        Renderer drawn;
        addBox(stage(), "lobby", {0, 0, 120, 80});
        auto& light = addBox(stage(), "light", {0, 70, 8, 8}, WHITE);
        int frame = 0;
        const auto nextFrame = [&] {
            if (blinks)
                light.setAlpha(++frame % 2 ? 0.5 : 1);
            drawn.render(stage(), 2);
        };
        nextFrame();
        nextFrame();
        const std::size_t lobbyBytes = drawn.statistics().cachedBytes;
        auto& game = addBox(stage(), "game", {10, 10, 50, 50}, GREEN);
        auto& symbol = addBox(stage(), "symbol", {70, 10, 20, 20}, BLUE);
        for (int played = 0; played < 3; ++played) {
            game.setX(played);
            nextFrame();
        }
        const std::size_t withGame = drawn.statistics().cachedBytes;
        ASSERT_GT(withGame, lobbyBytes);

        // Art that hides for a while, as that of an open game does, is kept for when it shows again.
        symbol.setVisible(false);
        for (int more = 0; more < 300; ++more)
            nextFrame();
        ASSERT_EQ(drawn.statistics().cachedBytes, withGame);

        // Once the stage lets go of what was taken off it, that goes within a few seconds of frames, and what shows
        // stays: nothing is made again.
        game.removeFromParent();
        symbol.removeFromParent();
        stage().letGoOfArtTakenOff();
        for (int more = 0; more < 60; ++more)
            nextFrame();
        EXPECT_EQ(drawn.statistics().cachedBytes, withGame);
        const std::uint64_t made = drawn.statistics().rastersMade;
        for (int more = 0; more < 60; ++more)
            nextFrame();
        EXPECT_EQ(drawn.statistics().cachedBytes, lobbyBytes);
        light.setX(4);
        nextFrame();
        EXPECT_EQ(drawn.statistics().rastersMade, made);
        EXPECT_EQ(differenceFromScratch(drawn, 2), 0);
    }
}

TEST_F(Rendering, GradientsMatchTheirStopsAtEveryScaleAndTurn) {
    // The colour that the stops give at a point, by the gradient's own definition.
    const auto expected = [](const Paint& paint, Point local) {
        const Point unit = paint.matrix.inverted().apply(local);
        const double along =
            std::clamp(paint.kind == Paint::Kind::Radial ? std::hypot(unit.x, unit.y) : unit.x, 0.0, 1.0);
        const auto after = std::ranges::find_if(paint.stops, [&](const GradientStop& s) { return s.offset > along; });
        const GradientStop& to = after == paint.stops.end() ? paint.stops.back() : *after;
        const GradientStop& from = after == paint.stops.begin() ? paint.stops.front() : *(after - 1);
        const double share = to.offset > from.offset ? (along - from.offset) / (to.offset - from.offset) : 0;
        return Color::mix(from.color, to.color, std::clamp(share, 0.0, 1.0));
    };
    struct Case {
        const char* name;
        Paint paint;
        double degrees;
        double scale;
        double width = 90;
    };
    const Color GOLD = Color::rgb(0xFFD23C);
    const std::vector<Case> cases{
        {"across", Paint::linear({10, 0}, {90, 0}, {{0, RED}, {1, BLUE}}), 0, 1},
        {"slanted, three stops", Paint::linear({10, 10}, {70, 60}, {{0, GOLD}, {0.3, GREEN}, {1, BLACK}}), 0, 3},
        {"round", Paint::radial({50, 30}, 40, 40, {{0, WHITE}, {0.5, GOLD}, {1, BLUE}}), 0, 2.5},
        {"oval and turned", Paint::radial({40, 30}, 50, 20, {{0, GREEN}, {1, RED}}), 25, 3},
        {"large enough to be shaded a strip of rows at a time",
         Paint::radial({40, 30}, 50, 20, {{0, GREEN}, {0.6, GOLD}, {1, RED}}), 25, 8},
        {"too small to gain by a surface of its own", Paint::linear({0, 0}, {6, 0}, {{0, RED}, {1, GREEN}}), 0, 1, 6},
        {"straight down, a shade to a row", Paint::linear({0, 5}, {0, 55}, {{0, GOLD}, {0.4, RED}, {1, BLUE}}), 0, 2},
    };
    for (const Case& test : cases) {
        auto& shape = stage().add<Shape>(Rect{0, 0, test.width, 60}, test.paint);
        shape.setPosition(15, 10);
        shape.setRotation(test.degrees);
        const Ref<Image> picture = Renderer::capture(stage(), test.scale);
        int largest = 0;
        int compared = 0;
        for (int y = 0; y < picture->height(); y += 3)
            for (int x = 0; x < picture->width(); x += 3) {
                const Point local = shape.globalToLocal({(x + 0.5) / test.scale, (y + 0.5) / test.scale});
                const double inset = 2 / test.scale;
                if (!shape.boundsIn(shape).inflated(-inset, -inset).contains(local))
                    continue;
                const Color made = picture->pixel(x, y);
                const Color wanted = expected(test.paint, local);
                largest = std::max(
                    {largest, std::abs(made.r - wanted.r), std::abs(made.g - wanted.g), std::abs(made.b - wanted.b)});
                ++compared;
            }
        EXPECT_GT(compared, 4) << test.name;
        EXPECT_LE(largest, 3) << test.name;
        shape.removeFromParent();
    }
}

TEST_F(Rendering, EachGradientHasTheShadesOfItsOwnStopsHoweverManyWereFilledBefore) {
    // More gradients than are remembered, each of one colour, and then the same backwards: the latest are found again
    // and the earliest made afresh in place of others, and each fill must show its own colour.
    constexpr int GRADIENTS = 40;
    auto& shape = stage().add<Shape>();
    const auto fill = [&](int i) {
        const Color colour{static_cast<std::uint8_t>(i * 6), 90, static_cast<std::uint8_t>(255 - i * 6), 255};
        shape.clear();
        shape.fillRect({0, 0, 100, 70}, Paint::linear({0, 0}, {100, 0}, {{0, colour}, {0.5, colour}, {1, colour}}));
        EXPECT_EQ(Renderer::capture(stage())->pixel(50, 35), colour) << "gradient " << i;
    };
    for (int i = 0; i < GRADIENTS; ++i)
        fill(i);
    for (int i = GRADIENTS - 1; i >= 0; --i)
        fill(i);
}

TEST_F(Rendering, ACounterIsDrawnFromRastersOfItsLettersAndLooksAsTheWholeTextDoes) {
    // Each counter shows a text that a field beside it was given from the start, which is drawn as a whole: the two
    // differ only where a letter stands a little off, to a quarter of a pixel, and where two letters' outlines meet.
    stage().resize(320, 200);
    addBox(stage(), "", {0, 0, 320, 200}, BLUE);
    const std::vector<GradientStop> gold{{0, WHITE}, {1, Color::rgb(0xFFB000)}};
    struct Case {
        const char* name;
        TextFormat format;
        double boxWidth;
        bool shrinks = false;
    };
    const std::vector<Case> cases{
        {"outlined, with a gradient, spaced and centred",
         {.font = "DejaVu Sans",
          .size = 22,
          .bold = true,
          .align = TextAlign::Center,
          .letterSpacing = 1.5,
          .gradient = gold,
          .outlineColor = BLACK,
          .outlineWidth = 2},
         140},
        {"right aligned and shrunk to fit", {.size = 30, .align = TextAlign::Right}, 70, true},
    };
    // With time for all the art in each frame, so that each frame shows every change.
    Renderer renderer(Renderer::Options{.rasterBudgetMs = std::numeric_limits<double>::infinity()});
    for (const double scale : {1.0, 2.0}) {
        std::vector<std::pair<TextField*, TextField*>> pairs;
        for (int row = 0; const Case& test : cases) {
            for (const bool counts : {true, false}) {
                auto& field = stage().add<TextField>(counts ? "0" : "12,345", test.format, test.boxWidth, 44);
                field.setShrinkToFit(test.shrinks);
                // Named, it stands on whole pixels and has a raster of its own, as a counter does.
                field.setName("amount");
                field.setPosition(counts ? 5 : 165, 6 + 48 * row);
                if (counts)
                    pairs.emplace_back(&field, nullptr);
                else
                    pairs.back().second = &field;
            }
            ++row;
        }
        renderer.render(stage(), scale);
        for (const auto& [counter, _] : pairs)
            counter->setText("12,345");
        renderer.render(stage(), scale);

        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Rect box = pairs[i].first->boundsIn(stage()).inflated(4, 4);
            const Point across{pairs[i].second->x() - pairs[i].first->x(), 0};
            int largest = 0;
            double summed = 0;
            int inked = 0;
            for (auto y = static_cast<int>(box.top() * scale); y < static_cast<int>(box.bottom() * scale); ++y)
                for (auto x = static_cast<int>(box.left() * scale); x < static_cast<int>(box.right() * scale); ++x) {
                    const auto at = [&](int dx) {
                        return Color::rgb(renderer.pixels()[static_cast<std::size_t>(y * renderer.width() + x + dx)]);
                    };
                    const Color counted = at(0);
                    const Color whole = at(static_cast<int>(across.x * scale));
                    const int difference = std::max(
                        {std::abs(counted.r - whole.r), std::abs(counted.g - whole.g), std::abs(counted.b - whole.b)});
                    largest = std::max(largest, difference);
                    summed += difference;
                    inked += whole != BLUE;
                }
            EXPECT_GT(inked, 200 * scale * scale) << cases[i].name << " at " << scale;
            EXPECT_LE(largest, 96) << cases[i].name << " at " << scale;
            EXPECT_LT(summed / inked, 10) << cases[i].name << " at " << scale;
        }

        // Soon every digit has been drawn at each place it stands at, and a new value costs no raster at all.
        for (int value = 10007; value < 99999; value += 1733) {
            for (const auto& [counter, _] : pairs)
                counter->setText(std::to_string(value).insert(2, ","));
            renderer.render(stage(), scale);
        }
        const std::uint64_t rastersBefore = renderer.statistics().rastersMade;
        for (const auto& [counter, _] : pairs)
            counter->setText("97,531");
        renderer.render(stage(), scale);
        EXPECT_EQ(renderer.statistics().rastersMade, rastersBefore) << "at " << scale;

        for (const auto& [counter, still] : pairs) {
            counter->removeFromParent();
            still->removeFromParent();
        }
    }
}

TEST_F(Rendering, RandomChangesLeaveNothingStaleOnTheScreen) {
    constexpr double SCALE = 1.3;
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<double>(random() % static_cast<unsigned>(limit)); };
    std::vector<Ref<Container>> boxes;
    const auto anyBox = [&]() -> Container& { return *boxes[random() % boxes.size()]; };
    for (int i = 0; i < 12; ++i)
        boxes.emplace_back(addBox(i < 4 ? stage() : anyBox(), i % 2 ? "named" : "", {below(50), below(30), 30, 25},
                                  Color::rgb(static_cast<std::uint32_t>(random()))));

    for (int step = 0; step < 200; ++step) {
        Container& box = anyBox();
        Container& other = anyBox();
        switch (random() % 7) {
        case 0: box.setPosition(below(500) / 10, below(300) / 10); break;
        case 1: box.setVisible(below(3) > 0); break;
        case 2: box.setAlpha(below(5) / 4); break;
        case 3: (other.isWithin(box) || below(2) > 0 ? stage() : other).addChild(box); break;
        case 4: box.setFilters(below(2) > 0 ? FilterList{DropShadowFilter{}} : FilterList{}); break;
        case 5: box.setMask(box.isWithin(other) || below(3) > 0 ? nullptr : &other); break;
        default:
            box.childAt<Shape>(0).clear().fillCircle({10, 10}, 5 + below(20),
                                                     Color::rgb(static_cast<std::uint32_t>(random())));
        }
        renderer.render(stage(), SCALE);
        takeChangedParts();
        ASSERT_EQ(differenceFromScratch(SCALE), 0) << "after step " << step;
        ASSERT_TRUE(std::ranges::equal(shown, renderer.pixels())) << "after step " << step;
    }
}

} // namespace
} // namespace solvenna::test
