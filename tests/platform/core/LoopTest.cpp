/*
 * Checks the order of phases within a frame, the frames on which timers come, and how rescheduled
 * work and errors are handled. Callbacks made by note append their names to calls, which is
 * compared after the loop has been driven with runFrames or runFor.
 */
#include "support/RuntimeTest.h"

namespace solvenna {
namespace {

using ::testing::ElementsAre;

class LoopTest : public test::RuntimeTest {
protected:
    Callback note(const char* name) {
        return [this, name] { calls.emplace_back(name); };
    }

    std::vector<std::string> calls;
};

TEST_F(LoopTest, AFrameRunsItsPhasesInOrder) {
    // Registered out of running order, so that the expected list can only come from the phases
    // and, at the frame's end, from the priority.
    onFrameEnd(this, note("end"));
    onFrameEnd(this, note("urgent end"), 1);
    sim().loop().on(Phase::Tweens, this, note("tweens"));
    onFrameStart(this, note("start"));
    sim().loop().on(Phase::Clips, this, note("clips"));
    callLater(this, 0s, note("timer"));
    callNextFrame(this, note("completion"));
    sim().loop().on(Phase::Input, this, note("input"));
    sim().loop().on(Phase::Draw, this, note("draw"));
    sim().loop().frameEnded.connect(this, note("ended"));
    sim().loop().frameBegun.connect(this, note("begun"));

    runFrames();
    EXPECT_THAT(calls, ElementsAre("begun", "input", "completion", "timer", "clips", "start", "tweens", "urgent end",
                                   "end", "draw", "ended"));
}

TEST_F(LoopTest, TimersComeOnTheirFrameAndKeepTheirBeat) {
    std::vector<std::int64_t> frames;
    const auto noteFrame = [&] { frames.push_back(sim().loop().frameNumber()); };
    callLater(this, 1s, noteFrame);
    callEvery(this, 450ms, noteFrame);

    runFor(2s);
    // At 30 frames a second the 450 ms beat falls at 13.5, 27, 40.5 and 54, each rounded up to a
    // whole frame. Counting on from frame 14 would give 28 instead of 27.
    EXPECT_THAT(frames, ElementsAre(14, 27, 30, 41, 54));
}

TEST_F(LoopTest, WhatACallbackSchedulesAtOnceWaitsForTheNextFrame) {
    callLater(this, 0s, [this] { callLater(this, 0s, note("timer")); });
    callNextFrame(this, [this] { callNextFrame(this, note("completion")); });

    runFrames();
    // Only the outer callbacks have run. If the inner ones joined the same frame, a callback that
    // reschedules itself would never let it end.
    EXPECT_THAT(calls, ElementsAre());
    runFrames(3);
    EXPECT_THAT(calls, ElementsAre("completion", "timer"));
}

TEST_F(LoopTest, AnErrorEndsOnlyItsOwnEvent) {
    callLater(this, 0s, [] { throw Error("no reels"); });
    callLater(this, 0s, note("next"));

    runFrames();
    EXPECT_THAT(calls, ElementsAre("next"));
    EXPECT_THAT(takeErrors(), ElementsAre("no reels"));
    EXPECT_TRUE(hasLogged("no reels"));
}

} // namespace
} // namespace solvenna
