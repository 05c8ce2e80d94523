/*
 * Checks how long wild symbols stay frozen, by counting the visible loop clips after each scripted
 * spin. In the base game the frozen cells add up while new wilds arrive and are let go at the
 * start of the spin after one that brought none. In free spins they last until the run ends.
 */
#include "engine/slot/messages/SlotHudMessages.h"
#include "probe/StageQuery.h"
#include "support/engine/FeatureTest.h"

namespace solvenna::test {
namespace {

using namespace engine;

/// The game has none of the feature's sounds, which must not keep anything frozen.
class FreezingWildsTest : public FeatureTest {
protected:
    FreezingWildsTest() {
        addAsset("FreezingWildFeature");
        for (const char* clip : {"LoopAniStart", "LoopAni", "LoopAniEnd"})
            addAsset(clip, R"({"frames": 6, "children": [{"rect": [0, 0, 148, 136], "fill": "#8df8"}]})", 2);
        start(OSTRIVAL);
    }

    // Runs on for a moment first, so that the clips for freezing and thawing are over before the
    // loops are counted.
    std::size_t frozen() {
        runFor(300ms);
        return sim::findVisible(sim().stage(), "LoopAni").size();
    }
};

TEST_F(FreezingWildsTest, CellsStayFrozenWhileEachSpinBringsANewWild) {
    scriptSpin({.cells = {{0, WILD}, {7, WILD}}});
    spin();
    EXPECT_EQ(frozen(), 2U);
    EXPECT_FALSE(canTap("ButtonNextBet"));
    screenshot("frozen");

    // Cell 0 is frozen already and cell 7 stays so, which makes three with cell 14.
    scriptSpin({.cells = {{0, WILD}, {14, WILD}}});
    spin();
    EXPECT_EQ(frozen(), 3U);

    scriptSpin({.cells = {{0, WILD}}, .win = 10});
    spin();
    EXPECT_EQ(frozen(), 3U) << "while the win shows";
    EXPECT_EQ(send(SlotHudMessages::IS_TOTAL_BET_LOCKED), 0);
    scriptSpin({});
    startSpin();
    EXPECT_TRUE(isVisible("LoopAniEnd"));
    EXPECT_EQ(frozen(), 0U);
    EXPECT_FALSE(isVisible("LoopAniEnd"));
}

TEST_F(FreezingWildsTest, FreeSpinsFreezeTwoReelsUntilTheirEnd) {
    scriptSpin({.bonusId = FREE_SPINS, .granted = 3});
    // The four wilds lie on four different reels, yet two loops are expected.
    scriptStep({.cells = {{0, WILD}, {3, WILD}, {6, WILD}, {10, WILD}}});
    scriptStep();
    scriptStep({.cells = {{4, WILD}}});
    beginFreeSpins();
    waitFor(MessagesVO::END_SLOTS);
    waitFor(MessagesVO::END_SLOTS);
    EXPECT_EQ(frozen(), 2U);
    waitFor(MessagesVO::END_FREE_ROTATION);
    EXPECT_EQ(frozen(), 0U);
}

} // namespace
} // namespace solvenna::test
