// The three-chest meters in the real slot, with the least art that each needs.
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/PanelFeature.h"
#include "engine/games/features/collect/chests/ChestCounters.h"
#include "engine/games/features/collect/chests/CollectDaysFeature.h"
#include "engine/games/features/collect/chests/CollectWezzlinFeature.h"
#include "engine/games/features/collect/chests/PerBetStore.h"
#include "engine/games/features/collect/chests/ThreeChestMeters.h"
#include "engine/games/features/collect/chests/blenhook/BlenhookFeature.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/vo/GameParams.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "support/engine/FeatureTest.h"

#include <algorithm>
#include <tuple>

namespace solvenna::test {
namespace {

using namespace engine;

/// The art of a meter with its three chests, the counters' copies and bars where asked.
std::string chestArt(const ChestRules& rules, bool copies = false) {
    // The result is one JSON object whose children are built up chest by chest. A clip's name
    // comes from the rules, so the meter finds the same names in this art as in its own tables.
    std::string art = R"({"children": [)";
    for (std::size_t chest = 0; chest < 3; ++chest) {
        art += concat(R"({"name": ")", rules.chestClips[chest], R"(", "frames": 8},)");
        art += concat(R"({"name": ")", rules.counters[chest], R"(", "text": ""},)");
        // A copy has its counter's name with "High" at the end, so a counter txtCounterGreen gets
        // txtCounterGreenHigh beside it.
        if (copies)
            art += concat(R"({"name": ")", rules.counters[chest], R"(High", "text": ""},)");
        // Bars are numbered from 1 while chests are numbered from 0, so barMc1 belongs to chest 0.
        // The width of 100 and the x of 10 matter: the Festerlyn test works out the bar's place
        // from both.
        art += concat(R"({"name": "barMc)", chest + 1, R"(", "rect": [0, 0, 100, 8], "fill": "#fff", "x": 10},)");
    }
    // Every entry above ends with a comma. The empty object takes the place after the last one,
    // which keeps the array valid JSON.
    return art + "{}]}";
}

// One art serves both pop-ups: the text that takes the number of spins, and a filled rectangle
// that gives the pop-up something to draw.
constexpr const char* POPUP = R"([{"name": "TxtWinBonusGame", "text": ""},
    {"name": "featureCollect", "rect": [0, 0, 60, 30], "fill": "#fff"}])";

// Puts a meter's string or list under the key "feature", the form used both for the bets reply and
// for the extra part of a spin or step.
Value feature(const Value& data) {
    return Value::object({{"feature", data}});
}

class ChestMetersTest : public FeatureTest {
protected:
    enum Device { Phone, Desktop };

    /// Ostrival with the meter, whose bonuses 3 to 6 are free spins too.
    void open(std::string_view name, const ChestRules& rules, const Value& bets, Device device = Phone) {
        // Both pop-ups get art, since the bonus decides which one opens: the scatter bonuses use
        // popupCollect and a full chest uses popupCollectAlt.
        addAsset("popupCollect", POPUP);
        addAsset("popupCollectAlt", POPUP);
        // Only the address is kept, so the rules must outlive the test, as the static RULES tables
        // do. counter() and chest() look their names up through it and can't be used before this
        // open().
        rules_ = &rules;
        openWith(rules.clipName, chestArt(rules, rules.design == ChestRules::Design::Flashes), bets, device);
        meter_ = std::string(name);
    }

    // Everything the game reads at its start, which is the art, the game's configuration and the
    // bets reply, has to be in place before the call to start() at the end.
    void openWith(std::string_view clipName, const std::string& art, const Value& bets, Device device = Phone) {
        if (device == Phone) {
            addAsset(std::string(clipName), art);
        } else {
            // On this device the art is not an asset of its own. It is written into the exports of
            // the movie file, just after the opening brace, which is why the comma follows the new
            // entry instead of leading it.
            const std::string path = "test/desktop/game.movie";
            const std::string_view exports = R"("exports":{)";
            std::string movie = fileContent(path).value();
            addFile(path, movie.insert(movie.find(exports) + exports.size(), concat("\"", clipName, "\":", art, ",")));
        }
        editGame([](const Xml& game) {
            for (const char* id : {"3", "4", "5", "6"}) {
                const Xml entry = game["bonus_games"].append("game");
                entry.setAttribute("id", id);
                entry.setAttribute("type", "freeSpin");
            }
        });
        patchReply("bets", bets);
        start(device == Phone ? OSTRIVAL : DESKTOP);
    }

    // The module is dereferenced unchecked, so this holds only while the meter is loaded. The art
    // is the meter's first child.
    ChestMeter& meter() { return *findModule<ChestMeter>(); }
    Clip& art() { return meter().childAt<Clip>(0); }
    // Reads what the player sees, such as "3/5", and not the counters behind it. The derived
    // fixtures that open their meter through openWith() leave rules_ null and must use their own
    // accessors.
    std::string counter(int chest) { return art().child<TextField>(rules_->counters.at(chest)).text(); }
    std::vector<std::string> counters() { return {counter(0), counter(1), counter(2)}; }
    Clip& chest(int index) { return art().child<Clip>(rules_->chestClips.at(index)); }
    // The string now held by the slot server interface. Comparing it with counters() shows whether
    // a meter wrote its lowered chests back or left the server's string alone.
    static std::string stored() { return slotServer().GetFeatureData().text(); }
    // Three numbers of spins, for a scatter on three, four and five reels. A chest bonus puts the
    // same number in all three places.
    static std::vector<int> counts() { return gameParams().FreeSpinCount; }
    std::string popupNumber(const char* popup = "popupCollect") { return fieldText(popup, "TxtWinBonusGame"); }
    // Counts from the start of the spy, so a test takes the value before a spin and compares the
    // difference.
    int signals() { return spy().count(FeaturePanelMessages::SHOW_ACTION); }

    /// A spin that wins the free spins of `bonusId`, with the scatter symbol on the cells given.
    void win(int bonusId, const char* text, std::map<int, int> cells = {}) {
        // Returns as soon as the free spins are announced. At that moment the counts are set and
        // the pop-up is open, but the run has not begun; finishRun() takes it from there.
        scriptSpin({.cells = std::move(cells), .bonusId = bonusId, .granted = 1, .extra = feature(text)});
        spin();
        waitFor(CExtraFreeRotationMessages::INITIATED);
    }

    void finishRun() {
        // The reply to the step is scripted before the button is pressed, since the press is what
        // starts the run.
        scriptStep();
        press("btnStart");
        finishFreeSpins();
        runUntilIdle();
    }

    /// A bets reply that finds the player at the second of two free spins, the chests of the run kept with it.
    static Value resumed(int bonusId, const char* kept) {
        // The outer string has 1 in the first chest and differs from the usual `kept` string, so a
        // test can tell which of the two the meter took. One of the two spins is already counted
        // as played.
        Value bets = R"({"feature": "1;5;0;15;0;15", "bonus": {"guid": "g", "version": 2, "lines": 20,
                         "restore": {"all": 2, "counter": 1, "summ": 0, "gamewin": 0}}})"_value;
        // The bonus id travels as the hash of the bonus, and the kept chests lie inside its
        // restore record.
        bets["bonus"].set("hash", bonusId);
        bets["bonus"]["restore"].set("feature", kept);
        return bets;
    }

    std::string meter_;
    const ChestRules* rules_ = nullptr;
};

// The string holds pairs of count and size. In the first one "x" reads as 0 and the seventh item
// is ignored. Lowering takes a chest's size off its count once: 5 of 5 leaves 0, 12 of 10 leaves
// 2, and 0 of 15 stays as it is.
TEST(ChestCountersTest, ReadsPairsAndLowersOnlyTheFullChests) {
    ChestCounters chests;
    EXPECT_TRUE(chests.read("5;5;12;10;x;15;99"));
    EXPECT_EQ(chests.text(2), "0/15");
    EXPECT_EQ(chests.firstFull(), 0);
    EXPECT_EQ(chests.fields(true), "0;5;2;10;0;15");
    EXPECT_EQ(chests.fields(false, true), "5;5;12;10;0;15;");
    // Chests 0 and 1 both rose from 0, and the later one is reported. Reading the same figures
    // again returns false, because nothing changed.
    EXPECT_EQ(chests.lastRisen(), 1);
    EXPECT_FALSE(chests.read("5;5;12;10;0;15"));

    // With RisesOnly the fall from 8 to 2 is dropped, while 8 to 9 is taken. The second string's
    // sizes of 30 are not taken, even for the chest that rises, so it reads 9/20.
    ChestCounters rising;
    rising.read("8;20;8;20;8;20", ChestCounters::Take::RisesOnly);
    rising.read("2;30;9;30;8;30", ChestCounters::Take::RisesOnly);
    EXPECT_EQ(rising.text(0), "8/20");
    EXPECT_EQ(rising.text(1), "9/20");
    EXPECT_TRUE(rising.rose(1));
    EXPECT_FALSE(rising.rose(0));
    EXPECT_EQ(ChestCounters().fields(false), "0;15;0;15;0;15");
    // The cells run reel by reel, three to a reel. Symbol 1 is on cells 0, 6, 7 and 14, which are
    // reels 0, 2, 2 and 4; a reel counts once, so the answer is 3.
    EXPECT_EQ(reelsShowing({1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1}, 1, 3), 3);
}

// A key is the bet in hundredths. In floating point 0.57 * 100 comes out just below 57, so cutting
// off the fraction would give 56 and miss the record.
TEST(PerBetStoreTest, KeysRoundTheBetAndListsGoRecordByRecord) {
    EXPECT_EQ(PerBetStore::keyOf(0.57), 57);
    EXPECT_EQ(PerBetStore::keyOf(1), 100);
    PerBetStore store;
    store.store(R"([{"bet": 100, "items": "3;5;2;10;7;15"}, {"bet": 500, "items": "0;5;9;10;1;15"}])"_value, 1, "M");
    // A plain string replaces the record of the bet it is stored for and leaves the others: bet 5
    // keeps its chests, and bet 2, which has no record, gives the fallback.
    store.store(Value("4;5;2;10;7;15"), 1, "M");
    EXPECT_EQ(store.entry(1, "-"), "4;5;2;10;7;15");
    EXPECT_EQ(store.entry(5, "-"), "0;5;9;10;1;15");
    EXPECT_EQ(store.entry(2, "-"), "-");
    store.store(Value("1;5;0;10;0;15"), 0.57, "M");
    EXPECT_EQ(store.entry(0.57, "-"), "1;5;0;10;0;15");
    // Records are taken one at a time until one can't be read. Bet 2 stands before the null and is
    // stored; bet 3 stands after it and is not.
    store.store(R"([{"bet": 200, "items": "1;5"}, null, {"bet": 300, "items": "2;5"}])"_value, 1, "M");
    EXPECT_EQ(store.entry(2, "-"), "1;5");
    EXPECT_EQ(store.entry(3, "-"), "-");
}

// Chests 0 and 1 are both full. The first sets the spins, 5 in each place, but at the end of the
// run both are lowered: 5 - 5 = 0 and 12 - 10 = 2.
TEST_F(ChestMetersTest, NoddlewickChestBonusGivesTheFirstFullChestsSpinsAndLowersEveryFullChest) {
    open("CollectNoddlewickFeature", CollectNoddlewickFeature::RULES, feature("1;5;3;10;0;15"));
    EXPECT_EQ(counters(), (std::vector<std::string>{"1/5", "3/10", "0/15"}));
    const int before = signals();
    win(5, "5;5;12;10;0;15");
    // Two chests grow in this spin, from 1 to 5 and from 3 to 12, yet the panel is signalled once.
    EXPECT_EQ(signals() - before, 1);
    EXPECT_EQ(counts(), (std::vector{5, 5, 5}));
    EXPECT_TRUE(isVisible("popupCollectAlt"));
    EXPECT_EQ(popupNumber("popupCollectAlt"), "5");

    scriptStep();
    press("btnStart");
    runFor(0.1s);
    EXPECT_FALSE(isVisible("popupCollectAlt"));
    finishFreeSpins();
    runUntilIdle();
    EXPECT_EQ(counters(), (std::vector<std::string>{"0/5", "2/10", "0/15"}));
    // What is stored matches what is shown, so the chests that paid out don't come back as full.
    EXPECT_EQ(stored(), "0;5;2;10;0;15");
    expectSettled();
}

// Bonus 2 goes with symbol 1. The symbol is on three different reels, so the first number of the
// row 7, 10, 15 is shown; counting cells would give four and show 10.
TEST_F(ChestMetersTest, NoddlewickScatterBonusChoosesItsRowAndChest) {
    open("CollectNoddlewickFeature", CollectNoddlewickFeature::RULES, feature("0;5;0;10;0;15"));
    // Symbol 1 on reels 0, 2 (twice) and 4.
    win(2, "0;5;0;10;0;15", {{0, 1}, {6, 1}, {7, 1}, {12, 1}});
    EXPECT_EQ(counts(), (std::vector{7, 10, 15}));
    EXPECT_EQ(popupNumber(), "7 FREE SPINS");
    EXPECT_TRUE(chest(2).isPlaying() || chest(2).currentFrame() == 1);
    EXPECT_FALSE(chest(0).isPlaying());
    finishRun();
    expectSettled();
}

TEST_F(ChestMetersTest, NoddlewickPutsTheNumberIntoAConfiguredText) {
    // The text has to be set before open(), which starts the game. The %s% in it marks where the
    // number goes.
    editGame(
        [](const Xml& game) { game.parent().parent()["texts"]["game"].setAttribute("free_spins", "WON %s% SPINS"); });
    open("CollectNoddlewickFeature", CollectNoddlewickFeature::RULES, feature("0;5;0;10;0;15"));
    // Symbol 3 on four reels.
    win(4, "0;5;0;10;0;15", {{0, 3}, {3, 3}, {6, 3}, {9, 3}});
    // Four reels choose the second number of the row, which is 7.
    EXPECT_EQ(counts(), (std::vector{3, 7, 10}));
    EXPECT_EQ(popupNumber(), "WON 7 SPINS");
}

// Two cases are kept apart here: a bonus that finds no row leaves the counts alone, while a
// scatter on too few reels still sets its row but leaves the pop-up's text empty.
TEST_F(ChestMetersTest, ABonusOfNoRowKeepsTheCountsAndAScatterCountOutsideShowsNoNumber) {
    open("CollectNoddlewickFeature", CollectNoddlewickFeature::RULES, feature("0;5;0;10;0;15"));
    const std::vector<int> configured = counts();
    // A chest bonus with no full chest, and symbol 4 on no reel.
    win(5, "0;5;0;10;0;15");
    EXPECT_EQ(counts(), configured);
    finishRun();
    // Symbol 2 on two reels only.
    win(3, "0;5;0;10;0;15", {{0, 2}, {3, 2}});
    EXPECT_EQ(counts(), (std::vector{5, 9, 12}));
    EXPECT_EQ(popupNumber(), "");
    finishRun();
    // Bonus 6 has no row in this meter, so the counts of the run before stay, and not those the
    // game was configured with.
    win(6, "0;5;0;10;0;15");
    EXPECT_EQ(counts(), (std::vector{5, 9, 12}));
}

TEST_F(ChestMetersTest, GiftSpinsKeepTheCountsAndShowNoPopup) {
    open("CollectNoddlewickFeature", CollectNoddlewickFeature::RULES, feature("0;5;0;10;0;15"));
    const std::vector<int> configured = counts();
    slotServer().SetBonusId("10");
    // The flag is raised before the messages, so that the meter sees gift spins already running
    // when they arrive. It is lowered again at the end because the state is shared.
    shared().IsFreeRotating = true;
    send(MessagesVO::START_FREE_ROTAION, "10");
    send(CExtraFreeRotationMessages::INITIATED, "");
    EXPECT_EQ(counts(), configured);
    EXPECT_FALSE(isVisible("popupCollect"));
    shared().IsFreeRotating = false;
}

// One meter reopened in the middle of its chest bonus, with what it should show. The name also
// becomes the name of the test case.
struct Resumed {
    const char* name;
    const ChestRules* rules;
    // The bonus that a full chest starts: 5 for Noddlewick and Festerlyn, 6 for Rindleback.
    int bonusId;
    std::vector<int> counts;
    /// The flashing design shows no growth while it resumes.
    const char* shownInRun;
};

class ResumedChestsTest : public ChestMetersTest, public testing::WithParamInterface<Resumed> {};

TEST_P(ResumedChestsTest, TakesTheKeptChestsShowsNoPopupAndEmptiesTheFullOne) {
    const Resumed& row = GetParam();
    // The bets reply says 1 in the first chest and the kept string says 5. The spins must come
    // from the kept one, as a chest with 1 of 5 would give none.
    open(row.name, *row.rules, resumed(row.bonusId, "5;5;0;15;0;15"));
    scriptStep();
    // The run is already under way, so the player goes on with btnContinue and not with btnStart.
    press("btnContinue");
    runFor(0.2s);
    EXPECT_EQ(counts(), row.counts);
    EXPECT_EQ(counter(0), row.shownInRun);
    EXPECT_FALSE(isVisible("popupCollect") || isVisible("popupCollectAlt"));
    finishFreeSpins();
    runUntilIdle();
    // The full chest is emptied at the end even in a resumed run, from 5 of 5 to 0, and then all
    // designs show the same.
    EXPECT_EQ(counters(), (std::vector<std::string>{"0/5", "0/15", "0/15"}));
    expectSettled();
}

INSTANTIATE_TEST_SUITE_P(, ResumedChestsTest,
                         testing::Values(Resumed{"Noddlewick", &CollectNoddlewickFeature::RULES, 5, {5, 5, 5}, "5/5"},
                                         Resumed{"Festerlyn", &CollectFesterlynFeature::RULES, 5, {5, 5, 5}, "5/5"},
                                         Resumed{
                                             "Rindleback", &CollectRindlebackFeature::RULES, 6, {10, 10, 10}, "1/5"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The reply lowers the second chest from 8 to 2, which is dropped: its text stays 8/10 and its
// clip doesn't play. Only the first chest, from 2 to 3, moves.
TEST_F(ChestMetersTest, FesterlynTakesOnlyRisesAndEndsItsStringWithASeparator) {
    open("CollectFesterlynFeature", CollectFesterlynFeature::RULES, feature("2;5;8;10;0;15"));
    EXPECT_EQ(counters(), (std::vector<std::string>{"2/5", "8/10", "0/15"}));
    scriptSpin({.extra = feature("3;5;2;10;0;15")});
    spin();
    EXPECT_EQ(counters(), (std::vector<std::string>{"3/5", "8/10", "0/15"}));
    EXPECT_TRUE(art().child<Clip>("mcIncrease0").isPlaying());
    EXPECT_FALSE(art().child<Clip>("mcIncrease1").isPlaying());
    // The bar slides in from the left by its share of the width: 3 of 5 is 60 of 100, so from its
    // place at 10 it stands at 10 - 100 + 60 = -30.
    EXPECT_NEAR(art().child("barMc1").x(), 10 - 100 + 60, 1e-6);

    win(5, "5;5;10;10;0;15");
    EXPECT_EQ(counts(), (std::vector{5, 5, 5}));
    EXPECT_EQ(popupNumber("popupCollectAlt"), "5");
    finishRun();
    // The rule of rises holds for replies. The end of the run does lower the full chests, here
    // both of them, though the spins came from the first alone.
    EXPECT_EQ(counters(), (std::vector<std::string>{"0/5", "0/10", "0/15"}));
    EXPECT_EQ(stored(), "0;5;0;10;0;15;");
    expectSettled();
}

// Two chests grow in one spin, and the highlight blinks for the last of them alone. The count may
// pass its size, as 17 of 15 does.
TEST_F(ChestMetersTest, RindlebackBlinksTheLastGrownChestAndKeepsTheServersString) {
    open("CollectRindlebackFeature", CollectRindlebackFeature::RULES, feature("0;15;0;15;0;15"));
    EXPECT_EQ(send(CollectRindlebackFeature::IS_LIVE), 1);
    TextField& copy = art().child<TextField>("txtCounterGreenHigh");
    scriptSpin({.extra = feature("2;15;0;15;17;15")});
    spin();
    EXPECT_EQ(copy.text(), "17/15");
    int toggles = 0;
    bool shown = copy.visible();
    // The clock moves on by one frame at a time, 75 frames or 2.5 seconds, so that no change of
    // visibility falls between two looks. An even number of changes leaves the highlight as it
    // was, hidden.
    for (int frame = 0; frame < 75; ++frame) {
        runFor(1s / 30.0);
        if (copy.visible() != shown) {
            shown = copy.visible();
            ++toggles;
        }
    }
    EXPECT_EQ(toggles, 14);
    EXPECT_FALSE(copy.visible());
    EXPECT_FALSE(art().child<TextField>("txtCounterBlueHigh").visible());

    // The string is the same as before, so nothing grows; the third chest is full already and
    // gives 20.
    win(6, "2;15;0;15;17;15");
    EXPECT_EQ(counts(), (std::vector{20, 20, 20}));
    EXPECT_EQ(popupNumber("popupCollectAlt"), "20");
    finishRun();
    EXPECT_EQ(counter(2), "2/15");
    EXPECT_EQ(copy.text(), "2/15");
    // The texts are lowered to 17 - 15 = 2, but the stored string stays as the server sent it.
    // This is where the design differs from Noddlewick, which stores the lowered one.
    EXPECT_EQ(stored(), "2;15;0;15;17;15");
    expectSettled();
}

// A list brings the chests of several bets at once, with keys in hundredths: 100 is bet 1 and 500
// is bet 5. Changing the bet shows another record, and the count of spin requests proves that
// nothing is sent for it.
TEST_F(ChestMetersTest, NoddlewickTwoShowsTheChestsOfTheBetWithoutAsking) {
    open("CollectNoddlewickFeature2", CollectNoddlewickFeature2::RULES,
         feature(R"([{"bet": 100, "items": "3;5;2;10;7;15"}, {"bet": 500, "items": "0;5;9;10;1;15"}])"_value));
    slotServer().SetCurrentBet(1);
    send(CTablePageMessages::UPDATE_TABLE_WIN);
    EXPECT_EQ(counters(), (std::vector<std::string>{"3/5", "2/10", "7/15"}));
    const std::size_t asked = requests("spin").size();
    slotServer().SetCurrentBet(5);
    send(CTablePageMessages::UPDATE_TABLE_WIN);
    EXPECT_EQ(counters(), (std::vector<std::string>{"0/5", "9/10", "1/15"}));
    // No record exists for bet 2, so the chests are empty but keep the sizes 5, 10 and 15.
    slotServer().SetCurrentBet(2);
    send(CTablePageMessages::UPDATE_TABLE_WIN);
    EXPECT_EQ(counters(), (std::vector<std::string>{"0/5", "0/10", "0/15"}));
    EXPECT_EQ(requests("spin").size(), asked);

    slotServer().SetCurrentBet(1);
    // A spin's reply is a plain string and belongs to the bet played. Going back to bet 5 shows
    // that its record was not touched.
    scriptSpin({.extra = feature("4;5;2;10;7;15")});
    spin();
    EXPECT_EQ(counter(0), "4/5");
    slotServer().SetCurrentBet(5);
    send(CTablePageMessages::UPDATE_TABLE_WIN);
    EXPECT_EQ(counters(), (std::vector<std::string>{"0/5", "9/10", "1/15"}));
}

// The second chest is the full one here, so it gives 10 spins, and the first keeps its 3.
TEST_F(ChestMetersTest, NoddlewickTwoRunsItsChestBonusFromTheStoredBet) {
    open("CollectNoddlewickFeature2", CollectNoddlewickFeature2::RULES, feature("3;5;9;10;0;15"));
    win(5, "3;5;10;10;0;15");
    EXPECT_EQ(counts(), (std::vector{10, 10, 10}));
    EXPECT_EQ(popupNumber("popupCollectAlt"), "10");
    finishRun();
    EXPECT_EQ(counters(), (std::vector<std::string>{"3/5", "0/10", "0/15"}));
    EXPECT_EQ(stored(), "3;5;0;10;0;15");
    expectSettled();
    // The message makes the meter read its store again. Still 0/10 means that the lowered count
    // reached the record of the bet and not just the text.
    send(CTablePageMessages::UPDATE_TABLE_WIN);
    EXPECT_EQ(counter(1), "0/10");
}

constexpr const char* WEZZLIN_ART =
    R"({"children": [{"name": "txtWezzlin", "text": ""}, {"name": "txtCard", "text": ""},
    {"name": "txtBank", "text": ""}, {"name": "mcWezzlin", "frames": 5}, {"name": "mcCard", "frames": 6},
    {"name": "mcBank", "frames": 5, "children": [{"name": "mcShine", "frames": 6}]}]})";

class WezzlinMeterTest : public ChestMetersTest {
protected:
    // This meter has no chest rules, so it goes straight to openWith(), and the tests read it
    // through text() and frame().
    void open(const Value& bets) { openWith(CollectWezzlinFeature::FEATURE_CLASS_NAME, WEZZLIN_ART, bets); }

    Clip& art() { return findModule<CollectWezzlinFeature>()->childAt<Clip>(0); }
    std::string text(const char* name) { return art().child<TextField>(name).text(); }
    int frame(const char* name) { return art().child<Clip>(name).currentFrame(); }
    /// Figures, cards and bank as shown, and the frames of the figures and the bank.
    std::tuple<std::string, std::string, std::string, int, int> shown() {
        return {text("txtWezzlin"), text("txtCard"), text("txtBank"), frame("mcWezzlin"), frame("mcBank")};
    }
    // The wait after the message lets the change play out before the figures are read.
    void report(WezzlinBoxReport box) {
        send(CollectWezzlinFeature::UPDATE, box);
        runFor(1.1s);
    }
    void spinTo(const char* text) {
        scriptSpin({.extra = feature(text)});
        spin();
    }
};

// The report gives the cards left and the amount taken from the bank: 1200.5 - 300 = 900.5, shown
// as 901. Taking 2000 from that leaves nothing, so the bank's text is empty, and the figures fall
// to 0 as well.
TEST_F(WezzlinMeterTest, FollowsTheOpenedBoxesDownToAnEmptyBank) {
    open(feature("3;10;2;20;1200.5"));
    EXPECT_EQ(shown(), std::tuple("3/10", "2/20", "1.20K", 2, 2));
    report({4, 300});
    EXPECT_EQ(shown(), std::tuple("3/10", "4/20", "901", 2, 2));
    report({0, 2000});
    EXPECT_EQ(shown(), std::tuple("0/10", "0/20", "", 1, 1));
}

// The restored string wins over the outer one: 10 of 10 and 2000, not 2 of 10 and 100. The zeros
// set later as feature data are the old reply, and none of the three messages may bring them onto
// the meter.
TEST_F(WezzlinMeterTest, AResumedPickShowsWhatItReportsAndIgnoresTheOldReply) {
    Value bets = R"({"feature": "2;10;9;20;100", "bonus": {"guid": "g", "hash": 3, "version": 2,
                     "restore": {"feature": "10;10;9;20;2000"}}})"_value;
    open(bets);
    EXPECT_EQ(shown(), std::tuple("10/10", "9/20", "2.00K", 5, 2));
    slotServer().SetFeatureData(Value("0;10;0;20;0"));
    send(MessagesVO::END_SLOTS);
    send(MessagesVO::START_BONUS);
    send(CExtraFreeRotationMessages::INITIATED, "");
    EXPECT_EQ(shown(), std::tuple("10/10", "9/20", "2.00K", 5, 2));
    // With the third value true the second is the bank itself, shown as 1.50K. Taken off the 2000
    // it would have left 500.
    report({7, 1500, true});
    EXPECT_EQ(shown(), std::tuple("10/10", "7/20", "1.50K", 5, 2));
}

TEST_F(WezzlinMeterTest, RisesAnimateAndSignalButFallsOnlyChangeTheTexts) {
    open(feature("7;10;2;20;5000"));
    const int before = signals();
    spinTo("8;10;3;20;5000");
    // Both the figures and the cards rose, and each sent a signal of its own.
    EXPECT_EQ(signals() - before, 2);
    EXPECT_TRUE(art().child<Clip>("mcCard").isPlaying());
    EXPECT_EQ(frame("mcWezzlin"), 5);
    // A lower bank in a spin's reply is not shown: the text stays at 5.00K and the clip on its
    // frame.
    spinTo("8;10;3;20;100");
    EXPECT_EQ(shown(), std::tuple("8/10", "3/20", "5.00K", 5, 4));
    // With a size of 0 there is no share to choose a frame by, so the clip stays on the frame it
    // had.
    spinTo("0;0;3;20;100");
    spinTo("1;0;3;20;100");
    EXPECT_EQ(frame("mcWezzlin"), 5);
}

constexpr const char* DAYS_ART = R"({"children": [{"name": "txtDays", "text": ""}, {"name": "txtSpins", "text": ""},
    {"name": "txtDaysHigh", "text": ""}, {"name": "txtSpinsHigh", "text": ""}]})";
constexpr const char* DAY_OR_SPIN = R"({"frames": 10, "children": [{"name": "symbol", "frames": 12}]})";

class DaysMeterTest : public ChestMetersTest {
protected:
    // The string begins with the spins collected and then the days left, so "5;3;7;0" shows 5
    // spins and 3 days. The pop-up is a parameter because one test needs it without its text.
    void open(const char* text, const char* meterArt = DAYS_ART, const char* popUp = POPUP) {
        addAsset("SlotItemAniDay", DAY_OR_SPIN);
        addAsset("SlotItemAniSpin", DAY_OR_SPIN);
        addAsset("popupCollect", popUp);
        openWith(CollectDaysFeature::FEATURE_CLASS_NAME, meterArt, feature(text));
    }

    Clip& art() { return findModule<CollectDaysFeature>()->childAt<Clip>(0); }
    TextField& text(const char* name) { return art().child<TextField>(name); }
};

// The spin wins, so that there is a first line to show. startSpin() is used instead of spin(),
// since the test must look at the meter while that line is on the reels.
TEST_F(DaysMeterTest, AnAddedSpinShowsOnTheFirstLineAndBlinksWhenThatLineShows) {
    open("5;3;7;0");
    EXPECT_EQ(text("txtDays").text(), "3");
    EXPECT_EQ(text("txtSpins").text(), "5");
    EXPECT_FALSE(text("txtSpinsHigh").visible());
    const int before = signals();
    scriptSpin({.win = 10, .extra = feature("6;3;7;2")});
    startSpin();
    waitFor([this] { return isVisible("SlotItemAniSpin"); }, "the collected spin on its cell");
    EXPECT_EQ(text("txtSpins").text(), "6");
    EXPECT_EQ(signals() - before, 1);
    runFor(0.3s);
    EXPECT_EQ(text("txtSpinsHigh").text(), "6");
    // The plain count and its highlight take turns, so at any look one is visible and the other is
    // not. After two more seconds the plain one must be left standing.
    EXPECT_NE(text("txtSpinsHigh").visible(), text("txtSpins").visible());
    runFor(2s);
    EXPECT_FALSE(text("txtSpinsHigh").visible());
    EXPECT_TRUE(text("txtSpins").visible());
    EXPECT_EQ(std::ranges::count(playedSounds, "freeSpinCollected"), 1);
    runUntilIdle();
    expectSettled();
}

TEST_F(DaysMeterTest, AFullMeterHandsItsSpinsToTheRunAndShowsThem) {
    // A pop-up without its text shows nothing of the count, and the run starts all the same.
    for (const auto& [popUp, shown] :
         {std::pair{POPUP, "12 FREE SPINS"},
          {R"([{"name": "featureCollect", "rect": [0, 0, 60, 30], "fill": "#fff"}])", ""}}) {
        SCOPED_TRACE(popUp);
        open("11;1;7;0", DAYS_ART, popUp);
        // The last day has passed and the meter holds 12 spins. The run takes its number from the
        // meter, in both rounds of the loop.
        scriptSpin({.win = 10, .bonusId = 3, .bonusRows = {}, .granted = 1, .extra = feature("12;0;7;1")});
        spin();
        waitFor(CExtraFreeRotationMessages::INITIATED);
        EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 12);
        if (*shown != '\0') {
            EXPECT_EQ(fieldText("popupCollect", "TxtWinBonusGame"), shown);
        }
        // The first step's reply starts the meter afresh, with no spins and seven days.
        scriptStep({.extra = feature("0;7;7;0")});
        press("btnStart");
        runFor(0.1s);
        EXPECT_FALSE(isVisible("popupCollect"));
        finishFreeSpins();
        runUntilIdle();
        EXPECT_EQ(text("txtDays").text(), "7");
        expectSettled();
        // Each round opens a game of its own, so the one before has to be closed first.
        unload();
    }
}

// With no highlight to swap with, the count itself goes off and on. Twenty looks over two seconds
// must catch it hidden at least once, and it must be visible at the end.
TEST_F(DaysMeterTest, WithoutItsHighlightThePlainCountBlinksAlone) {
    open("5;3;7;0", R"({"children": [{"name": "txtDays", "text": ""}, {"name": "txtSpins", "text": ""}]})");
    scriptSpin({.win = 10, .extra = feature("6;3;7;2")});
    startSpin();
    waitFor([this] { return isVisible("SlotItemAniSpin"); }, "the collected spin on its cell");
    bool hidden = false;
    for (int tick = 0; tick < 20; ++tick) {
        runFor(0.1s);
        hidden = hidden || !text("txtSpins").visible();
    }
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(text("txtSpins").visible());
    runUntilIdle();
    expectSettled();
}

// Two items are too few for this meter, so the whole string is dropped; not even the 9 and the 1
// that it does hold are shown.
TEST_F(DaysMeterTest, AShortStringChangesNothing) {
    open("5;3;7;0");
    scriptSpin({.extra = feature("9;1")});
    spin();
    EXPECT_EQ(text("txtSpins").text(), "5");
    EXPECT_EQ(text("txtDays").text(), "3");
}

/// A full meter whose run the game reopens after a kill: the meter shows the restored string, and the run takes the
/// collected spins only before its first step; the pop-up shows the count either way.
struct ReopenedDays {
    // The step at which the game was left. At step 1 the run takes the 12 spins of the meter; at
    // step 4 it keeps the 5 of the restore record.
    int step;
    int spins;
    /// What the player presses to go on.
    const char* goOn;
};

class DaysRestoreTest : public DaysMeterTest, public testing::WithParamInterface<ReopenedDays> {};

INSTANTIATE_TEST_SUITE_P(, DaysRestoreTest,
                         testing::Values(ReopenedDays{1, 12, "btnStart"}, ReopenedDays{4, 5, "btnContinue"}));

TEST_P(DaysRestoreTest, TheRestoredStringFillsTheMeterAndItsSpinsStartTheRun) {
    const ReopenedDays& reopened = GetParam();
    // The bets string given to open() says 11 spins and 1 day, the restored one 12 and 0.
    // Different figures show that the meter took the restored string.
    scriptRestore(
        3, reopened.step,
        R"({"all": 5, "counter": 3, "summ": 0, "feature": "12;0;7;1", "data": {"feature": "12;0;7;1"}})"_value);
    open("11;1;7;0");
    scriptStep({.extra = feature("0;7;7;0")});
    EXPECT_EQ(text("txtDays").text(), "0");
    EXPECT_EQ(text("txtSpins").text(), "12");
    waitFor([this] { return spy().count(CExtraFreeRotationMessages::INITIATED) > 0; }, "the reopened run", 60s);
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, reopened.spins);
    EXPECT_EQ(fieldText("popupCollect", "TxtWinBonusGame"), "12 FREE SPINS");
    press(reopened.goOn);
    waitFor([this] { return !stepsSent().empty(); }, "the first step", 60s);
    // The first step sent has to carry the number the run was left at, so that play goes on from
    // there.
    EXPECT_EQ(stepsSent().front(), reopened.step);
    // The count is taken just before the wait, so an end of slots that came earlier can't satisfy
    // it.
    const int ends = spy().count(MessagesVO::END_SLOTS);
    waitFor([&] { return spy().count(MessagesVO::END_SLOTS) > ends; }, "the end of the first free spin", 60s);
    EXPECT_FALSE(isVisible("popupCollect"));
    EXPECT_EQ(text("txtDays").text(), "7");
}

constexpr const char* TRACK_ART = R"({"children": [{"name": "mcFeature", "children": [
    {"name": "mcNotActive", "frames": 1}, {"name": "mcSubstrate", "frames": 2}, {"name": "mcPlus", "frames": 6},
    {"name": "mcBoom", "frames": 6}, {"name": "mcRamaFin", "frames": 6}, {"name": "mcContainer", "frames": 1}]}]})";
// The places stand two frames apart: place n starts at frame 2n + 1, so pos0 is 1 and pos6 is 13.
// figures() turns this round to read the place from the frame.
constexpr const char* FIGURE_ART = R"({"frames": 22, "labels": [["pos0", 1], ["pos1", 3], ["pos2", 5], ["pos3", 7],
    ["pos4", 9], ["pos5", 11], ["pos6", 13], ["transform", 14], ["transform_end", 18], ["hide", 19], ["hide_end", 22]],
    "children": [{"name": "mcMultiplier", "frames": 2}]})";
constexpr const char* TRACK_WIN_ART =
    R"({"children": [{"name": "mcWin", "frames": 20, "labels": [["stop", 1], ["start", 2], ["loop", 10], ["hide", 15]]}]})";

class BlenhookTrackTest : public ChestMetersTest {
protected:
    void open() {
        addAsset("FeatureSymbol2", FIGURE_ART);
        std::string three = FIGURE_ART;
        // The last bracket closes the list of children, so the extra clip mcThree becomes one more
        // child. It marks the figure of 3, whose art is otherwise the same as that of 2.
        addAsset("FeatureSymbol3", three.insert(three.rfind(']'), R"(, {"name": "mcThree"})"));
        addAsset("FeatureWinAnimation", TRACK_WIN_ART);
        openWith(BlenhookFeature::FEATURE_CLASS_NAME, TRACK_ART, feature(Value::array({})));
    }

    /// A spin whose reply brings the track of the bet played, and one of another bet that must not count.
    void spinTo(const char* items, double win = 0) {
        const int bet = PerBetStore::keyOf(slotServer().GetCurrentBet());
        // The other bet's record comes first and is full of nines, for which there is no art. A
        // meter that took the first record without comparing the bet would fail at once.
        Value tracks = Value::array({Value::object({{"bet", bet + 1}, {"items", "9;9;9;9;9;9"}}),
                                     Value::object({{"bet", bet}, {"items", items}})});
        scriptSpin({.win = win, .extra = feature(tracks)});
        spin();
    }

    Clip& part(const char* name) { return findAsset("BlenhookFeature")->child<Clip>(concat("mcFeature.", name)); }
    /// The figures on the track, as multiplier and place.
    std::vector<std::pair<int, int>> figures() {
        std::vector<std::pair<int, int>> shown;
        const Clip& container = part("mcContainer");
        for (int index = 0; index < container.numChildren(); ++index) {
            const auto& clip = container.childAt<Clip>(index);
            if (clip.visible())
                shown.emplace_back(clip.name().back() - '0', (clip.currentFrame() - 1) / 2);
        }
        return shown;
    }
};

// The last item of the string is the place where a figure enters, place 1, and the first item is
// place 6. A figure therefore moves towards the front of the string, one item a spin.
TEST_F(BlenhookTrackTest, AFigureEntersMovesOnTransformsAndLeaves) {
    open();
    EXPECT_FALSE(findModule<BlenhookFeature>()->pointerEnabled()) << "the track takes no taps";
    spinTo("0;0;0;0;0;2");
    runFor(1s);
    EXPECT_EQ(figures(), (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_FALSE(part("mcPlus").isPlaying());
    // An unchanged track moves nothing.
    spinTo("0;0;0;0;0;2");
    runFor(1s);
    EXPECT_EQ(figures(), (std::vector<std::pair<int, int>>{{2, 1}}));
    for (const char* items : {"0;0;0;0;2;0", "0;0;0;2;0;0", "0;0;2;0;0;0", "0;2;0;0;0;0", "2;0;0;0;0;0"})
        spinTo(items);
    runFor(1s);
    EXPECT_EQ(figures(), (std::vector<std::pair<int, int>>{{2, 6}}));
    // The spin after its arrival transforms it, and wins with its multiplier.
    spinTo("2;0;0;0;0;0", 10);
    EXPECT_GT(part("mcRamaFin").currentFrame(), 1);
    EXPECT_GT(findAsset("FeatureWinAnimation")->child<Clip>("mcWin").currentFrame(), 1);
    // The figure has been transformed, and a track without it makes it leave.
    spinTo("0;0;0;0;0;0");
    runFor(1s);
    EXPECT_TRUE(figures().empty());
    expectSettled();
}

// The figure that entered first has moved to place 2 when the second enters at place 1. One clip
// shared by both could not stand in two places.
TEST_F(BlenhookTrackTest, TwoFiguresOfOneMultiplierHaveAClipEach) {
    open();
    spinTo("0;0;0;0;0;2");
    spinTo("0;0;0;0;2;2");
    runFor(1s);
    EXPECT_EQ(figures(), (std::vector<std::pair<int, int>>{{2, 2}, {2, 1}}));
}

// A figure of 2 goes the whole way and leaves before a 3 enters. If its old clip were used again
// for the 3, the name or the art would still be that of the 2.
TEST_F(BlenhookTrackTest, AFigureThatLeftIsNotTakenForAnotherMultiplier) {
    open();
    for (const char* items : {"0;0;0;0;0;2", "0;0;0;0;2;0", "0;0;0;2;0;0", "0;0;2;0;0;0", "0;2;0;0;0;0", "2;0;0;0;0;0"})
        spinTo(items);
    spinTo("2;0;0;0;0;0", 10);
    spinTo("0;0;0;0;0;0");
    runFor(1s);
    ASSERT_TRUE(figures().empty());
    spinTo("0;0;0;0;0;3");
    runFor(1s);
    EXPECT_EQ(figures(), (std::vector<std::pair<int, int>>{{3, 1}}));
    const Clip& container = part("mcContainer");
    for (int index = 0; index < container.numChildren(); ++index) {
        const auto& figure = container.childAt<Clip>(index);
        if (figure.visible()) {
            EXPECT_TRUE(figure.find<Clip>("mcThree")) << "the figure of 3 shows its own art";
        }
    }
}

// No art was added for a 7. That costs one error and the whole module, but the game goes on, and a
// later track with a figure that has art brings no further error.
TEST_F(BlenhookTrackTest, AMultiplierWithoutArtEndsTheTrackAndPlayGoesOn) {
    open();
    spinTo("0;0;0;0;0;7");
    runFor(1s);
    EXPECT_EQ(takeErrors().size(), 1U);
    EXPECT_EQ(findModule<BlenhookFeature>(), nullptr);
    expectSettled();
    spinTo("0;0;0;0;2;0", 10);
    expectSettled();
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

// Read as an unsigned number a negative item would be a multiplier that no figure has, which would end the track.
TEST_F(BlenhookTrackTest, ANegativeItemIsAPlaceWithoutAFigure) {
    open();
    spinTo("0;0;0;0;0;2");
    // The 2 moves on to place 2 as usual, and the -1 behind it puts nothing at place 1.
    spinTo("0;0;0;0;2;-1");
    runFor(1s);
    EXPECT_EQ(figures(), (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
    ASSERT_NE(findModule<BlenhookFeature>(), nullptr);
}

// The key 57 is written out here. spinTo() takes its key from keyOf(), so it would agree with the
// meter even if both were wrong.
TEST_F(BlenhookTrackTest, TheBetKeyIsRounded) {
    open();
    slotServer().SetCurrentBet(0.57);
    scriptSpin({.extra = feature(Value::array({Value::object({{"bet", 57}, {"items", "0;0;0;0;0;3"}})}))});
    spin();
    runFor(1s);
    EXPECT_EQ(figures(), (std::vector<std::pair<int, int>>{{3, 1}}));
}

} // namespace
} // namespace solvenna::test
