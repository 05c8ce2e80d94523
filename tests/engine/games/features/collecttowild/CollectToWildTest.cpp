/*
 * Plays free spins in which collected feature symbols raise a count, and the counts 3, 7 and 12
 * each turn one more figure wild. Replies are scripted with the cells and the running count, and
 * then the order of symbol changes, strip swaps and sounds is compared with what the count should
 * cause. Recording begins after beginFreeSpins(), so that the base spin leaves nothing in the
 * list. Further tests open the game inside a run, where the figures must be wild from the count
 * alone, and interrupt or shorten the show.
 */
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/collecttowild/CollectToWildFeatures.h"
#include "engine/slot/controller/SlotHudController.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Feature symbol 17, spent 18, wild figures 14 to 16: "test/pillowick/config".
constexpr const char* PILLOWICK = "test/pillowick/config";

class CollectToWildTest : public BonusTest {
protected:
    // Records single cells as "cell=symbol" and swaps on the reel strips as "strips from>to", in
    // one list, so that their order to each other can be checked. The handler returns 0 to leave
    // the answer to a message unchanged.
    void watch() {
        spy().onMessage = [this](const Envelope& msg) {
            if (const auto* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL))
                events.push_back(concat(change->index, "=", change->symbol));
            if (const auto* swap = msg.as(SlotMoverMessages::CHANGE_REEL_SYMBOLS))
                events.push_back(concat("strips ", swap->from, ">", swap->to));
            return 0;
        };
    }
    // The count is the total after the step, not the number of new symbols: two symbols and then
    // five more are given as 2 and 7.
    static ScriptedSpin counting(std::map<int, int> cells, int count) {
        return {.cells = std::move(cells), .extra = Value::object({{"feature", count}})};
    }
    int timesPlayed(std::string_view sound) { return static_cast<int>(std::ranges::count(playedSounds, sound)); }

    std::vector<std::string> events;
};

TEST_F(CollectToWildTest, FeatureSymbolsFillThePanelAndEachKeyCountMakesItsOwnFigureWild) {
    start(PILLOWICK);
    scriptSpin({.bonusId = FREE_SPINS, .granted = 3});
    scriptStep(counting({{0, 17}, {4, 17}}, 2));
    // From 2 to 7 at once: figures 3 and 4 both turn wild on the strips, and the cells that show 15 turn on the screen.
    scriptStep(counting({{1, 17}, {3, 17}, {6, 17}, {10, 17}, {13, 17}, {2, 15}, {8, 15}}, 7));
    scriptStep(counting({{5, 9}}, 7));
    beginFreeSpins();
    watch();
    finishFreeSpins();
    expectSettled();
    // The third symbol of the run, in cell 1, brings the count to 2 + 1 = 3, so the first swap
    // comes before the rest of that step's symbols. The second waits for the seventh, in cell 13,
    // and the cells on the screen follow the strips.
    EXPECT_THAT(events, ElementsAre("0=18", "4=18", "1=18", "strips 3>14", "3=18", "6=18", "10=18", "13=18",
                                    "strips 4>15", "2=15", "8=15"));
    EXPECT_EQ(timesPlayed("featureCollectPillowick"), 7);
    // Of the seven counts, 3 and 7 complete a level and have their own sound; 1, 2, 4, 5 and 6
    // share this one.
    EXPECT_EQ(timesPlayed("featurePlusOne"), 5);
    EXPECT_EQ(timesPlayed("featurePlusOnePillowick"), 2);
    EXPECT_EQ(timesPlayed("featurePillowickToWild"), 2);
    EXPECT_EQ(stepsSent().size(), 3u);
}

TEST_F(CollectToWildTest, ThePanelsModuleGoesDirectlyBelowTheHud) {
    start(PILLOWICK);
    const Container& modules = *theEngine().ModuleManager();
    scriptSpin({.bonusId = FREE_SPINS, .granted = 1});
    scriptStep(counting({}, 0));
    beginFreeSpins();
    // Looked up only after the free spins have begun, and compared by neighbouring places so that
    // modules elsewhere in the list do not matter.
    EXPECT_EQ(modules.indexOf(*findModule<FreespinsPillowickFeature>()) + 1, modules.indexOf(slot().hudController()));
    finishFreeSpins();
    expectSettled();
}

TEST_F(CollectToWildTest, AReconnectInsideTheRunMakesTheCountsFiguresWildAgain) {
    // The run's third step is next, with eight symbols collected.
    patchReply("bets", R"({"feature": 8, "wheels": [3, 4, 5, 8, 9, 10, 7, 5, 6, 10, 8, 9, 6, 7, 4],
        "bonus": {"hash": 2, "guid": "restored", "version": 3, "lines": 20,
                  "restore": {"all": 4, "counter": 1, "summ": 0}}})"_value);
    start(PILLOWICK);
    // Eight symbols are past 3 and 7 but short of 12: figure 3 shows as 14 and figure 4 as 15, in
    // cell 14 too, while figure 5 stays as it is.
    EXPECT_EQ(shownSymbols()[0], 14);
    EXPECT_EQ(shownSymbols()[1], 15);
    EXPECT_EQ(shownSymbols()[14], 15);
    EXPECT_EQ(shownSymbols()[2], 5);
    scriptStep(counting({}, 8));
    press("btnContinue");
    EXPECT_EQ(asset("FreespinsPillowickFeature").currentLabel(), "pillowick8");
    finishFreeSpins();
    expectSettled();
}

TEST_F(CollectToWildTest, AReconnectPastTheLastPlaceShowsAFullPanel) {
    patchReply("bets", R"({"feature": 14, "wheels": [3, 4, 5, 8, 9, 10, 7, 5, 6, 10, 8, 9, 6, 7, 4],
        "bonus": {"hash": 2, "guid": "restored", "version": 3, "lines": 20,
                  "restore": {"all": 4, "counter": 1, "summ": 0}}})"_value);
    start(PILLOWICK);
    EXPECT_EQ(shownSymbols()[2], 16);
    // Another symbol is collected beyond the twelfth. The label must stay at the last place, 12,
    // though the count goes to 15.
    scriptStep(counting({{2, 17}}, 15));
    press("btnContinue");
    EXPECT_EQ(asset("FreespinsPillowickFeature").currentLabel(), "pillowick12");
    finishFreeSpins();
    expectSettled();
}

TEST_F(CollectToWildTest, ANewBalanceFromTheLobbyWhilePillowsAreCollectedWaitsForTheShow) {
    start(PILLOWICK);
    scriptSpin({.bonusId = FREE_SPINS, .granted = 2});
    scriptStep(counting({{0, 17}, {4, 17}, {9, 17}}, 3));
    scriptStep(counting({}, 3));
    beginFreeSpins();
    watch();
    waitFor([&] { return std::ranges::count(events, "0=18") > 0; }, "the first pillow's collect");
    // The lobby's account came back, as after a purchase, and the HUD asks for the next free spin.
    send(MessagesVO::FROM_CLIENT_BALANCE_UPDATE, balance());
    // The HUD's request must not send the second step while the collecting runs; the step goes out
    // after the show.
    EXPECT_THAT(stepsSent(), ElementsAre(1));
    finishFreeSpins();
    expectSettled();
    EXPECT_THAT(events, ElementsAre("0=18", "4=18", "9=18", "strips 3>14"));
    EXPECT_EQ(stepsSent().size(), 2u);
}

TEST_F(CollectToWildTest, LevelsByCount) {
    // Each level is tried at its first count and at the last one before the next: 3 and 6, 7 and
    // 11, then 12 and far above it.
    const std::pair<int, int> cases[] = {{0, 0}, {2, 0}, {3, 1}, {6, 1}, {7, 2}, {11, 2}, {12, 3}, {20, 3}};
    for (const auto& [count, level] : cases)
        EXPECT_EQ(CollectToWildFeature::levelOf(count), level) << count;
}

TEST_F(CollectToWildTest, GiftSpinsWithoutAPanelCountAndGoOn) {
    start(PILLOWICK);
    scriptSpin({.bonusId = 10, .granted = 2});
    scriptStep(counting({{0, 17}, {7, 17}}, 2));
    scriptStep(counting({}, 2));
    beginFreeSpins();
    watch();
    // The count goes on at once, and the next symbol's collect clip plays in its cell.
    waitFor([&] { return std::ranges::count(events, "7=18") > 0; }, "the second symbol's collect");
    // A clip with a parent has been put on display, so the symbol is collected visibly even
    // without a panel to fly to.
    EXPECT_NE(asset("CollectPillowick").parent(), nullptr);
    finishFreeSpins();
    expectSettled();
    EXPECT_FALSE(isVisible("pillowPanel"));
    EXPECT_THAT(events, ElementsAre("0=18", "7=18"));
    EXPECT_EQ(stepsSent().size(), 2u);
}

} // namespace
} // namespace solvenna::test
