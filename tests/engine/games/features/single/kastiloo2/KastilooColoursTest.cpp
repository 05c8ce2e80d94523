/*
 * Drives the free spins in which a feature symbol turns a whole reel to one symbol, and compares
 * the symbol changes sent to the reels with expected lists. Cells are numbered down each reel in
 * threes, so cell 11 is the bottom row of the fourth reel. enterRun() attaches the spy after
 * start() and stops at the intro, so a test can queue its steps before it presses ButtonStart and
 * the run spins. The spy fills a shared list, which takeChanges() hands over and empties between
 * checks.
 */
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* TURNS = "test/turns/config";

class KastilooColoursTest : public BonusTest {
protected:
    KastilooColoursTest() {
        addAsset("KastilooWild2Feature");
        addSounds({"addFlash", "featureAnim", "featureAnimAdditional"});
    }

    void watchReels() {
        spy().onMessage = [this](const Envelope& msg) {
            // One entry reads cell=symbol, so cell 4 turned to symbol 13 becomes "4=13". Order of
            // arrival is kept, and the checks depend on it.
            if (const auto* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL))
                changes.push_back(concat(change->index, "=", change->symbol));
            showsMoreSpins += msg.is(CExtraFreeRotationMessages::MANUAL_SHOW_MORE_SPINS);
            return 0;
        };
    }

    void enterRun(int spins) {
        start(TURNS);
        watchReels();
        // The first scatter of the second, third and fourth reels.
        scriptSpin({.cells = {{4, 2}, {5, 2}, {6, 2}, {11, 2}}, .bonusId = FREE_SPINS, .granted = spins});
        spin();
        waitFor(MessagesVO::START_FREE_ROTAION, 20s);
        // The extra second lets the intro's changes arrive before the caller takes them.
        runFor(1s);
    }

    std::vector<std::string> takeChanges() { return std::exchange(changes, {}); }

    std::vector<std::string> changes;
    int showsMoreSpins = 0;
};

TEST_F(KastilooColoursTest, TheIntroColoursAScatterOfEachReelAndEachColourSymbolThenItsWholeReel) {
    enterRun(3);
    // Cell 5 holds a scatter too, but it shares the second reel with cell 4, so three changes come
    // and not four.
    EXPECT_THAT(takeChanges(), ElementsAre("4=13", "6=14", "11=15"));
    EXPECT_TRUE(isVisible("colourBackground"));

    // Rows 0 and 2 of the last reel, the lower played after the upper; a symbol whose reel would be past the last is
    // left alone.
    scriptStep({.cells = {{12, 13}, {14, 15}}, .win = 10});
    // Symbol 17 is 4 past 13, which counted from the second reel would be a sixth reel; the list
    // must still be empty after this step.
    scriptStep({.cells = {{13, 17}}});
    scriptStep();
    press("ButtonStart");
    waitFor([this] { return changes.size() == 6; }, "the two reels", 20s);
    EXPECT_THAT(takeChanges(), ElementsAre("3=13", "4=13", "5=13", "9=15", "10=15", "11=15"));
    EXPECT_EQ(std::ranges::count(playedSounds, "featureAnim"), 2);
    EXPECT_EQ(std::ranges::count(playedSounds, "featureAnimAdditional"), 2);

    waitFor([this] { return CExtraFreeRotationMessages::state().Count == 3; }, "the last free spin", 60s);
    runFor(3s);
    EXPECT_THAT(changes, IsEmpty());
    finishFreeSpins();
    expectSettled();
    EXPECT_FALSE(isVisible("colourBackground"));
    EXPECT_GE(showsMoreSpins, 3);
}

TEST_F(KastilooColoursTest, AColourWithoutItsClipTurnsItsReelAtOnceAndSaysSo) {
    removeAsset("mcFeatureSymbol_11");
    enterRun(1);
    takeChanges();
    scriptStep({.cells = {{13, 14}}});
    press("ButtonStart");
    waitFor([this] { return changes.size() == 3; }, "the third reel", 20s);
    EXPECT_THAT(takeChanges(), ElementsAre("6=14", "7=14", "8=14"));
    EXPECT_TRUE(hasLogged("not waiting for the missing asset mcFeatureSymbol_11"));
    finishFreeSpins();
    expectSettled();
}

// The colour is what the symbol counts past the first feature symbol, in rounds of 13.
TEST_F(KastilooColoursTest, AnyFeatureSymbolTurnsTheReelAfterItsColour) {
    // 16 - 13 = 3 leads from the second reel to the fifth, cells 12 to 14. 26 - 13 = 13 wraps
    // round to 0 and gives the second reel, cells 3 to 5.
    const std::pair<int, std::vector<std::string>> cases[] = {{16, {"12=16", "13=16", "14=16"}},
                                                              {26, {"3=13", "4=13", "5=13"}}};
    for (const auto& [symbol, turned] : cases) {
        SCOPED_TRACE(symbol);
        enterRun(1);
        takeChanges();
        scriptStep({.cells = {{13, symbol}}});
        press("ButtonStart");
        // A fixed time, unlike a wait for three changes, also lets a surplus change reach the
        // comparison.
        runFor(8s);
        EXPECT_EQ(takeChanges(), turned);
        finishFreeSpins();
        expectSettled();
    }
}

TEST_F(KastilooColoursTest, WithoutAnIntroTheRunStartsAtOnceAndOtherSpinsAreLeftAlone) {
    removeAsset("mcFeatureIntroAnimation");
    start(TURNS);
    watchReels();
    // Symbol 13 lands on the last reel in an ordinary spin, where it must turn nothing.
    scriptSpin({.cells = {{12, 13}}});
    spin();
    runFor(2s);
    EXPECT_THAT(changes, IsEmpty());
    scriptSpin({.cells = {{4, 2}}, .bonusId = FREE_SPINS, .granted = 1});
    scriptStep();
    spin();
    press("ButtonStart");
    finishFreeSpins();
    expectSettled();
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_TRUE(hasLogged("not waiting for the missing asset mcFeatureIntroAnimation"));
}

TEST_F(KastilooColoursTest, TheGameGivenBackWhileAReelTurnsWaitsForTheOthers) {
    enterRun(2);
    takeChanges();
    scriptStep({.cells = {{12, 13}, {13, 14}, {14, 15}}});
    scriptStep();
    press("ButtonStart");
    waitFor([this] { return std::ranges::count(playedSounds, "featureAnim") == 1; }, "the first reel's clip", 20s);
    // The lobby gives the game back as a window closes.
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
    // Two of the three reels have still to turn here. A run that took the unlock as leave to spin
    // would have sent step 2 already.
    EXPECT_THAT(stepsSent(), ElementsAre(1));
    waitFor([this] { return changes.size() == 9; }, "the three reels", 20s);
    finishFreeSpins();
    expectSettled();
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2));
}

} // namespace
} // namespace solvenna::test
