/*
 * Climbs rows of six jewels up to a crystal with a jackpot, on replies made by rowOf() and
 * replyOf(). Entering the bonus sends a request of its own, so begin() queues a reply before it
 * enters, and pick() queues one before each press. After the top row the game asks for the crystal
 * without a click, so that reply has to be waiting as well. A finished climb opens a pop-up, whose
 * button leads out.
 */
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int CRYSTAL = 94;
constexpr int WITHOUT_EXPLOSIONS = 95;
// The kinds of a jewel, as the `type` of a reply's item gives them.
constexpr int WIN = 1;
constexpr int LOSE = 8;
constexpr int ALL_WIN = 13;
constexpr int MULTIPLIER = 14;

class CrystalClimbTest : public BonusTest {
protected:
    static constexpr const char* CONFIG = "test/crystal/config";
    static constexpr Seconds PICK_TIME = 1s;

    CrystalClimbTest() {
        addSounds({"bonus_intro", "bonus_ambient", "bonus_win", "bonus_win_multiplier", "bonus_win_all",
                   "bonus_collect", "bonus_click", "bonus_over", "bonus_popup", "bonus_crystal", "bonus_preintro",
                   "bonus_wild"});
    }

    /// A row: the pick's kind and value at `column`, wins of 5 elsewhere.
    static Value rowOf(int column, int type, double value) {
        Value items = Value::object();
        // Columns count from 0 and ids from 1, so column 2 is id3. The five neighbours at 5 add up
        // to 25, the worth of a win-all whose own value is 0.
        for (int other = 0; other < 6; ++other)
            items.set(concat("id", other + 1), Value::object({{"type", other == column ? type : WIN},
                                                              {"value", other == column ? value : 5},
                                                              {"selected", other == column ? 1 : 0}}));
        return items;
    }

    // `level` is the row to play next, counted from 1: a won pick on row 0 is answered with 2, and
    // 5 means the crystal above four rows. `coins` is the running total on the board, while `win`
    // is the amount in the pop-up.
    static Value replyOf(int level, const Value& items, double coins, int finish = 0, double win = 0, int levels = 5) {
        return Value::object({{"win", win},
                              {"data", Value::object({{"level", level},
                                                      {"levels", levels},
                                                      {"items", items},
                                                      {"coins", coins},
                                                      {"finishBonus", finish}})}});
    }

    void begin(int bonusId = CRYSTAL) {
        start(CONFIG);
        scriptSpin({.bonusId = bonusId});
        answer(replyOf(1, Value::object(), 0));
        enterBonus();
        runFor(1.5s);
    }

    void pick(int row, int column, const Value& reply, double paid = 0) {
        answer(reply, paid);
        press(concat("mcTarget", row, column));
        runFor(PICK_TIME);
    }

    Clip& jewel(int row, int column) {
        return scene().child<Clip>(concat("mcContainer.mcJewels.mcTarget", row, column));
    }
    std::string prizeOf(int row, int column) { return jewel(row, column).child<TextField>("mcPrize.txtPrize").text(); }
    std::string total() { return sceneText("mcContainer.mcTotalWin.txtTotalWin"); }
};

TEST_F(CrystalClimbTest, ClimbsTheRowsThenAsksForTheCrystalByItself) {
    begin();
    EXPECT_EQ(sceneText("mcContainer.mcCrystal.mcJackpot.txtJackpot"), "5000");
    pick(0, 2, replyOf(2, rowOf(2, WIN, 50), 50));
    EXPECT_EQ(prizeOf(0, 2), "50");
    EXPECT_EQ(jewel(0, 3).currentFrameLabel(), "lose_end");
    EXPECT_EQ(total(), "50");
    pick(1, 0, replyOf(3, rowOf(0, MULTIPLIER, 2), 100));
    EXPECT_EQ(prizeOf(1, 0), "x2");
    // The picked jewel has the value 0 and shows the sum of its neighbours, 5 * 5 = 25. With the
    // 100 from before, that makes 125.
    pick(2, 4, replyOf(4, rowOf(4, ALL_WIN, 0), 125));
    runFor(1s);
    EXPECT_EQ(jewel(2, 1).currentFrameLabel(), "win_end") << "a win-all opens the whole row";
    EXPECT_EQ(prizeOf(2, 4), "25");
    EXPECT_EQ(total(), "125");
    // One press uses up both replies, in this order: the top row's, then the crystal's, which adds
    // the jackpot: 125 + 5000 = 5125.
    answer(replyOf(5, rowOf(5, WIN, 0), 125));
    answer(replyOf(6, Value::object(), 5125, 1, 300), 300);
    press("mcTarget35");
    runFor(2s);
    EXPECT_EQ(prizeOf(3, 5), "") << "a prize of 0 shows no amount";
    EXPECT_EQ(total(), "5125");
    EXPECT_FALSE(scene().child<DisplayObject>("mcContainer.mcCrystal").visible());
    runFor(1.2s);
    // The reply's `win` and not the 5125 coins.
    EXPECT_EQ(sceneText("mcPopup.txtTotalWin"), "300");
    press("btnCollect");
    EXPECT_FALSE(canTap("btnCollect")) << "one press pays";
    waitForExit();
    // "0@0" is the request sent on entry and "1@5" the crystal's. Between them are the picked
    // columns plus 1, with a version that goes up by one each time.
    EXPECT_THAT(choicesSent(), ElementsAre("0@0", "3@1", "1@2", "5@3", "6@4", "1@5"));
}

TEST_F(CrystalClimbTest, APrizeShowsItsWholeAmountHoweverLarge) {
    begin();
    // 5e9 does not fit a 32-bit integer, which ends at about 2.1e9 when signed, so a prize passed
    // through one would show another number.
    pick(0, 2, replyOf(2, rowOf(2, WIN, 5e9), 5e9));
    EXPECT_EQ(prizeOf(0, 2), "5,000,000,000");
    pick(1, 0, replyOf(3, rowOf(0, MULTIPLIER, 2.75), 5e9));
    EXPECT_EQ(prizeOf(1, 0), "x2") << "a fraction is cut";
}

TEST_F(CrystalClimbTest, ACollectEndsTheClimbWithTheRowRevealed) {
    begin(WITHOUT_EXPLOSIONS);
    pick(0, 1, replyOf(2, rowOf(1, ALL_WIN, 0), 30));
    // A log line names bonusBoom_1 for this bonus, and the climb still has to go on to row 1.
    EXPECT_THAT(logLines(), Contains(HasSubstr("bonusBoom_1")));
    EXPECT_TRUE(canTap("mcTarget10"));
    // LOSE ends the climb but not without pay: the level stays at 2, `finishBonus` is 1 and the
    // win is 60.
    pick(1, 3, replyOf(2, rowOf(3, LOSE, 0), 30, 1, 60), 60);
    EXPECT_EQ(jewel(1, 0).currentFrameLabel(), "lose_end");
    EXPECT_FALSE(canTap("mcTarget20"));
    runFor(1.2s);
    press("btnCollect");
    waitForExit();
    expectSettled();
}

TEST_F(CrystalClimbTest, AResumeAfterTheTopRowAsksForTheCrystalAndOpensNoRow) {
    // The items are those of the row played last, the fourth, so the pick in column 2 is jewel(3,
    // 2). Level 5 leaves only the crystal to ask for.
    Value data = replyOf(5, rowOf(2, WIN, 40), 0, 0, 0, 5)["data"];
    data.set("history", Value::object({{"level1", rowOf(0, WIN, 10)}, {"level2", rowOf(3, ALL_WIN, 0)}}));
    // Queued before the resume, because the request for the crystal goes out without a press.
    answer(replyOf(6, Value::object(), 5000, 1, 80), 80);
    resumeBonus(CONFIG, CRYSTAL, 7, Value::object({{"data", data}}));
    EXPECT_EQ(jewel(3, 2).currentFrameLabel(), "win_end");
    EXPECT_EQ(jewel(1, 0).currentFrameLabel(), "win_end") << "a restored win-all row stands open";
    // Summed up from the neighbours again, 5 * 5, as the restored item holds 0 and so do the
    // coins.
    EXPECT_EQ(prizeOf(1, 3), "25");
    runFor(2s);
    press("btnCollect");
    waitForExit();
    EXPECT_EQ(choicesSent().size(), 1U);
    EXPECT_THAT(choicesSent().front(), HasSubstr("1@"));
}

TEST_F(CrystalClimbTest, AResumeAtTheFirstRowAnswersEachClickOnce) {
    // A resume does not send the request that begin() answers, so no reply is queued for it and
    // the pick is the only choice counted below.
    resumeBonus(CONFIG, CRYSTAL, 7, Value::object({{"data", replyOf(1, Value::object(), 0)["data"]}}));
    EXPECT_EQ(total(), "") << "a resume with no coins shows no total";
    pick(0, 2, replyOf(2, rowOf(2, LOSE, 0), 0, 1, 0), 0);
    EXPECT_EQ(choicesSent().size(), 1U);
    // A picked jewel ends on win_end even when its kind is LOSE.
    EXPECT_EQ(jewel(0, 2).currentFrameLabel(), "win_end");
    runFor(1.2s);
    press("btnCollect");
    waitForExit();
    expectSettled();
}

TEST_F(CrystalClimbTest, CanBeLeftAtAnyStep) {
    // The only pick ends the climb, so the later steps fall into the reveal, the pop-up and the
    // way out.
    leaveAfterEachOf({
        [&] { begin(); },
        [&] {
            answer(replyOf(2, rowOf(0, LOSE, 0), 0, 1, 0), 0);
            press("mcTarget00");
        },
        [&] { runFor(0.3s); },
        [&] { runFor(1.5s); },
        [&] { press("btnCollect"); },
    });
}

} // namespace
} // namespace solvenna::test
