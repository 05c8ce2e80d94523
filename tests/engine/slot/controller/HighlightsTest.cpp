/*
 * Drives the highlight and expansion controllers with hand-made messages and reads the outcome
 * from the clips on display. A test installs one controller with use, deals a window, lets reels
 * stop and then asks cellsWith where the art lies. Cells are numbered reel by reel, three to a
 * reel, so cell 7 is the middle of reel 2. The final test plays whole spins of another game and
 * takes screenshots.
 */
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/controller/ExpandingSymbolsController.h"
#include "engine/slot/controller/ReelHighlightController.h"
#include "engine/slot/controller/SymbolHighlightController.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"
#include "support/engine/SlotTest.h"

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

using Ints = std::vector<int>;

const Ints ALL_REELS{0, 1, 2, 3, 4};

/// Each controller is told of a spin by itself, so that one game serves many cases.
class Highlights : public SlotTest {
protected:
    // Five reels of three cells make 15, so there is one clip for each cell even if the whole
    // window lights up.
    static constexpr int POOL = 15;
    // Stands for every dot in a window, so a case must not use 9 as a symbol of its own.
    static constexpr int FILLER = 9;

    Highlights() {
        for (const char* name : {"Glow", "GlowEnd", "SlotFire"})
            addAsset(name, R"({"frames": 10, "children": []})", POOL);
        start(OSTRIVAL);
    }

    // The previous controller is removed before the next is added; otherwise both would stay in
    // the slot and answer messages there.
    template <class Controller, class... Args>
    void use(Args&&... args) {
        if (controller_)
            controller_->RemoveSelf();
        controller_ = slot().Add<Controller>(slot().reelsView(), std::forward<Args>(args)...);
    }
    void highlight(const SymbolHighlightVO& options) {
        use<SymbolHighlightController>(slot().extraAniLayer(), options);
    }
    // Goes to the controller under test alone, unlike send, and returns its answer.
    int tell(const Envelope& msg) { return controller_->ProcessMessage(msg); }

    /// The window is written reel by reel, with a dot for any other symbol: "2.. .2. ... ... ...".
    void deal(std::string_view window) {
        // Each character is one cell, so only symbols 0 to 9 can be written: "2.. .2." starts the
        // wheel with 2, 9, 9, 9, 2, 9. The wheel is set before GOT_SPIN, when the result counts as
        // known.
        Ints wheel;
        for (const char cell : replaceAll(window, " ", ""))
            wheel.push_back(cell == '.' ? FILLER : cell - '0');
        slotServer().SetWheel(wheel);
        tell(MessagesVO::START_SLOTS);
        tell(MessagesVO::GOT_SPIN);
    }

    // Passing fewer reels imitates a respin, or a spin that is still under way.
    void stop(const Ints& reels = ALL_REELS) {
        for (const int reel : reels) {
            tell({MessagesVO::REEL_ABOUT_TO_STOP, reel});
            tell({MessagesVO::REEL_STOPPED, reel});
        }
    }

    /// The indexes of the cells on which that art shows.
    Ints cellsWith(std::string_view art) {
        // Cells come out in rising order, and a cell covered by two shown clips is listed twice,
        // so a doubled highlight fails the comparison.
        const std::vector<Point> cells = slot().reelsView().symbolsPositions();
        Ints covered;
        for (int cell = 0; cell < countOf(cells); ++cell)
            for (int instance = 0; instance < POOL; ++instance)
                if (const Clip* clip = findAsset(art, instance);
                    clip && clip->isShown() && clip->position() == cells[cell])
                    covered.push_back(cell);
        return covered;
    }

    // The base that the cases alter: symbol 2 lights on any reel. Row checking is left at its
    // default, which the first case shows to be on.
    static SymbolHighlightVO twos() {
        SymbolHighlightVO options;
        options.groups = {{2}};
        options.animation = "Glow";
        options.reels = ALL_REELS;
        options.bonuses = {0};
        return options;
    }

private:
    Ref<CModule> controller_;
};

TEST_F(Highlights, SymbolsLightWhileTheirConditionsHold) {
    struct Case {
        const char* what;
        std::function<void(SymbolHighlightVO&)> change;
        const char* window;
        Ints cells;
    };
    const auto anywhere = [](SymbolHighlightVO& o) { o.hasToBeInARow = false; };
    // In the third case cell 0 lights because three are still possible when reel 0 stops; at reel
    // 4 two are the most there can be, so cell 12 stays dark. In the fourth the 3 on reel 1 keeps
    // the row going without lighting. In the fifth the 4 ending reel 1 and the 5 opening reel 2
    // are neighbours in the wheel but form no group, and neither does 5,4 on reel 3.
    const Case cases[] = {
        {"a gap ends the row", [](auto&) {}, "2.. .22 ... 2.. ...", {0, 4, 5}},
        {"anywhere", anywhere, "2.. ... ... 2.. ...", {0, 9}},
        {"three are out of reach", [&](auto& o) { anywhere(o), o.minCountToWin = 3; }, "2.. ... ... ... 2..", {0}},
        {"a wild only counts", [](auto& o) { o.additionalSymbolsToCount = {3}; }, "2.. 3.. .2. ... ...", {0, 7}},
        {"tall groups stay on their reel",
         [&](auto& o) {
             anywhere(o), o.groups = {{4, 5}};
         },
         ".45 ..4 5.. 54. ...",
         {1}},
        {"a row spans the reels between",
         [](auto& o) {
             o.reels = {0, 2};
         },
         "2.. ... 2.. ... ...",
         {0}},
        {"another bonus", [](auto& o) { o.bonuses = {4}; }, "2.. ... ... ... ...", {}},
    };
    for (const Case& test : cases) {
        SymbolHighlightVO options = twos();
        test.change(options);
        highlight(options);
        deal(test.window);
        stop();
        EXPECT_EQ(cellsWith("Glow"), test.cells) << test.what;
    }
}

TEST_F(Highlights, TheReelsOfARespinLightBesideAHeldOne) {
    highlight(twos());
    deal("2.. .2. 2.. ... 2..");
    stop({1, 2, 3, 4});
    // Reel 0 gets no stop message, so its 2 stays dark. The gap on reel 3 keeps cell 12 dark too.
    EXPECT_THAT(cellsWith("Glow"), ElementsAre(4, 6));
}

TEST_F(Highlights, FeaturesVetoReelsAndCellsAndGiftSpinsHaveNone) {
    highlight(twos());
    // A true answer is a veto. It darkens cell 3 through its reel and cell 7 by itself, yet the
    // row goes on across reel 1, since cell 8 still lights.
    spy().onMessage = [](const Envelope& msg) {
        const int* reel = msg.as(MessagesVO::CAN_SHOW_ANIMATION_ON_REEL);
        const int* cell = msg.as(MessagesVO::CAN_SHOW_ANIMATION_ON_THIS_POSITION);
        return (reel && *reel == 1) || (cell && *cell == 7);
    };
    deal("2.. 2.. .22 ... ...");
    stop();
    EXPECT_THAT(cellsWith("Glow"), ElementsAre(0, 8));

    shared().IsGiftFreeRotatingFromLobby = true;
    tell({MessagesVO::START_FREE_ROTAION, "10"});
    stop();
    EXPECT_THAT(cellsWith("Glow"), IsEmpty());
}

TEST_F(Highlights, TheWinDisplayWaitsForTheLastClip) {
    highlight(twos());
    deal("2.. 2.. ... ... ...");
    // The clips have ten frames. After 5 + 6 frames the first has finished but the second has
    // played only 6, so the win stays paused; 5 more end it.
    stop({0});
    runFrames(5);
    stop({1});
    runFrames(6);
    EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), 1);
    EXPECT_EQ(spy().count(CWinAnimationMessages::START_INIT), 0);
    runFrames(5);
    EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), 0);
    EXPECT_EQ(spy().count(CWinAnimationMessages::START_INIT), 1);
}

TEST_F(Highlights, AHighlightsSoundCanReplaceTheReelsOwn) {
    SymbolHighlightVO options = twos();
    options.sound = "ScatterStop";
    options.doNotPlayReelstopSound = true;
    highlight(options);
    deal("2.. 2.. ... ... ...");
    stop({0});
    // Drops the sounds of reel 0, so that the exact match below covers reel 1 alone.
    playedSounds.clear();
    tell({MessagesVO::REEL_ABOUT_TO_STOP, 1});
    // Asking about reel 0 gives 0 although it has lit, while the general question already gives 1
    // for the reel that is about to stop.
    EXPECT_EQ(tell({SymbolHighlightController::THERE_IS_STOP_ANIMATION_ON_REEL, 0}), 0);
    EXPECT_EQ(tell(SymbolHighlightController::THERE_ARE_STOP_ANIMATIONS), 1);
    tell({MessagesVO::REEL_STOPPED, 1});
    EXPECT_THAT(playedSounds, ElementsAre("ScatterStop1"));
}

TEST_F(Highlights, AFireStopsItsReelUnlessANewSpinHasBegun) {
    SymbolHighlightVO options = twos();
    options.slotFireReel = {3};
    highlight(options);
    deal("2.. 2.. ... ... ...");
    stop({0, 1});
    runFor(2.4s);
    // The fire set for 3 appears at cell 6, the top of reel 2 when counted from zero. It is still
    // there after 2.4 seconds and gone by 2.8.
    EXPECT_THAT(cellsWith("SlotFire"), ElementsAre(6));
    runFor(0.4s);
    EXPECT_THAT(cellsWith("SlotFire"), IsEmpty());
    EXPECT_EQ(spy().count(SlotMoverMessages::STOP_ID), 1);

    deal("2.. 2.. ... ... ...");
    stop({0, 1});
    runFrames(3);
    // A new spin cuts the fire off after three frames. Its late end must not send STOP_ID, which
    // would stop a reel of the new spin, and the clip must return to the pool fully opaque.
    tell(MessagesVO::START_SLOTS);
    runFor(3s);
    EXPECT_EQ(spy().count(SlotMoverMessages::STOP_ID), 1);
    EXPECT_EQ(spareAsset("SlotFire").alpha(), 1);

    deal("2.. 2.. ... ... ...");
    // Replaces the full start sent by deal with one that leaves reel 2 out.
    tell({MessagesVO::START_SLOTS, Ints{0, 1, 3, 4}});
    stop({0, 1});
    EXPECT_THAT(cellsWith("SlotFire"), IsEmpty()) << "on the reel that a respin holds";
}

TEST_F(Highlights, ReelsLightWhileTheGoalIsInReach) {
    struct Case {
        const char* condition;
        int goal;
        const char* window;
        Ints lit;
        Ints ending;
    };
    // Art is placed at the top of a reel, so the 2 in cell 7 lights cell 6. With a goal of 3, a
    // lone 2 on reel 0 goes over to its ending once too few reels remain. The sequential cases
    // count from reel 1: the 2 on reel 0 does not light, and the gap on reel 3 ends cells 3 and 6.
    const Case cases[] = {
        {"regular", 0, "2.. ... .2. ... ...", {0, 6}, {}},       {"regular", 3, "2.. ... ... ... 2..", {}, {0}},
        {"regular", 3, "2.. ... ... 2.. 2..", {0, 9, 12}, {}},   {"sequential", 3, "2.. 2.. 2.. ... 2..", {}, {3, 6}},
        {"sequential", 3, "... 2.. 2.. 2.. ...", {3, 6, 9}, {}}, {"other", 0, "2.. 2.. 2.. 2.. 2..", {}, {}},
    };
    for (const Case& test : cases) {
        // Clears the window of the previous case before the new controller is created.
        slotServer().SetWheel({});
        use<ReelHighlightController>(ReelHighlightVO{{2}, "Glow", test.condition, test.goal, 1});
        deal(test.window);
        stop();
        EXPECT_EQ(cellsWith("Glow"), test.lit) << test.condition << test.window;
        EXPECT_EQ(cellsWith("GlowEnd"), test.ending) << test.condition << test.window;
        tell(MessagesVO::START_BONUS);
        runFor(0.5s);
        EXPECT_THAT(cellsWith("GlowEnd"), IsEmpty());
    }
}

TEST_F(Highlights, OnlyWinningReelsExpandAndTheirCellsLeaveTheWins) {
    use<ExpandingSymbolsController>(slot().extraAniLayer(), ExpandingSymbolVO{{2}, "Glow", "", {1, 2, 3, 4}, true});
    deal("2.. .22 ... 2.. ...");
    // The win has to be known before the reels stop. Only reel 1 expands: reel 0 is not in the
    // list, and reel 3 holds a 2 but has no mark in the win.
    slotServer().SetWin(5);
    slotServer().SetWinPosition({{1, 5, {1, 2, 1, 0, 0}}, {2, 0, {1}}});
    stop();
    EXPECT_THAT(cellsWith("Glow"), ElementsAre(3));
    tell(MessagesVO::CREATING_ANIMATION);
    // The expanded reel's mark goes from 2 to 0, so the ordinary win animation leaves that cell
    // alone.
    EXPECT_THAT(slotServer().GetWinPosition()[0].Positions, ElementsAre(1, 0, 1, 0, 0));
    runFrames();
    EXPECT_THAT(cellsWith("Glow"), IsEmpty()) << "in a game whose expansions do not ride with the reels";
}

using Kastiloo = SlotTest;

TEST_F(Kastiloo, AScatterLandsAndAWinningWildsPillarLoopsUntilItRidesAway) {
    start(KASTILOO);
    standIn().forceOutcome("loss");
    // The reply lays 9, 2, 10 on reel 1, and the win line runs through that 2, so the pillar
    // belongs on reel 1.
    patchReply("spin", R"({"wheels": [7, 3, 8, 9, 2, 10, 7, 3, 5, 4, 6, 1, 8, 9, 10], "win": 5,
                           "winpos": [{"Line": 1, "win": 5, "Position": [2, 2, 2, 0, 0]}]})"_value);
    startSpin();
    waitFor([this] { return send(SymbolHighlightController::IS_LIVE) != 0; }, "the scatter");
    runFrames(4);
    screenshot("scatter");
    runUntilIdle();
    runFor(3s);
    screenshot("pillar");
    const Clip& pillar = asset("WildPillar1");
    EXPECT_TRUE(pillar.isShown() && pillar.isPlaying());
    // Three seconds on, the clip must be past its loop label and not back in its opening frames.
    EXPECT_GE(pillar.currentFrame(), pillar.frameOf("loop"));
    EXPECT_EQ(pillar.position(), slot().reelsView().reelsPositions()[1]);
    EXPECT_THAT(playedSounds, Contains("WildPillar"));

    standIn().forceOutcome("loss");
    startSpin();
    // Here the pillar rides down with its reel, so its y has to grow before it disappears.
    waitFor([&] { return pillar.y() > 150; }, "the pillar to move");
    screenshot("pillar-leaving");
    runUntilIdle();
    EXPECT_EQ(send(ExpandingSymbolsController::IS_LIVE), 0);
}

} // namespace

} // namespace solvenna::test
