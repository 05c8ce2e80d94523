/*
 * Checks the mover whose symbols drop in, and whose winners vanish so that the rest fall and new
 * ones follow. The tests put the wheel, the wins and the later boards straight into the server
 * interface, land the first board, and then use END_ANIMATION to play one step at a time. Win
 * positions count rows from 1, one entry for each reel. With C1 above the window, row n is drawn
 * by cell n + 1 while the reel is at rest.
 */
#include "engine/slot/slotmover/MoverTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using namespace testing;

struct CascadeMoverTest : MoverTest {
    CascadeMoverTest() : MoverTest(ReelMoverTypes::DOWN_SYMBOL) {}

    // The server data has to be in place before SET_VAL starts the drop. The wait is a fixed time
    // because this mover's landing is told by STOPPED_RECURSION, not by the STOPPED that runToRest
    // counts. IsRotating stays true afterwards.
    void land(const Symbols& wheel, const WinEntries& wins = {}, const std::vector<CascadeStep>& steps = {}) {
        start();
        slotServer().SetWheel(wheel);
        slotServer().SetWinPosition(wins);
        slotServer().GetRecursionWin() = steps;
        send(SET_VAL, wheel);
        runFor(3s);
    }

    void removeWins() {
        restartClock();
        send(END_ANIMATION);
    }
};

TEST_F(CascadeMoverTest, TheFirstDropFillsTheReelsAndTheLastOfFewReelsReleasesTheHud) {
    build(2);
    EXPECT_THAT(shown(), Each(0));
    land({3, 4, 5, 6, 7, 8});
    EXPECT_THAT(shown(), ElementsAre(3, 4, 5, 6, 7, 8));
    // 1.43 seconds at 31 frames, and 0.11 more for each reel.
    EXPECT_THAT(reports, ElementsAre("45 START_STOPPING 0", "45 STOPPED_RECURSION true", "48 START_STOPPING 1",
                                     "48 STOPPED_RECURSION true", "48 RESTORE_STATE"));
    // The HUD is released by the first drop alone.
    land({3, 4, 5, 6, 7, 8});
    EXPECT_THAT(reports, Each(Not(EndsWith("RESTORE_STATE"))));
}

TEST_F(CascadeMoverTest, RowsFallOutFromTheBottomUp) {
    build();
    land({3, 4, 5});
    // Turbo shortens the fall but not the 1.55 frames between rows. On frame 10 the bottom cell
    // has fallen 300 * (8.45 / 13.95)^2 = 110. Even in turbo the fraction is still below one then,
    // 8.45 / 9.3, so the formula needs no upper limit.
    for (const auto& [turbo, fallFrames] : {std::pair{false, 13.95}, {true, 9.3}}) {
        send(MessagesVO::TURBO, {turbo});
        send(SET_VAL, {6, 7, 8});
        for (int frame = 1; frame <= 10; ++frame) {
            runFrames();
            const auto fallen = [&](double delay) {
                return 300 * std::pow(std::max(0.0, frame - delay) / fallFrames, 2);
            };
            EXPECT_NEAR(cell(4).y(), 300 + fallen(1.55), 0.001) << frame;
            EXPECT_NEAR(cell(2).y(), 100 + fallen(4.65), 0.001) << frame;
        }
        runFor(2s);
        EXPECT_THAT(shown(), ElementsAre(6, 7, 8));
    }
}

TEST_F(CascadeMoverTest, WinnersVanishAndTheRestFallStepAfterStep) {
    build(3);
    // Reel 0 loses rows 1 and 3 to two different lines, while reels 1 and 2 lose row 1, named by
    // both lines.
    const WinEntries secondWins{{.Line = 3, .Positions = {1, 1, 1}}, {.Line = 4, .Positions = {3, 1, 1}}};
    const Symbols second{11, 3, 5, 13, 12, 6, 9, 10, 11};
    const Symbols third{18, 19, 3, 20, 12, 6, 1, 10, 11};
    // A 0 or an entry that is lacking means no winner on that reel, so reel 2 keeps its column.
    // Row 2 of reel 0 is named twice but goes once.
    land({3, 4, 5, 6, 7, 8, 9, 10, 11}, {{.Line = 1, .Positions = {2, 2, 0}}, {.Line = 2, .Positions = {2, 3}}},
         {{.wheels = second, .winpos = secondWins, .win = 7}, {.wheels = third}});
    EXPECT_THAT(reports, Contains("45 STOPPED_RECURSION false"));

    removeWins();
    runFrames(6);
    // The winner shrinks by the cube of the time: after 6 of 9 frames, (2 / 3)^3 = 8 / 27 is gone.
    EXPECT_NEAR(cell(3).scaleX(), 1 - 8.0 / 27, 0.001);
    runFrames(6);
    // Three frames after the winners have gone, the symbols above have done 0.1 of the 0.15
    // seconds that a row takes. The cell below the winner does not move.
    EXPECT_NEAR(cell(2).y(), 100 + 100 * 0.1 / 0.15, 0.001);
    EXPECT_NEAR(cell(1).y(), 100 * 0.1 / 0.15, 0.001);
    EXPECT_EQ(cell(1).currentFrame(), 11);
    EXPECT_EQ(cell(4).y(), 300);
    runFrames(6);
    // With two winners on reel 1 the lower newcomer, 12, enters first, and the cell of a vanished
    // winner comes back with the 13.
    EXPECT_EQ(cell(1, 1).currentFrame(), 12);
    EXPECT_EQ(cell(3, 1).currentFrame(), 13);
    runFor(1s);
    // Reel 2 has nothing to remove and reports on the first tick; reel 0 falls one row and reel 1
    // two. The payload is false while the new board still has wins.
    EXPECT_THAT(reports, ElementsAre("1 STOPPED_RECURSION false", "9 MOVE_WINNING_SYMBOLS", "9 MOVE_WINNING_SYMBOLS",
                                     "14 START_STOPPING 0", "14 STOPPED_RECURSION false", "19 START_STOPPING 1",
                                     "19 STOPPED_RECURSION false"));
    EXPECT_EQ(shown(), second);
    EXPECT_EQ(listed(), second);
    EXPECT_EQ(slotServer().GetWheel(), second);
    EXPECT_EQ(slotServer().GetWinPosition(), secondWins);
    EXPECT_EQ(slotServer().GetWin(), 7);
    EXPECT_TRUE(shared().IsRotating);

    removeWins();
    runFor(1s);
    EXPECT_EQ(shown(), third);
    EXPECT_THAT(reports.back(), EndsWith("STOPPED_RECURSION true"));
    EXPECT_TRUE(shared().IsRotating) << "only the reels controller knows when all reels have landed";

    land({3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_THAT(shown(), ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11));
}

TEST_F(CascadeMoverTest, WinnersCanGoAtOnceAndTheServersBoardHasTheLastWord) {
    params().UseScaleRemovingWin = false;
    addSound("SymbolHide");
    build(2);
    // Symbol 8 is no winner, yet the next board has 20 in its place, and the reel must end up
    // showing that.
    land({3, 4, 5, 6, 7, 8}, {{.Positions = {1, 1}}}, {{.wheels = {9, 4, 5, 10, 7, 20}}});
    removeWins();
    EXPECT_THAT(shown(), ElementsAre(0, 4, 5, 0, 7, 8));
    EXPECT_THAT(playingSounds(), ElementsAre("SymbolHide"));
    runFrames(5);
    EXPECT_THAT(shown(), ElementsAre(9, 4, 5, 10, 7, 20));
}

TEST_F(CascadeMoverTest, AWinWithoutANextBoardStaysAndEndsTheCascade) {
    build();
    const Symbols second{9, 4, 5};
    const Symbols third{9, 8, 5};
    // The last step still names a win on row 3, with no further board to replace it.
    land({3, 4, 5}, {{.Positions = {1}}},
         {{.wheels = second, .winpos = {{.Positions = {2}}}}, {.wheels = third, .winpos = {{.Positions = {3}}}}});
    for (int step = 0; step < 2; ++step) {
        removeWins();
        runFor(1s);
    }
    ASSERT_EQ(shown(), third);

    // The server's list has run out while a win stands.
    removeWins();
    runFrames(5);
    EXPECT_EQ(shown(), third);
    EXPECT_THAT(reports, ElementsAre("1 START_STOPPING 0", "1 STOPPED_RECURSION true"));

    // Once the cascade has ended, the end of a later display must not play its steps again.
    removeWins();
    runFor(1s);
    EXPECT_EQ(shown(), third);
    EXPECT_THAT(reports, Each(Not(HasSubstr("STOP"))));
}

TEST_F(CascadeMoverTest, WildsShowTheMultiplier) {
    build();
    land({3, 2, 5}, {{.Positions = {1}}}, {{.wheels = {2, 2, 5}}});
    // The wild changes on the reel and in the server's wheel alike. The next board lists plain 2s,
    // but both the wild that stays and the one that drops in must show as 15.
    send(UPDATE_MULTIPLE_COUNT, 4);
    EXPECT_THAT(shown(), ElementsAre(3, 15, 5));
    EXPECT_THAT(slotServer().GetWheel(), ElementsAre(3, 15, 5));
    removeWins();
    runFor(1s);
    EXPECT_THAT(shown(), ElementsAre(15, 15, 5));

    send(SlotReelsMessages::HIDE_ALONE_SYMBOL, {0, 3});
    // The reel has no row 9, so this must change nothing.
    send(SlotReelsMessages::HIDE_ALONE_SYMBOL, {0, 9});
    EXPECT_THAT(shown(), ElementsAre(15, 15, 0));
    send(SlotReelsMessages::SHOW_SYMBOLS);
    EXPECT_THAT(shown(), ElementsAre(15, 15, 5));
}

TEST_F(CascadeMoverTest, AMoverThatIsRemovedMidCascadeLeavesItsArtAsDrawn) {
    build();
    land({3, 4, 5}, {{.Positions = {2}}}, {{.wheels = {9, 3, 5}}});
    removeWins();
    // Six frames in, the winner in C3 is partly shrunk. Removing the mover must bring back its
    // full size and place and silence its reports.
    runFrames(6);
    spy().updater().removeAll();
    runFor(1s);
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_EQ(cell(3).matrix(), (Matrix{.ty = 200}));
}

} // namespace
} // namespace solvenna::test
