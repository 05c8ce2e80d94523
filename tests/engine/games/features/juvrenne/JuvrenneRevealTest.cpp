#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/SymbolReveal.h"
#include "engine/games/features/juvrenne/JuvrenneAdditionalSpinsFeature.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "probe/StageQuery.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using FreeSpins = CExtraFreeRotationMessages;

/// Mystery symbols 12 to 20, extra scatters 21 to 23, and Wendrophe's reveal beside Juvrenne's.
constexpr const char* JUVRENNE = "test/juvrenne/config";

class JuvrenneRevealTest : public BonusTest {
protected:
    void watch() {
        spy().onMessage = [this](const Envelope& msg) {
            // What the free-spin mode sends on its own before the step's reply is not the feature's.
            if (msg.is(MessagesVO::GOT_SPIN))
                events.clear();
            if (const auto* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL))
                events.push_back(concat(change->index, "=", change->symbol));
            if (msg.isAnyOf(FreeSpins::SET_FREE_SPIN_COUNT, FreeSpins::UNPAUSE, FreeSpins::READY_TO_SPIN,
                            CWinAnimationMessages::DESTROY))
                events.push_back(std::string(msg.name()));
            return 0;
        };
    }
    int shownClips(std::string_view name) { return static_cast<int>(sim::findVisible(sim().stage(), name).size()); }

    /// The free-spin mode's own READY_TO_SPIN, which it sends whenever it may go on, is left out.
    std::vector<std::string> feature() const {
        std::vector<std::string> sent;
        for (const std::string& event : events)
            if (event != "READY_TO_SPIN" || (!sent.empty() && sent.back() == "UNPAUSE"))
                sent.push_back(event);
        return sent;
    }

    std::vector<std::string> events;
};

TEST_F(JuvrenneRevealTest, RevealsMysterySymbolsEachUnderItsOwnClipBeforeTheWinsShow) {
    removeAsset("WendropheFeature");
    start(JUVRENNE);
    watch();
    // 11 is plain, and an extra scatter outside free spins is left alone.
    scriptSpin({.cells = {{0, 13}, {1, 11}, {4, 20}, {7, 21}, {9, 12}}, .win = 10});
    startSpin();
    waitFor([this] { return events.size() >= 3; }, "the reveal", 10s);
    EXPECT_THAT(events, ElementsAre("0=4", "4=11", "9=1"));
    // One clip for each cell, all at once.
    EXPECT_EQ(shownClips("FeatureSymbol"), 3);
    EXPECT_EQ(std::ranges::count(playedSounds, "featureAnim"), 1);
    EXPECT_EQ(slotServer().GetWheel()[0], 4);
    EXPECT_EQ(slotServer().GetWheel()[7], 21);
    runUntilIdle();
    expectSettled();
}

TEST_F(JuvrenneRevealTest, AWinningRevealLeavesTheEndOfAFreeSpinToTheWinDisplay) {
    // The messages with which the reveal's end lets the spin go on, up to the word that it is over. The win
    // controller's own END_SLOTS at the last reel comes before them.
    const auto endOfReveal = [this](bool inFreeSpins) {
        std::vector<std::string> sent;
        spy().onMessage = [&sent](const Envelope& msg) {
            if (msg.is(CWinAnimationMessages::START_INIT))
                sent.clear();
            if (msg.isAnyOf(CWinAnimationMessages::START_INIT, MessagesVO::END_SLOTS, SymbolReveal::ENDED))
                sent.push_back(std::string(msg.name()));
            return 0;
        };
        if (inFreeSpins) {
            scriptSpin({.bonusId = FREE_SPINS, .granted = 1});
            scriptStep({.cells = {{0, 13}}, .win = 10});
            beginFreeSpins();
        } else {
            scriptSpin({.cells = {{0, 13}}, .win = 10});
            startSpin();
        }
        waitFor(SymbolReveal::ENDED, 30s);
        spy().onMessage = {};
        return sent;
    };
    removeAsset("WendropheFeature");
    start(JUVRENNE);
    EXPECT_THAT(endOfReveal(false), ElementsAre("START_INIT", "END_SLOTS", "ENDED"));
    runUntilIdle();
    EXPECT_THAT(endOfReveal(true), ElementsAre("START_INIT", "ENDED"));
    finishFreeSpins();
    expectSettled();
}

TEST_F(JuvrenneRevealTest, ExtraScattersAddTheirSpinsToTheRunBeforeItGoesOn) {
    removeAsset("WendropheFeature");
    start(JUVRENNE);
    scriptSpin({.bonusId = FREE_SPINS, .granted = 2});
    // A spin without a win that also reveals, and one with a win, whose lines are cleared first.
    scriptStep({.cells = {{0, 21}, {5, 23}, {9, 14}}, .granted = 4});
    scriptStep({.cells = {{3, 22}}, .win = 20, .granted = 2});
    // Two spins, four and two more.
    for (int step = 0; step < 6; ++step)
        scriptStep();
    beginFreeSpins();
    watch();
    const auto countsEnded = [this] {
        return std::ranges::count(events, "SET_FREE_SPIN_COUNT") > 0 && events.back() == "READY_TO_SPIN";
    };
    waitFor(countsEnded, "the first extra spins", 30s);
    // The reveal's end lets the run go on, and the counts, shown at once, hold it again until they have landed.
    EXPECT_THAT(feature(),
                ElementsAre("9=5", "UNPAUSE", "0=24", "5=26", "SET_FREE_SPIN_COUNT", "UNPAUSE", "READY_TO_SPIN"));
    events.clear();
    waitFor(countsEnded, "the second extra spins", 30s);
    EXPECT_THAT(feature(), ElementsAre("DESTROY", "3=25", "SET_FREE_SPIN_COUNT", "UNPAUSE", "READY_TO_SPIN"));
    EXPECT_EQ(JuvrenneAdditionalSpinsFeature::spinsOf(23), 3);
    finishFreeSpins();
    expectSettled();
    EXPECT_EQ(stepsSent().size(), 8u);
}

TEST_F(JuvrenneRevealTest, WithoutTheArtOfTheCountsTheRunGoesOn) {
    removeAsset("WendropheFeature");
    removeAsset("FeatureSymbolAdditionalSpins");
    removeAsset("FeatureAdditionalSpinsAnimation");
    start(JUVRENNE);
    scriptSpin({.bonusId = FREE_SPINS, .granted = 1});
    scriptStep({.cells = {{0, 21}}, .granted = 1});
    scriptStep();
    beginFreeSpins();
    finishFreeSpins();
    expectSettled();
    EXPECT_EQ(stepsSent().size(), 2u);
}

TEST_F(JuvrenneRevealTest, WendropheRevealsOnlyInTheFreeSpinsOfItsBonus) {
    removeAsset("JuvrenneFeature");
    removeAsset("JuvrenneAdditionalSpinsFeature");
    start(JUVRENNE);
    watch();
    scriptSpin({.cells = {{0, 15}}});
    spin();
    runUntilIdle();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(slotServer().GetWheel()[0], 15);

    scriptSpin({.bonusId = 3, .granted = 1});
    // 27 has no entry in the table, and stays.
    scriptStep({.cells = {{0, 15}, {4, 26}, {8, 27}}});
    beginFreeSpins();
    waitFor(SymbolReveal::ENDED, 30s);
    EXPECT_THAT(std::vector(events.begin(), events.begin() + 2), ElementsAre("0=1", "4=12"));
    finishFreeSpins();
    expectSettled();
    EXPECT_EQ(slotServer().GetWheel()[8], 27);
}

TEST_F(JuvrenneRevealTest, TheGameGivenBackDuringARevealOrItsCountsInFreeSpinsWaitsForThem) {
    removeAsset("WendropheFeature");
    start(JUVRENNE);
    scriptSpin({.bonusId = FREE_SPINS, .granted = 2});
    scriptStep({.cells = {{0, 13}, {4, 20}}});
    // A reveal, and then the counts of an extra scatter.
    scriptStep({.cells = {{0, 13}, {5, 21}}, .granted = 1});
    scriptStep();
    beginFreeSpins();
    waitFor([this] { return shownClips("FeatureSymbol") > 0; }, "the reveal", 20s);
    // The lobby gives the game back as a window closes.
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
    EXPECT_THAT(stepsSent(), ElementsAre(1));

    waitFor([this] { return stepsSent().size() == 2; }, "the second free spin", 20s);
    waitFor(SymbolReveal::ENDED, 20s);
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2));
    finishFreeSpins();
    expectSettled();
    EXPECT_EQ(stepsSent().size(), 3u);
}

} // namespace
} // namespace solvenna::test
