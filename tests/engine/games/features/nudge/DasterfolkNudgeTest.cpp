/*
 * Tests a feature that slides a stacked group into full view when a winning reel shows just a part
 * of it. Most tests script windows reel by reel, spin, and then read both the symbols on screen
 * and the sounds played, where one "reelNudge" stands for one slide. The last test calls the slide
 * calculation directly, without a running slot. The group is 13, 12, 11 from top to bottom, and a
 * window has three rows.
 */
#include "engine/games/features/nudge/DasterfolkNudgeFeature.h"
#include "engine/slot/view/CSlots.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;

/// Stacked groups of 13, 12 and 11 from the top, and a mover that slides.
constexpr const char* NUDGES = "test/bonusnudge/config";
const std::vector FIGURE{13, 12, 11};

class DasterfolkNudgeTest : public BonusTest {
protected:
    // The shared config is used with another feature, so the assets must be swapped before a test
    // calls start.
    DasterfolkNudgeTest() {
        removeAsset("BonusNudgeFeature");
        addAsset("DasterfolkNudgeFeature");
    }

    // Turns lists of reels into cell numbers, reel * 3 + row: the last row of reel 1 is cell 5.
    // Reels left out at the end get no entry.
    static std::map<int, int> columns(const std::vector<std::vector<int>>& reels) {
        std::map<int, int> cells;
        for (int reel = 0; reel < countOf(reels); ++reel)
            for (int row = 0; row < countOf(reels[reel]); ++row)
                cells[reel * 3 + row] = reels[reel][row];
        return cells;
    }
    std::vector<int> shownOn(int reel) { return CSlots::windowOf(shownSymbols(), reel); }
    int timesPlayed(const std::string& sound) { return static_cast<int>(std::ranges::count(playedSounds, sound)); }
};

TEST_F(DasterfolkNudgeTest, SlidesTheCutGroupsOfWinningReelsIntoViewOneAfterAnother) {
    start(NUDGES);
    // The line pays on the first three reels: the fourth reel's cut group stays as it is.
    scriptSpin({.cells = columns({{6, 7, 13}, {11, 8, 9}, {6, 7, 8}, {7, 13, 12}, {8, 9, 10}}), .win = 50});
    spin();
    waitFor([this] { return shownOn(0) == FIGURE && shownOn(1) == FIGURE; }, "both slides", 30s);
    expectSettled();
    EXPECT_EQ(shownOn(3), (std::vector{7, 13, 12}));
    // The slide must reach the stored wheel as well as the screen, or later reads of the wheel
    // would still find 11, 8, 9.
    EXPECT_EQ(CSlots::windowOf(slotServer().GetWheel(), 1), FIGURE);
    EXPECT_EQ(timesPlayed("reelNudge"), 2);
    // One ambient loop for the whole chain, and none once it has ended.
    EXPECT_EQ(timesPlayed("LoopAmbient"), 1);
    EXPECT_THAT(playingSounds(), testing::Not(testing::Contains("LoopAmbient")));
}

TEST_F(DasterfolkNudgeTest, ANewBalanceFromTheLobbyBetweenTwoSlidesInFreeSpinsWaitsForThem) {
    start(NUDGES);
    scriptSpin({.bonusId = FREE_SPINS, .granted = 2});
    scriptStep({.cells = columns({{6, 7, 13}, {11, 8, 9}, {6, 7, 8}}), .win = 50});
    scriptStep();
    spin();
    press("ButtonStart");
    // The first slide's sound marks the moment to send the balance, while the second slide is
    // still to come.
    waitFor([this] { return timesPlayed("reelNudge") == 1; }, "the first slide", 30s);
    ASSERT_THAT(stepsSent(), testing::ElementsAre(1));
    // The lobby's account came back, as after a purchase, and the HUD asks for the next free spin.
    send(MessagesVO::FROM_CLIENT_BALANCE_UPDATE, balance());
    EXPECT_THAT(stepsSent(), testing::ElementsAre(1));
    waitFor([this] { return stepsSent().size() == 2; }, "the second free spin", 30s);
    expectSettled();
    EXPECT_EQ(timesPlayed("reelNudge"), 2);
    EXPECT_THAT(stepsSent(), testing::ElementsAre(1, 2));
}

TEST_F(DasterfolkNudgeTest, LeavesSpinsWithoutAWinAndWholeGroupsAlone) {
    start(NUDGES);
    scriptSpin({.cells = columns({{6, 7, 13}, {11, 8, 9}})});
    spin();
    runFor(2s);
    // The win is there this time, but reel 0 shows its group whole and reel 1 has no part of one.
    scriptSpin({.cells = columns({FIGURE, {6, 7, 8}}), .win = 20});
    spin();
    runFor(2s);
    expectSettled();
    EXPECT_EQ(timesPlayed("reelNudge"), 0);
}

TEST_F(DasterfolkNudgeTest, SlideOfAGroupCutAtEitherEdge) {
    const NudgedReel topInLastRow{0, {6, 7, 13}, FIGURE};
    const NudgedReel bottomInFirstRow{0, {11, 8, 9}, FIGURE};
    const auto up = DasterfolkNudgeFeature::slideOf(topInLastRow, 3);
    const auto down = DasterfolkNudgeFeature::slideOf(bottomInFirstRow, 3);
    ASSERT_TRUE(up && down);
    // The shift is the number of rows to move, negative for up. With 13 in row 2, the group's top
    // has to go from row 2 to row 0, which is -2. With 11 in row 0, the top lies at row -2 and has
    // to come down by 2.
    EXPECT_EQ(up->shift, -2);
    EXPECT_EQ(up->firstRow, 0);
    EXPECT_EQ(down->shift, 2);
    EXPECT_EQ(down->firstRow, 0);
    // Neither a whole group nor a window without one gives a slide, so callers must check the
    // result before they use it.
    EXPECT_FALSE(DasterfolkNudgeFeature::slideOf({0, FIGURE, FIGURE}, 3));
    EXPECT_FALSE(DasterfolkNudgeFeature::slideOf({0, {6, 7, 8}, FIGURE}, 3));
}

} // namespace
} // namespace solvenna::test
