/*
 * Opens targets on a board until a reply says that the bonus is over, and follows the captions for
 * the picks left, the coins and the multiplier. A reply made by replyOf() carries the new totals
 * next to the items it reveals. Entering the bonus sends the first request, so begin() queues a
 * reply for it, and pick() queues one before each press. Reveals and flights take time, so pick()
 * lets PICK_TIME pass before a test reads the board.
 */
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int PUMPKINS = 91;
constexpr int WITHOUT_FLIGHTS = 92;
// The kinds of an item, as the `type` in a reply gives them.
constexpr int COINS = 1;
constexpr int PICKS = 3;
constexpr int MULTIPLIER = 5;
constexpr int JACKPOT = 6;

class PumpkinPatchTest : public BonusTest {
protected:
    static constexpr const char* CONFIG = "test/pumpkins/config";
    /// Longer than a reveal and a flight.
    static constexpr Seconds PICK_TIME = 1.5s;

    PumpkinPatchTest() {
        addSounds({"bonus_intro", "bonus_outro", "bonus_bg", "bonus_cow", "bonus_pig", "bonus_sheep", "bonus_pumpkin",
                   "bonus_over", "bonus_fly1", "bonus_fly2", "bonus_fly3", "bonus_popup"});
    }

    struct Item {
        int type;
        double value;
        // 1 for an item the player opened, 0 for one that is only shown at the end.
        int selected = 1;
    };

    // Keys count from 1, so "id1" is mcTarget0. `countStep` is the number of picks left, and
    // `coins` already contains the multiplier given by `level`.
    static Value replyOf(const std::map<std::string, Item>& items, int countStep, int coins, int level, int finish = 0,
                         double currentWin = 0) {
        Value entries = Value::object();
        for (const auto& [key, item] : items)
            entries.set(key, Value::object({{"type", item.type}, {"value", item.value}, {"selected", item.selected}}));
        return Value::object({{"win", currentWin},
                              {"data", Value::object({{"items", entries},
                                                      {"countStep", countStep},
                                                      {"coins", coins},
                                                      {"coinsMultiplierLevel", level},
                                                      {"currentWin", currentWin},
                                                      {"finishBonus", finish}})}});
    }

    void begin(int bonusId = PUMPKINS) {
        start(CONFIG);
        scriptSpin({.bonusId = bonusId});
        answer(replyOf({}, 3, 0, 1));
        enterBonus();
        runFor(1.5s);
    }

    void pick(int index, const Value& reply, double paid = 0) {
        answer(reply, paid);
        press(concat("mcTarget", index));
        runFor(PICK_TIME);
    }

    std::string board(const std::string& path) { return sceneText("mcContainer." + path); }
    Clip& target(int index) { return scene().child<Clip>(concat("mcContainer.mcTarget", index)); }
    int lines() { return slotServer().GetLinesCount(); }
};

TEST_F(PumpkinPatchTest, OpensWithOneCountsWhatFliesAndPaysTheServersWin) {
    begin();
    EXPECT_EQ(board("mcCharacterCaption0.mcValue.txtValue"), "3");
    EXPECT_EQ(board("mcCharacterCaption0.txtValueCaption"), "PICKS");
    EXPECT_EQ(board("mcCharacterCaption2.mcValue.txtValue"), "x1");

    // A coin item shows its value times the lines, so 1.0 / lines() comes out as 1 and takes the
    // singular caption.
    answer(replyOf({{"id2", {COINS, 1.0 / lines()}}}, 2, 10, 3));
    press("mcTarget1");
    EXPECT_EQ(board("mcCharacterCaption0.mcValue.txtValue"), "2") << "one pick fewer at once";
    runFor(PICK_TIME);
    EXPECT_EQ(board("mcTarget1.mcCaption.txtValue"), "1");
    EXPECT_EQ(board("mcTarget1.mcCaption.txtValueCaption"), "COIN");
    // The coins are shown without the multiplier: 10 at level 3 is 10 / 3 for each line. The 10.0
    // keeps the fraction, which an integer division would drop.
    EXPECT_EQ(board("mcCharacterCaption1.mcValue.txtValue"), numberText(10.0 / 3 * lines()));
    // A multiplier of 2.7 is cut to "x2", not rounded to 3.
    pick(0, replyOf({{"id2", {COINS, 1.0 / lines()}}, {"id1", {MULTIPLIER, 2.7}}}, 1, 10, 2));
    EXPECT_EQ(board("mcTarget0.mcCaption.txtValue"), "x2");
    EXPECT_EQ(board("mcCharacterCaption2.mcValue.txtValue"), "x2");

    // id3 is the pick itself, and id4 and id5 are marked as not picked. id0 has no target, since 0
    // - 1 = -1, and that is the id named in the log.
    Value last = replyOf({{"id2", {COINS, 1.0 / lines()}},
                          {"id1", {MULTIPLIER, 2.7}},
                          {"id3", {JACKPOT, 5}},
                          {"id4", {PICKS, 1, 0}},
                          {"id5", {COINS, 3, 0}},
                          {"id0", {COINS, 3, 0}}},
                         0, 30, 4, 1, 250);
    // One that does not say that it was not picked stays covered.
    last["data"]["items"].set("id6", Value::object({{"type", COINS}, {"value", 3}}));
    // Cleared so that both sounds below have to come from this pick.
    playedSounds.clear();
    pick(2, last, 250);
    EXPECT_THAT(playedSounds, Contains("bonus_pumpkin"));
    EXPECT_THAT(playedSounds, Contains("bonus_pig"));
    EXPECT_EQ(target(3).currentFrameLabel(), "lose_end");
    EXPECT_EQ(target(5).currentFrame(), 1);
    EXPECT_EQ(board("mcTarget4.mcCaption.txtValue"), concat(3 * lines()));
    EXPECT_THAT(logLines(), Contains("id \"-1\" from response is wrong"));
    // Level 4 is divided out again: 30 / 4 = 7.5 for each line.
    EXPECT_EQ(board("mcCharacterCaption1.mcValue.txtValue"), numberText(30.0 / 4 * lines()));
    runFor(3.2s);
    EXPECT_EQ(sceneText("mcPopup.txtMultiplier"), "4");
    press("btnCollect");
    waitForExit();
    // "1@0" is the request sent on entry. Targets 1, 0 and 2 then go out as 2, 1 and 3.
    EXPECT_THAT(choicesSent(), ElementsAre("1@0", "2@1", "1@2", "3@3"));
    expectSettled();
}

TEST_F(PumpkinPatchTest, GoesOnPastAReplyWithoutThePickAndWithoutAFlyingIcon) {
    begin(WITHOUT_FLIGHTS);
    EXPECT_TRUE(scene().child("mcContainer.mcCharacterCaption0").visible())
        << "a caption without its value still shows";
    EXPECT_EQ(board("mcCharacterCaption0.txtValueCaption"), "PICKS");
    // The reply lists id5 alone, so nothing says what the pressed target 0 holds. The log counts
    // from 1 and calls it target 1.
    pick(0, replyOf({{"id5", {COINS, 1}}}, 2, 0, 1));
    EXPECT_THAT(logLines(), Contains(HasSubstr("picked target 1")));
    // The kind 77 is none of the constants above, and the board must still take the next pick.
    pick(1, replyOf({{"id2", {77, 1}}}, 1, 0, 1));
    // No picks are left but `finishBonus` is 0, so the bonus stays open for one more press. It is
    // the next reply, with `finishBonus` 1, that ends it.
    pick(2, replyOf({{"id3", {COINS, 2}}}, 0, 2, 1));
    EXPECT_THAT(logLines(), Contains(HasSubstr("mcFlyingVegetable")));
    pick(3, replyOf({{"id4", {PICKS, 1}}}, 0, 2, 1, 1, 20), 20);
    runFor(3.2s);
    press("btnCollect");
    waitForExit();
    expectSettled();
}

TEST_F(PumpkinPatchTest, ResumesWithWhatWasOpenedStandingOpen) {
    // id1 and id4 are targets 0 and 3. They have to stand open without a press, and an opened one
    // takes no more taps.
    const Value restore = replyOf({{"id1", {COINS, 2}}, {"id4", {MULTIPLIER, 3}}}, 2, 4, 3);
    resumeBonus(CONFIG, PUMPKINS, 5, restore);
    runFor(0.5s);
    EXPECT_EQ(target(0).currentFrameLabel(), "win_end");
    EXPECT_EQ(board("mcTarget3.mcCaption.txtValue"), "x3");
    EXPECT_FALSE(canTap("mcTarget0"));
    EXPECT_THAT(playedSounds, Not(Contains("bonus_intro")));
    pick(1, replyOf({{"id2", {COINS, 1}}}, 1, 4, 3, 1, 8), 8);
    runFor(3.2s);
    press("btnCollect");
    waitForExit();
    // The pick is the only request, as a resume does not send the one made on entry.
    EXPECT_EQ(choicesSent().size(), 1U);
    expectSettled();
}

TEST_F(PumpkinPatchTest, CanBeLeftAtAnyStep) {
    // The single pick ends the bonus, so the steps after it stop in the reveal, before and in the
    // pop-up, and after the collect.
    leaveAfterEachOf({
        [&] { begin(); },
        [&] {
            answer(replyOf({{"id1", {COINS, 1}}}, 0, 1, 1, 1, 5), 5);
            press("mcTarget0");
        },
        [&] { runFor(0.4s); },
        [&] { runFor(PICK_TIME); },
        [&] { runFor(3s); },
        [&] { press("btnCollect"); },
    });
}

} // namespace
} // namespace solvenna::test
