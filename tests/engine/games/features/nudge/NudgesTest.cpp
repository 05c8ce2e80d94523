/*
 * Lands reels that show only a part of the group 13 12 11 and checks that each slides until the
 * group fills its window, on screen and in the server's wheel. One fixture plays a game whose
 * nudges lead to a respin, the other a game whose nudges lead to free spins. A new spin is
 * scripted after start() and before spin(). Its bonus rows decide which reels may move: they give
 * the row of a reel's bonus cell, counted from 1 at the top, and 0 for a reel without one.
 */
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/SharedFeatureTest.h"
#include "engine/games/features/nudge/NudgeFeature.h"

namespace solvenna::test {
namespace {

using namespace engine;

// Top to bottom, so {7, 13, 12} has to go up one row and {11, 8, 9} down two.
const std::vector FIGURE{13, 12, 11};

bool featureSoundPlays() {
    return sounds().isChannelsPresentInThisGroup(CSoundsList::GROUP_FEATURE);
}

class Nudge : public SharedFeatureTest {
protected:
    static constexpr const char* GAME = "test/nudge/config";

    /// What the strip shows in the window.
    static std::vector<int> stripInView() {
        const Clip& strip = asset("AnimationNudge");
        // At y 0 the window begins at slot 1, and each 136 of y is one slot. A strip moved up to
        // -136 gives 1 - (-1) = 2, one moved down to 136 gives 0. Rounding takes the nearest slot
        // while the strip is between two.
        const int first = 1 - static_cast<int>(std::lround(strip.y() / 136));
        const std::vector<Clip*> slots = strip.numbered<Clip>("mcSymbol", 0);
        return {slots.at(first)->currentFrame(), slots.at(first + 1)->currentFrame(),
                slots.at(first + 2)->currentFrame()};
    }
};

TEST_F(Nudge, SlidesEachGroupIntoViewBeforeTheRespin) {
    const std::vector<std::vector<int>> landed{FIGURE, {7, 13, 12}, {6, 7, 13}, {12, 11, 8}, {11, 8, 9}};
    start(GAME);
    scriptSpin({.cells = columns(landed), .bonusId = RESPIN, .bonusRows = {1, 2, 3, 1, 1}, .granted = 1});
    scriptStep({.cells = columns({FIGURE, FIGURE, FIGURE, FIGURE, FIGURE})});
    spin();
    // Rows that each reel has to travel. The waits below add up to 1.5 s a row less 0.2 s, so reel
    // 1 is read about 1.3 s after its strip appears and reel 2 after 2.8 s. Reel 0 lands with the
    // whole group, hence the loop from 1.
    const int moves[] = {0, 1, 2, 1, 2};
    for (int reel = 1; reel < 5; ++reel) {
        SCOPED_TRACE(reel);
        waitFor([&] { return asset("AnimationNudge").parent() == &reels().reelClip(reel); }, "the strip", 1s);
        EXPECT_EQ(stripInView(), landed[reel]);
        EXPECT_TRUE(isVisible(reel < 3 ? "AnimationNudgeUp" : "AnimationNudgeDown"));
        runFor(0.3s);
        screenshot("nudge");
        runFor(1.5s * moves[reel] - 0.5s);
        EXPECT_EQ(stripInView(), FIGURE);
        EXPECT_EQ(CSlots::windowOf(slotServer().GetWheel(), reel), FIGURE);
        // The respin must not be asked for while reels are still being moved.
        EXPECT_TRUE(stepsSent().empty());
    }
    waitFor(MessagesVO::START_SLOTS);
    EXPECT_FALSE(isVisible("AnimationNudge"));
    EXPECT_EQ(shownOn(4), FIGURE);
    expectSettled();
}

TEST_F(Nudge, ForgetsTheReelsOfASkippedStop) {
    start(GAME);
    // With true as the answer to SKIP_NUDGE, reel 1 stays as it landed although its bonus cell is
    // listed.
    spy().onMessage = [](const Envelope& msg) { return msg.is(NudgeFeature::SKIP_NUDGE); };
    scriptSpin(
        {.cells = columns({FIGURE, {7, 13, 12}}), .extra = R"({"bonuspos": [{"Position": [1, 2, 0, 0, 0]}]})"_value});
    spin();
    EXPECT_EQ(shownOn(1), (std::vector{7, 13, 12}));

    // Once the answer is withdrawn, a plain spin has to end on its own symbols. A reel remembered
    // from the skipped stop would disturb them.
    spy().onMessage = {};
    send(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    send(SlotHudMessages::RESTORE_STATE);
    scriptSpin({});
    spin();
    EXPECT_EQ(shownSymbols(), windowOf({}));
    expectSettled();
}

TEST_F(Nudge, CanBeLeftAndIsThenAppliedAtOnce) {
    // The fourth reel's neighbour has no bonus cell.
    const ScriptedSpin trigger{.cells = columns({FIGURE, {7, 13, 12}, {6, 7, 8}, {12, 11, 8}}),
                               .bonusId = RESPIN,
                               .bonusRows = {1, 2, 0, 1, 0}};
    start(GAME);
    scriptSpin(trigger);
    spin();
    runFor(0.5s);
    leave();

    // The same trigger comes back at the start, and reel 1 is shown already moved, without a
    // slide.
    scriptRestoredTrigger(trigger);
    start(GAME);
    EXPECT_EQ(shownOn(1), FIGURE);
    EXPECT_EQ(shownOn(3), (std::vector{12, 11, 8}));
    EXPECT_FALSE(isVisible("AnimationNudge"));
}

TEST_F(Nudge, RemovedWhileAReelSlidesTakesItsStripEffectAndSoundsAway) {
    start(GAME);
    scriptSpin(
        {.cells = columns({FIGURE, {7, 13, 12}}), .bonusId = RESPIN, .bonusRows = {1, 2, 0, 0, 0}, .granted = 1});
    spin();
    // Waiting until the strip hangs on reel 1 makes the removal fall into a slide.
    waitFor([&] { return asset("AnimationNudge").parent() == &reels().reelClip(1); }, "the strip", 1s);
    ASSERT_TRUE(isVisible("AnimationNudgeUp"));
    findModule<NudgeFeature>()->RemoveSelf();
    EXPECT_EQ(asset("AnimationNudge").parent(), nullptr);
    EXPECT_EQ(asset("AnimationNudgeUp").parent(), nullptr);
    EXPECT_FALSE(featureSoundPlays());
}

class BonusNudge : public SharedFeatureTest {
protected:
    void land(const std::vector<int>& bonusRows, double win = 0) {
        start("test/bonusnudge/config");
        // The reels need two rows up, one up, two down and none; the last shows no symbol of the
        // group.
        scriptSpin({.cells = columns({{6, 7, 13}, {7, 13, 12}, {11, 8, 9}, FIGURE, {8, 9, 10}}),
                    .win = win,
                    .bonusId = FREE_SPINS,
                    .bonusRows = bonusRows,
                    .granted = 1});
        spin();
    }
};

TEST_F(BonusNudge, ShiftsAfterTheLineWinsAndThenShowsTheBonus) {
    land({3, 2, 1, 2, 0}, 50);
    // The positions 3 2 1 2 0 are held back until the reels have moved. They return as 1 1 1 1 0,
    // because each group then starts on the top row.
    EXPECT_TRUE(slotServer().GetBonusPosition().empty());
    runFor(0.5s);
    EXPECT_EQ(timesPlayed("reelNudge"), 0);

    waitFor(MessagesVO::LAST_REEL_STOPED);
    for (int reel = 0; reel < 4; ++reel)
        EXPECT_EQ(shownOn(reel), FIGURE) << reel;
    EXPECT_EQ(shownSymbols(), slotServer().GetWheel());
    // Three sounds for four bonus reels, since reel 3 landed with the full group.
    EXPECT_EQ(timesPlayed("reelNudge"), 3);
    EXPECT_EQ(slotServer().GetBonusPosition().at(0).Positions, (std::vector{1, 1, 1, 1, 0}));
    EXPECT_TRUE(slotServer().GetWinPosition().empty());
    runFor(1s);
    EXPECT_FALSE(featureSoundPlays());

    scriptStep({.cells = columns({{6, 7, 13}, {8, 9, 10}, {6, 7, 13}, {8, 9, 10}, {6, 7, 13}})});
    press("ButtonStart");
    waitFor(MessagesVO::END_FREE_ROTATION);
    EXPECT_EQ(stepsSent().size(), 1U);
    expectSettled();
}

TEST_F(BonusNudge, StartsAtOnceWithoutAWinAndCanBeLeft) {
    land({3, 2, 1, 0, 0});
    EXPECT_TRUE(isVisible("AnimationNudgeUp"));
    EXPECT_TRUE(featureSoundPlays());
    leave();
}

TEST_F(BonusNudge, GoesWithoutItsMaskButNotWithoutItsEffect) {
    removeAsset("AnimationNudgeMask");
    land({3, 2, 1, 0, 0});
    EXPECT_TRUE(isVisible("AnimationNudgeUp"));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
    leave();

    removeAsset("AnimationNudgeUp");
    land({3, 2, 1, 0, 0});
    runFor(0.5s);
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("AnimationNudgeUp")));
}

TEST_F(BonusNudge, LeavesASpinAloneWhenABonusReelHasNoGroup) {
    // Row 2 of reel 4 holds a 9, which is outside the group. One such reel keeps the others in
    // place too, even reels 0 and 2, and the positions stay as sent.
    land({3, 0, 1, 0, 2});
    EXPECT_EQ(slotServer().GetBonusPosition().at(0).Positions, (std::vector{3, 0, 1, 0, 2}));
    waitFor(MessagesVO::START_FREE_ROTAION);
    EXPECT_EQ(timesPlayed("reelNudge"), 0);
}

} // namespace
} // namespace solvenna::test
