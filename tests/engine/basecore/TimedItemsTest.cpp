/*
 * Steps the updater a counted number of times, then looks at messages, values and clip frames.
 * Delays, fades and clip controllers are added under an id and addressed through
 * SendUpdaterMessage, while the MovieClipPlayer tests wait on a clip's own frames. The step counts
 * rest on 30 steps a second.
 */
#include "engine/basecore/CAniFPSController.h"
#include "engine/basecore/CDelay.h"
#include "engine/basecore/CFader.h"
#include "engine/basecore/MovieClipPlayer.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::engine {
namespace {

using Mode = CAniFPSController::Mode;
enum Id { FIRST, SECOND };

class TimedItemsTest : public test::ModuleTest {
protected:
    Updater& items() { return spy().updater(); }

    Ref<Clip> clip = test::clipOf(R"({"frames": 10, "labels": {"hit": 4}})");
    double value = -1;
    CFader::Setter setValue = [this](double next) { value = next; };
    std::string calls;
};

TEST_F(TimedItemsTest, ADelayCompletesOneStepAfterItsTime) {
    // One second is 30 steps and completes in the 31st. 0.51 s is 15.3 steps, rounded up to 16,
    // and completes in the 17th. Even a zero delay takes one step before the one that completes
    // it.
    for (const auto& [time, steps] : {std::pair{1.0s, 31}, {0.0s, 2}, {0.51s, 17}}) {
        spy().heard.clear();
        items().add<CDelay>(FIRST, time);
        runFrames(steps - 1);
        EXPECT_EQ(spy().count(CDelay::COMPLETE), 0);
        runFrames();
        EXPECT_EQ(spy().count(CDelay::COMPLETE), 1);
    }
}

TEST_F(TimedItemsTest, DelaysAreReplacedAndRemovedById) {
    items().add<CDelay>(FIRST, 0.1s, [this] { calls += "old"; });
    items().add<CDelay>(SECOND, 5s, [this] { calls += "removed"; });
    items().add<CDelay>(FIRST, 0.5s, [this] { calls += "new"; });
    runFor(1s);
    EXPECT_EQ(items().SendUpdaterMessage(CDelay::IS_LIVE_ID, FIRST), 0);
    EXPECT_EQ(items().SendUpdaterMessage(CDelay::IS_LIVE_ID, SECOND), 1);
    // Sent without an id, the message still reaches the delay that is left, so that callback must
    // not run in the next five seconds.
    EXPECT_EQ(items().SendUpdaterMessage(CDelay::REMOVE_ID), 1);
    runFor(5s);
    EXPECT_EQ(calls, "new");
}

TEST_F(TimedItemsTest, AReversedFadeGoesOnWithoutAJump) {
    items().add<CFader>(FIRST, setValue, 0, 1, 1s);
    EXPECT_EQ(value, 0);
    runFrames(9);
    items().add<CFader>(FIRST, setValue, 1, 0, 1s);
    // Nine steps of 1/30 bring the first fade to 0.3. The reversed one picks up there at once and
    // needs only nine steps back to 0; COMPLETE follows later.
    EXPECT_NEAR(value, 0.3, 1e-9);
    runFrames(9);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(spy().count(CFader::COMPLETE), 0);
    runFrames(40);
    EXPECT_EQ(spy().count(CFader::COMPLETE), 1);
}

TEST_F(TimedItemsTest, AFadeStartedByTheEndOfAnotherStartsAtItsOwnBeginning) {
    // The new fade reuses the id of the one whose callback is still running, and after two steps
    // it has advanced by exactly one.
    items().add<CFader>(FIRST, setValue, 0, 1, 0s, nullptr, [this] { items().add<CFader>(FIRST, setValue, 1, 0, 1s); });
    runFrames(2);
    EXPECT_NEAR(value, 1 - 1.0 / 30, 1e-9);
}

TEST_F(TimedItemsTest, AClipLoopsAtItsOwnRateUntilItsEndCallbackSaysStop) {
    int ends = 0;
    items().add<CAniFPSController>(FIRST, clip, 7.0, Mode::Loop, [&] { return ++ends == 2; });
    runFrames(20);
    // 20 steps are 0.667 s, or 4.67 frames at 7 a second; frames count from 1, hence frame 5.
    EXPECT_EQ(clip->currentFrame(), 5);
    items().SendUpdaterMessage(CAniFPSController::STOP_ID, FIRST);
    runFrames(20);
    EXPECT_EQ(clip->currentFrame(), 5);
    items().SendUpdaterMessage(CAniFPSController::PLAY_ID);
    items().SendUpdaterMessage(CAniFPSController::SET_TIME_ID, {.Time = 1s});
    runFrames();
    // One step past 1 s gives 1.033 * 7 = 7.23, hence frame 8.
    EXPECT_EQ(clip->currentFrame(), 8);
    runFor(4s);
    EXPECT_EQ(spy().count(CAniFPSController::COMPLETE), 2);
    EXPECT_EQ(items().SendUpdaterMessage(CAniFPSController::IS_ANI, clip.get()), 0);
}

TEST_F(TimedItemsTest, AClipPlayedOnceRestsOnItsFinalFrameWhateverTheRate) {
    // A final frame of 0 rests on frame 1, and a rate of 0 still completes on the requested frame.
    for (const auto& [fps, finalFrame, rest] : {std::tuple{20.0, 10, 10}, {20.0, 0, 1}, {0.0, 7, 7}}) {
        spy().heard.clear();
        items().add<CAniFPSController>(FIRST, clip, fps, Mode::Once, nullptr, finalFrame);
        runFor(1.2s);
        EXPECT_EQ(clip->currentFrame(), rest);
        EXPECT_EQ(spy().count(CAniFPSController::COMPLETE), 1);
        EXPECT_EQ(items().SendUpdaterMessage(CAniFPSController::REMOVE_ANI, clip.get()), 1);
    }
}

TEST_F(TimedItemsTest, FrameCallbacksRunOnceInTheirOrderAndThenStopAndRemove) {
    spy().addChild(clip).play();
    // Registered first but due last. The clip must still have its parent when the callback runs,
    // as removal comes afterwards.
    MovieClipPlayer::onLastFrame(this, clip, [this] { calls += clip->parent() ? "end" : "?"; }, {.remove = true});
    MovieClipPlayer::onFrameLabel(this, clip, "hit", [this] { calls += "a"; }, {.stop = false});
    MovieClipPlayer::onFrame(this, clip, 4, [this] { calls += "b"; }, {.stop = false});
    runFrames(25);
    EXPECT_EQ(calls, "abend");
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_EQ(clip->parent(), nullptr);
}

TEST_F(TimedItemsTest, AFrameCallbackEndsWithItsOwnerItsClipOrItsRemoval) {
    const auto note = [this] { calls += "!"; };
    clip->play();
    MovieClipPlayer::onFrame(this, clip, 3, note);
    // This also cancels the callback waiting for frame 3. It has to precede the next registration,
    // which should end through its owner alone.
    MovieClipPlayer::removeOnLastFrame(clip);
    MovieClipPlayer::onLastFrame(spy(), clip, note);
    spy().RemoveSelf();
    MovieClipPlayer::onLastFrame(this, test::clipOf(R"({"frames": 5})"), note);
    runFrames(25);
    EXPECT_EQ(calls, "");
}

TEST_F(TimedItemsTest, AWaitForMissingArtEndsInTheNextStep) {
    MovieClipPlayer::onFrameLabel(this, clip, "miss", [this] { calls += "label "; });
    // With no clip to wait for, the callback still runs, though not before the next step, so
    // callers never see it run inside the registering call.
    MovieClipPlayer::onLastFrame(this, nullptr, [this] { calls += "clip"; });
    MovieClipPlayer::onFrameLabel(this, clip, "extra", [this] { calls += "!"; }, {.optional = true});
    EXPECT_EQ(calls, "");
    runFrames();
    EXPECT_EQ(calls, "label clip");
    EXPECT_TRUE(hasLogged("\"miss\""));
}

} // namespace
} // namespace solvenna::engine
