/*
 * Drives one target clip frame by frame through its raise, its labelled runs, hovering and
 * picking. The clip sits on a board inside the running stage, so frames pass and pointer events
 * arrive as in a game. The callbacks form a chain: the end of the raise starts the run, and the
 * run reports its label and its end.
 */
#include "engine/games/blocks/FrameTweenTarget.h"
#include "platform/display/Stage.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

constexpr const char* TARGET = R"({"frames": 40, "labels": {"up": 1, "over": 18, "win": 20, "set_win": 25,
    "win_end": 30, "lose": 31, "lose_end": 36}, "children": [{"rect": [0, 0, 100, 100], "fill": "#fff"}]})";

class FrameTween : public ModuleTest {
protected:
    FrameTween() {
        shared().deviceType = DeviceType::WEB;
        manager().addChild(board);
        board->addChild(clip);
        target = make<FrameTweenTarget>(*clip, 4, TargetPoses{});
    }

    Ref<Container> board = make<Container>();
    Ref<Clip> clip = clipOf(TARGET);
    Ref<FrameTweenTarget> target;
};

TEST_F(FrameTween, RisesOneFrameForEachDisplayFrameAndThenPlaysItsRun) {
    std::vector<std::string> seen;
    target->enter(FrameTweenTarget::WIN);
    target->raise([&] {
        seen.push_back("raised");
        target->atLabel("set_win", [&] { seen.push_back("drawn at " + std::to_string(clip->currentFrame())); });
        target->playRun("win", "win_end", [&] { seen.push_back("revealed"); });
    });
    // The raise goes from frame 1 to "over" at 18, which takes 17 display frames. These 8 leave it
    // on the way, 8 more are one short, and the single frame after them completes it.
    runFrames(8);
    EXPECT_THAT(clip->currentFrame(), AllOf(Gt(8), Lt(18)));
    EXPECT_FALSE(clip->isPlaying());
    runFrames(8);
    EXPECT_THAT(seen, IsEmpty());
    runFrames(1);
    EXPECT_THAT(seen, ElementsAre("raised"));
    runFrames(20);
    EXPECT_THAT(seen, ElementsAre("raised", "drawn at 25", "revealed"));
    EXPECT_EQ(clip->currentFrame(), 30);
    EXPECT_FALSE(clip->isPlaying());

    // The target is in the win pose already, so entering it again is refused, while another pose
    // is still accepted.
    EXPECT_FALSE(target->enter(FrameTweenTarget::WIN));
    EXPECT_TRUE(target->enter(FrameTweenTarget::LOSE));
}

TEST_F(FrameTween, HoverRaisesAndLowersAndOneClickPicksOnce) {
    std::vector<int> picked;
    int overs = 0;
    board->on(FrameTweenTarget::EVENT_OVER, this, [&] { ++overs; });
    target->addListeners([&](int index) { picked.push_back(index); });

    sim().stage().movePointer({50, 50});
    runFrames(17);
    EXPECT_EQ(clip->currentFrame(), 18);
    EXPECT_EQ(overs, 1);
    sim().stage().movePointer({500, 500});
    runFrames(8);
    EXPECT_THAT(clip->currentFrame(), AllOf(Gt(1), Lt(18)));
    runFrames(9);
    EXPECT_EQ(clip->currentFrame(), 1);

    sim().stage().tap({50, 50});
    sim().stage().tap({50, 50});
    runFrames(1);
    EXPECT_THAT(picked, ElementsAre(4));
}

TEST_F(FrameTween, ARunOnLabelsThatTheArtLacksEndsOnceWithALogLine) {
    int ended = 0;
    target->playRun("missing", "missing_end", [&] { ++ended; });
    runFrames(3);
    // The callback comes even without the labels, so whoever waits for the run is not left
    // waiting.
    EXPECT_EQ(ended, 1);
    EXPECT_THAT(logLines(), Contains(HasSubstr("missing")));
}

} // namespace
} // namespace solvenna::test
