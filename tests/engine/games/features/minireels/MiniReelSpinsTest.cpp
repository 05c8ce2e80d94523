/*
 * Plays whole spins in a test slot and checks how scatter symbols become little slots that add
 * free spins. Each test scripts the replies first, then starts the spin and waits for the pop-up,
 * a reel message or an idle slot before it compares the outcome. Two lists filled from the message
 * spy hold the symbol changes and the captions seen at those moments. Cells are numbered down the
 * reels, three to a reel, so cell 12 is the top of reel 4 when reels count from 0.
 */
#include "engine/games/features/minireels/FreespinsSolvennaFeature.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using MiniReels = FreespinsSolvennaFeature;

/// Free spins under bonus 3, with scatter kinds on 1 and 13 to 16: "test/solvenna/config".
constexpr const char* SOLVENNA = "test/solvenna/config";
constexpr int OWN_FREE_SPINS = 3;

class MiniReelSpinsTest : public BonusTest {
protected:
    // Both lists grow by one entry per CHANGE_SYMBOL, so the last caption belongs to the last
    // change. An entry reads cell=symbol: "3=22" means that cell 3 now shows symbol 22. Calling
    // this replaces the spy's earlier handler.
    void watch() {
        spy().onMessage = [this](const Envelope& msg) {
            if (const auto* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL)) {
                changes.push_back(concat(change->index, "=", change->symbol));
                // The little slot that ends is the last one on the screen, still showing what it added.
                captions.push_back(concat(textOf("mcText0"), " ", textOf("mcText1")));
            }
            return 0;
        };
    }
    std::vector<std::string> changes;
    std::vector<std::string> captions;
};

TEST_F(MiniReelSpinsTest, ScattersTurnIntoLittleSlotsThatAddTheirSpinsToTheRun) {
    start(SOLVENNA);
    watch();
    // Two on reel 1, where the upper one counts; the 16 on reel 4 counts since reel 1 has one.
    scriptSpin({.cells = {{3, 14}, {5, 15}, {12, 16}}, .bonusId = OWN_FREE_SPINS, .bonusRows = {}, .granted = 18});
    // In the run a little slot adds five, which the run announces.
    scriptStep({.cells = {{4, 15}}, .granted = 5});
    // The 18 spins granted at first and the five won in the run make 23 steps: one is scripted
    // above and 22 here.
    for (int step = 1; step < 23; ++step)
        scriptStep();
    spin();
    waitFor([this] { return isVisible("txtCount"); }, "the pop-up", 30s);
    EXPECT_THAT(changes, ElementsAre("3=22", "12=24"));
    EXPECT_EQ(captions.back(), "+10 Spins");
    // The pop-up shows what the little slots added and not the whole grant: 18 granted gives 13
    // here, and 15 granted gives 10 in a later test.
    EXPECT_EQ(textOf("txtCount"), "13");
    // The pop-up stays until the player starts the first free spin.
    runFor(2s);
    EXPECT_TRUE(isVisible("txtCount"));
    startSpin();
    EXPECT_FALSE(isVisible("txtCount"));
    finishFreeSpins();
    expectSettled();
    EXPECT_THAT(changes, ElementsAre("3=22", "12=24", "4=23"));
    EXPECT_EQ(stepsSent().size(), 23u);
}

TEST_F(MiniReelSpinsTest, AReopenedRunCountsEveryScatterOnTheReelsAgain) {
    // Awarded and not yet begun, with 14 and 16 on the reels, on any reel.
    patchReply("bets", R"({"wheels": [5, 6, 7, 8, 9, 10, 7, 5, 6, 10, 8, 14, 6, 7, 16],
        "bonus": {"hash": 3, "guid": "restored", "version": 1, "lines": 20, "restore": {"counter": 18, "summ": 0}}})"_value);
    start(SOLVENNA);
    for (int step = 0; step < 18; ++step)
        scriptStep();
    waitFor([this] { return isVisible("txtCount"); }, "the pop-up", 30s);
    EXPECT_EQ(textOf("txtCount"), "13");
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 18);
}

TEST_F(MiniReelSpinsTest, WithoutTheLittleSlotsArtTheScattersStillCount) {
    removeAsset("AnimationSymbolFS");
    start(SOLVENNA);
    scriptSpin({.cells = {{0, 16}}, .bonusId = OWN_FREE_SPINS, .bonusRows = {}, .granted = 15});
    spin();
    waitFor([this] { return isVisible("txtCount"); }, "the pop-up", 30s);
    EXPECT_EQ(textOf("txtCount"), "10");
}

TEST_F(MiniReelSpinsTest, TheAmbientLoopFollowsOnlyAStartSoundThatPlays) {
    for (const bool hasStart : {true, false}) {
        SCOPED_TRACE(hasStart);
        // The list is emptied for each pass, since a loop sound left over from the first pass
        // would spoil the count of 0 expected in the second.
        playedSounds.clear();
        start(hasStart ? SOLVENNA : "test/solvenna-nostart/config");
        scriptSpin({.cells = {{0, 16}}, .bonusId = OWN_FREE_SPINS, .bonusRows = {}, .granted = 15});
        spin();
        waitFor([this] { return isVisible("txtCount"); }, "the pop-up", 30s);
        runFor(2s);
        EXPECT_EQ(std::ranges::count(playedSounds, "LoopAmbient"), hasStart ? 1 : 0);
        unload();
    }
}

TEST_F(MiniReelSpinsTest, ScattersOnlyOnTheLaterReelsShowNothing) {
    start(SOLVENNA);
    watch();
    // Cells 9 and 13 lie on reels 3 and 4, and reel 1 has no scatter to make them count.
    scriptSpin({.cells = {{9, 16}, {13, 15}}});
    spin();
    runUntilIdle();
    expectSettled();
    EXPECT_TRUE(changes.empty());
}

TEST_F(MiniReelSpinsTest, TheGameGivenBackWhileALittleSlotTurnsInTheRunWaitsForIt) {
    start(SOLVENNA);
    watch();
    scriptSpin({.bonusId = OWN_FREE_SPINS, .bonusRows = {}, .granted = 5});
    scriptStep({.cells = {{4, 15}}, .granted = 5});
    for (int step = 1; step < 10; ++step)
        scriptStep();
    spin();
    waitFor([this] { return isVisible("txtCount"); }, "the pop-up", 30s);
    startSpin();
    waitFor(MessagesVO::LAST_REEL_STOPED, 30s);
    // The unlock has to arrive after the last reel has stopped but before the symbol changes, or
    // the test would not hit the moment it is about.
    ASSERT_TRUE(changes.empty());
    // The lobby gives the game back as a window closes.
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
    EXPECT_THAT(stepsSent(), ElementsAre(1));
    finishFreeSpins();
    expectSettled();
    EXPECT_THAT(changes, ElementsAre("4=23"));
    EXPECT_EQ(stepsSent().size(), 10u);
}

// Symbols 1 and 13 share type 0, while 16 has type 3, whose first outcome adds ten spins and
// leaves symbol 24. That is the "12=24" and "+10 Spins" of the first test.
TEST_F(MiniReelSpinsTest, OutcomesByKind) {
    EXPECT_EQ(MiniReels::scatterTypeOf(1), 0);
    EXPECT_EQ(MiniReels::scatterTypeOf(13), 0);
    EXPECT_EQ(MiniReels::scatterTypeOf(16), 3);
    EXPECT_FALSE(MiniReels::scatterTypeOf(2));
    EXPECT_FALSE(MiniReels::scatterTypeOf(40));
    EXPECT_EQ(MiniReels::outcomesOf(0).size(), 3u);
    EXPECT_EQ(MiniReels::outcomesOf(3).front().count, 10);
    EXPECT_EQ(MiniReels::outcomesOf(3).front().symbol, 24);
}

} // namespace
} // namespace solvenna::test
