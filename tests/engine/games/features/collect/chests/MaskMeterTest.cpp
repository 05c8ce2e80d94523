// The wild-mask meters in the real slot: the columns kept per bet, the shots of a full column into frozen masks, the
// bonus's free spins and the wild masks that they leave on the reels.
#include "engine/core/CCasinoShared.h"
#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/features/collect/chests/MaskMeters.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/engine/BonusTest.h"

#include <gmock/gmock.h>

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::Pair;
using Messages = CCollectFeaturePopupHandlerMessages;
using Change = SlotReelsMessages::SymbolChange;

// Must match the id of the free-spin game that open() adds to the game's list, or the scripted
// bonus finds no entry.
constexpr int MASK_BONUS = 4;

// Takes a Value and not a text, because the counts come either as a string such as "1,3" or as a
// list of entries for each bet.
Value feature(const Value& data) {
    return Value::object({{"feature", data}});
}

// One row of the parameterised suite: the rules to run and the name that ends up in the test's
// name.
struct Twin {
    const char* name;
    const MaskRules* rules;
};

// Runs the same checks against both sets of rules. Column 0 is the female one and column 1 the
// male one, and a column is full at 4.
class MaskMeterTest : public BonusTest, public testing::WithParamInterface<Twin> {
protected:
    MaskMeterTest() { addSounds({"addOneCounter", "freeSpinCollected", "featureAnim"}, 0.3s); }

    // The default argument reads GetParam(), which works only in a TEST_P. A plain TEST_F must
    // pass its rules itself.
    void open(const Value& data, const MaskRules& rules = *GetParam().rules) {
        rules_ = &rules;
        // A count n belongs to the label mask_n, two frames apart, so a test can tell a column
        // that has arrived from one still under way.
        const std::string column = R"({"frames": 10, "labels": [["mask_0", 1], ["mask_1", 3], ["mask_2", 5],
            ["mask_3", 7], ["mask_4", 9]]})";
        // Dropping the opening brace lets the name be put in front, so one text serves both
        // columns.
        addAsset(std::string(rules.clipName), concat(R"({"children": [{"name": "mcColumn_0", )", column.substr(1),
                                                     R"(, {"name": "mcColumn_1", )", column.substr(1), "]}"));
        // The masks land on reels 2 to 5, and the clips count reels from 0, hence 1 to 4.
        for (int reel = 1; reel <= 4; ++reel)
            for (const char* side : {"MaleShoot_", "FemaleShoot_"})
                addAsset(concat(side, reel), R"({"frames": 6, "labels": [["hide_mask", 3]]})", 3);
        addAsset("FreezedMaleMask", R"({"frames": 4})", 4);
        addAsset("FreezedFemaleMask", R"({"frames": 4})", 4);
        addAsset("FeatureHeader", R"({"frames": 2})");
        addAsset("popupCollect", R"({"frames": 6, "children": [{"name": "txtFreeSpinCount", "text": ""}]})");
        addAsset("popupCollectAlt", R"({"frames": 6})");
        editGame([](const Xml& game) {
            const Xml entry = game["bonus_games"].append("game");
            entry.setAttribute("id", "4");
            entry.setAttribute("type", "freeSpin");
        });
        patchReply("bets", feature(data));
        start(OSTRIVAL);
        // Set after the start, so the list holds the symbol changes that play itself brings.
        spy().onMessage = [this](const Envelope& msg) {
            if (const Change* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL))
                changes.emplace_back(change->index, change->symbol);
            return 0;
        };
    }

    MaskMeter& meter() { return *findModule<MaskMeter>(); }
    Clip& column(int index) { return *sim().stage().findDescendant<Clip>(concat("mcColumn_", index)); }
    std::vector<std::string> columns() { return {column(0).currentLabel(), column(1).currentLabel()}; }
    int key() const { return PerBetStore::keyOf(slotServer().GetCurrentBet()); }
    int timesPlayed(const std::string& sound) const {
        return static_cast<int>(std::count(playedSounds.begin(), playedSounds.end(), sound));
    }
    /// A spin of the mask bonus, whose options name the fired column and a reel for each row.
    void spinMasks(const char* options, const char* counts) {
        // In "2;3;5;4" the first number is the column, 2 for male and 1 for female, and the rest
        // are the reels of rows 0, 1 and 2, counted from 1.
        Value extra = feature(Value(counts));
        extra.set("bonus", Value::object({{"hash", MASK_BONUS}, {"guid", "masks"}, {"options", options}}));
        scriptSpin({.bonusId = MASK_BONUS, .granted = MaskMeter::COUNT_BONUS_FREESPINS, .extra = extra});
        spin();
    }

    const MaskRules* rules_ = nullptr;
    // Cell index and new symbol, in the order in which the reels were told.
    std::vector<std::pair<int, int>> changes;
};

TEST_P(MaskMeterTest, AFullColumnFiresItsMasksWhichStayFrozenThroughTheBonusAndEndAsWilds) {
    open(Value("1,3"));
    EXPECT_EQ(columns(), (std::vector<std::string>{"mask_1", "mask_3"}));
    // The male column fires: row 0 on reel 3, row 1 on reel 5, row 2 on reel 4.
    spinMasks("2;3;5;4", "1,4");
    // The meter holds play with 2 while the shots are due, and lets go with 0 once the pop-up is
    // up.
    EXPECT_EQ(send(Messages::UPDATE_AND_CHECK_PAUSE), 2);
    waitFor([this] { return isVisible("popupCollectAlt"); }, "the shots");
    // Three masks, one sound for each.
    EXPECT_EQ(timesPlayed("featureAnim"), 3);
    EXPECT_EQ(columns()[1], "mask_1");
    // Firing empties the male count and leaves the female one at 1. The clip is checked apart from
    // the count, as it stands at mask_1 here.
    EXPECT_EQ(meter().counts(), (MaskMeter::Counts{1, 0}));
    EXPECT_EQ(send(Messages::UPDATE_AND_CHECK_PAUSE), 0);
    waitFor([] { return CExtraFreeRotationMessages::state().FreeSpinNumber == 5; }, "the bonus's spins");
    for (int step = 0; step < MaskMeter::COUNT_BONUS_FREESPINS; ++step)
        scriptStep({.extra = feature(Value("4,4"))});
    // The rules decide whether the pop-up's own button starts the run or the HUD's does.
    if (rules_->popupTakesInput)
        press("btnStart");
    else
        press("ButtonStart");
    finishFreeSpins();
    runUntilIdle();
    const int rows = CSlots::Height();
    // A cell's index is the reel from 0 times the height, plus the row. With a height of 3 the
    // shots 3, 5 and 4 land on 6, 13 and 11, and the changes come reel by reel: 6, 11, 13. Male
    // masks become symbol 15.
    EXPECT_THAT(changes, ElementsAre(Pair(2 * rows, 15), Pair(3 * rows + 2, 15), Pair(4 * rows + 1, 15)));
    // Free spins leave the columns alone.
    EXPECT_EQ(meter().counts(), (MaskMeter::Counts{1, 0}));
    expectSettled();
}

TEST_P(MaskMeterTest, EachBetShowsItsOwnColumnsAndAFirstReadingAnimatesBoth) {
    open(R"([{"bet": 57, "items": "2,1"}, {"bet": 100, "items": "4,9"}])"_value);
    // The list names bets in hundredths. In doubles 0.57 times 100 falls just under 57, so a key
    // that was cut off and not rounded would miss this entry.
    slotServer().SetCurrentBet(0.57);
    send(CTablePageMessages::UPDATE_TABLE_WIN);
    EXPECT_EQ(columns(), (std::vector<std::string>{"mask_2", "mask_1"}));
    slotServer().SetCurrentBet(1);
    send(CTablePageMessages::UPDATE_TABLE_WIN);
    // The list gives 9 for the second column, which is shown as a full column of 4.
    EXPECT_EQ(columns(), (std::vector<std::string>{"mask_4", "mask_4"}));
    // A change of bet redraws the columns without animation, so no counter sound may have played.
    EXPECT_EQ(timesPlayed("addOneCounter"), 0);
    slotServer().SetCurrentBet(2);
    send(CTablePageMessages::UPDATE_TABLE_WIN);
    // No entry exists for this bet, and its columns stand on the first frame.
    EXPECT_EQ(column(0).currentFrame(), 1);

    scriptSpin({.extra = feature(Value("1,2"))});
    spin();
    runFor(1.5s);
    EXPECT_EQ(columns(), (std::vector<std::string>{"mask_1", "mask_2"}));
    // The bet had no counts before this spin, so both columns count as risen and each plays its
    // sound.
    EXPECT_EQ(timesPlayed("addOneCounter"), 2);
    // A lower count stays where it stands until a drawing without animation.
    scriptSpin({.extra = feature(Value("0,3"))});
    spin();
    runFor(1.5s);
    EXPECT_EQ(columns(), (std::vector<std::string>{"mask_1", "mask_3"}));
    send(CTablePageMessages::UPDATE_TABLE_WIN);
    EXPECT_EQ(columns()[0], "mask_0");
    expectSettled();
}

TEST_P(MaskMeterTest, OrdinaryFreeSpinsAnnounceTenAndLeaveTheColumnsAlone) {
    open(Value("1,1"));
    scriptSpin({.bonusId = FREE_SPINS, .granted = 1, .extra = feature(Value("1,1"))});
    spin();
    waitFor(CExtraFreeRotationMessages::INITIATED);
    // The pop-up shows 10 although the script grants a single spin, so one scripted step is enough
    // to finish the run.
    EXPECT_EQ(fieldText("popupCollect", "txtFreeSpinCount"), "10");
    scriptStep({.extra = feature(Value("3,3"))});
    press("btnStart");
    finishFreeSpins();
    runUntilIdle();
    EXPECT_EQ(columns(), (std::vector<std::string>{"mask_1", "mask_1"}));
    expectSettled();
}

// The cases are expanded when the tests are registered at startup, so the TEST_P below this line
// is run for both rows too. The row's name must stay alphanumeric.
INSTANTIATE_TEST_SUITE_P(, MaskMeterTest,
                         testing::Values(Twin{"Morvique", &CollectMorviqueFeature::RULES},
                                         Twin{"Pennivale", &CollectPennivale2Feature::RULES}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(MaskMeterTest, AResumeShowsTheFrozenMasksAndBeforeTheFirstSpinThePopupToo) {
    for (const auto& [step, popup] : {std::pair(1, true), {3, false}}) {
        SCOPED_TRACE(concat("step ", step));
        // The spins left are 5 - step + 1: all five at step 1, three at step 3. The restore has to
        // be scripted before open() starts the game.
        scriptRestore(MASK_BONUS, step,
                      Value::object({{"all", 5},
                                     {"counter", 5 - step + 1},
                                     {"summ", 0},
                                     {"gamewin", 0},
                                     {"bonus", Value::object({{"options", "1;2;2;5"}})}}));
        open(Value("0,4"));
        // Either prompt may stand there, depending on how far the run had come, so both are
        // accepted here and below.
        waitFor([this] { return isVisible("btnStart") || isVisible("btnContinue"); }, "the run's prompt");
        runFor(0.3s);
        EXPECT_EQ(isVisible("popupCollectAlt"), popup);
        for (int left = 5 - step + 1; left > 0; --left)
            scriptStep();
        press(isVisible("btnContinue") ? "btnContinue" : "btnStart");
        finishFreeSpins();
        runUntilIdle();
        // The female masks of reels 2, 2 and 5, top row first.
        const int rows = CSlots::Height();
        // Options "1;2;2;5" name the female column, whose masks become symbol 14. With a height of
        // 3 the cells are 3, 4 and 14.
        EXPECT_THAT(changes, ElementsAre(Pair(rows, 14), Pair(rows + 1, 14), Pair(4 * rows + 2, 14)));
        expectSettled();
        // The recorded changes, the game and the script all go before the next pass, or its
        // expectations would meet those of this one.
        changes.clear();
        unload();
        forgetScript();
    }
}

// Column 3 doesn't exist, so nothing is fired or emptied and both full columns stay at 4, yet the
// pop-up must still come or the bonus would never begin.
TEST_F(MaskMeterTest, AFixedMaskOfNoColumnSkipsTheColumnsButStillHandsOver) {
    open(Value("4,4"), CollectMorviqueFeature::RULES);
    // Reels 1 and 6 are shot at reel 2.
    spinMasks("3;1;6;2", "4,4");
    EXPECT_EQ(std::ranges::count_if(logLines(),
                                    [](const std::string& line) {
                                        return line.find("wild masks positions are wrong") != std::string::npos;
                                    }),
              2);
    waitFor([this] { return isVisible("popupCollectAlt"); }, "the shots");
    EXPECT_EQ(columns(), (std::vector<std::string>{"mask_4", "mask_4"}));
    EXPECT_EQ(timesPlayed("featureAnim"), 0);
    EXPECT_EQ(meter().counts(), (MaskMeter::Counts{4, 4}));
}

// The reading stops at the entry for 100, which has no items, so the valid entry for 200 behind it
// is not stored, while the one for 57 before it is kept.
TEST_F(MaskMeterTest, AListEntryWithoutCountsEndsTheReadingAndEachBetAboveFourIsLogged) {
    open(R"([{"bet": 57, "items": "2,9"}, {"bet": 100}, {"bet": 200, "items": "3,3"}])"_value,
         CollectMorviqueFeature::RULES);
    const auto logged = [this](std::string_view text) {
        return std::ranges::any_of(logLines(),
                                   [text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("bad structure of server response"));
    EXPECT_TRUE(logged("feature values is wrong for the bet 57"));
    slotServer().SetCurrentBet(0.57);
    // The 9 was logged and then cut to 4.
    EXPECT_EQ(meter().counts(), (MaskMeter::Counts{2, 4}));
    slotServer().SetCurrentBet(2);
    // An empty optional means that no counts are known for the bet, which is different from counts
    // of 0.
    EXPECT_EQ(meter().counts(), std::nullopt) << "nothing after the malformed entry is stored";
}

} // namespace
} // namespace solvenna::test
