/*
 * Checks that art given to showWhenReady stays hidden while a preparer on the stage is not ready
 * for it, then turns visible and calls back once. The fixture counts the callbacks in shown, and
 * nextFrame runs a frame and then renders the stage. Real renderers cover art that does become
 * ready. Stub preparers added to the stage cover the shared description and the two limits on
 * waiting, one in frames and one in times asked.
 */
#include "platform/display/ShowWhenReady.h"
#include "DisplayTest.h"
#include "platform/display/Renderer.h"

namespace solvenna::test {
namespace {

/// Something that draws the stage and never has the art ready.
struct NeverReady final : Stage::Preparer {
    bool prepare(const Stage&, const DisplayObject&, const Stage::AsShown&) override { return false; }
};

class ShowingWhenReady : public DisplayTest {
protected:
    ShowingWhenReady() { stage().resize(120, 80); }

    Container& addArt() {
        auto& art = addBox(stage(), "art", {0, 0, 120, 80}, GREEN);
        art.setFilters({BlurFilter{.blurX = 6, .blurY = 6}});
        return art;
    }

    void nextFrame() {
        runFrames(1);
        renderer.render(stage(), 2);
    }

    Scope scope;
    Renderer renderer;
    int shown = 0;
};

TEST_F(ShowingWhenReady, ArtWaitsHiddenUntilItsRastersAreMadeAndThenOnlyCopies) {
    auto& now = addArt();
    showWhenReady(scope, now, [this] { ++shown; });
    EXPECT_TRUE(now.visible()) << "nothing draws the stage yet";
    EXPECT_EQ(shown, 1);
    now.removeFromParent();

    // Once a renderer has drawn the stage there is something to wait for; without this render the
    // second art would show at once, as the first did.
    renderer.render(stage(), 2);
    auto& art = addArt();
    showWhenReady(scope, art, [this] { ++shown; });
    int frames = 0;
    // The first request left shown at 1, so this runs until the second callback, and the limit
    // inside ends the test if that never comes.
    for (; shown == 1; ++frames) {
        EXPECT_FALSE(art.visible());
        nextFrame();
        ASSERT_LE(frames, MOST_FRAMES_AWAITING_ART);
    }
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(art.visible());
    const std::uint64_t made = renderer.statistics().rastersMade;
    renderer.render(stage(), 2);
    EXPECT_EQ(renderer.statistics().rastersMade, made);
    EXPECT_EQ(shown, 2);
}

TEST_F(ShowingWhenReady, RenderersAtSeveralScalesEachHaveTheArtReadyFromTheOneDescriptionTheyShare) {
    // What each preparer is handed for a request, which must be one description for all.
    struct Watcher final : Stage::Preparer {
        // Keeps the address so that two watchers can be compared for identity, and answers true so
        // as never to hold the art back.
        bool prepare(const Stage&, const DisplayObject&, const Stage::AsShown& shown) override {
            seen = &shown.placed();
            return true;
        }
        const render::Placed* seen = nullptr;
    } first, second;
    Renderer large;
    renderer.render(stage(), 2);
    large.render(stage(), 3);
    stage().addPreparer(first);
    stage().addPreparer(second);
    auto& moved = stage().add<Container>();
    moved.setPosition(10, 6);
    auto& art = addBox(moved, "art", {0, 0, 60, 40}, GREEN);
    art.setFilters({BlurFilter{.blurX = 6, .blurY = 6}});
    showWhenReady(scope, art, [this] { ++shown; });
    // No frame has run yet, so the preparers must be asked within the call to showWhenReady
    // itself.
    ASSERT_NE(first.seen, nullptr);
    EXPECT_EQ(first.seen, second.seen);

    for (int frames = 0; shown == 0; ++frames) {
        ASSERT_LE(frames, MOST_FRAMES_AWAITING_ART);
        runFrames(1);
        renderer.render(stage(), 2);
        large.render(stage(), 3);
    }
    const std::uint64_t made = renderer.statistics().rastersMade;
    const std::uint64_t madeLarge = large.statistics().rastersMade;
    renderer.render(stage(), 2);
    large.render(stage(), 3);
    EXPECT_EQ(renderer.statistics().rastersMade, made) << "the art as placed was made at scale 2";
    EXPECT_EQ(large.statistics().rastersMade, madeLarge) << "and at scale 3";
    // The watchers are locals and the stage is the fixture's, so they are taken off before they go
    // out of scope.
    stage().removePreparer(first);
    stage().removePreparer(second);
}

TEST_F(ShowingWhenReady, ArtShowsRegardlessOnceItHasWaitedLongEnough) {
    NeverReady never;
    stage().addPreparer(never);
    auto& art = addArt();
    showWhenReady(scope, art, [this] { ++shown; });
    runFrames(MOST_FRAMES_AWAITING_ART - 1);
    EXPECT_FALSE(art.visible());
    runFrames(1);
    EXPECT_TRUE(art.visible());
    EXPECT_EQ(shown, 1);
    runFrames(2);
    EXPECT_EQ(shown, 1);

    // One whose owner has gone stays hidden, and nothing is called.
    auto& dropped = addArt();
    {
        Scope gone;
        showWhenReady(gone, dropped, [this] { ++shown; });
    }
    // One frame more than it took to show the first art, so a request still alive would have shown
    // this one by now.
    runFrames(MOST_FRAMES_AWAITING_ART + 1);
    EXPECT_FALSE(dropped.visible());
    EXPECT_EQ(shown, 1);
    stage().removePreparer(never);
}

TEST_F(ShowingWhenReady, TheStageAnswersTrueOnceAnObjectHasBeenAskedForLongEnough) {
    // Several renderers may each have it ready in turn and never together, while it changes.
    NeverReady never;
    stage().addPreparer(never);
    auto& art = addArt();
    // With a limit of 3 the answers would be false, false, true and then false, as the true answer
    // also restarts the count.
    for (int asked = 1; asked < Stage::MOST_TIMES_ASKED; ++asked)
        ASSERT_FALSE(stage().prepareToShow(art)) << "asked " << asked << " times";
    EXPECT_TRUE(stage().prepareToShow(art));
    EXPECT_FALSE(stage().prepareToShow(art)) << "asked afresh";
    stage().removePreparer(never);
}

} // namespace
} // namespace solvenna::test
