/*
 * Climbs a bonus of four rows of six targets, where a winning pick opens the next row and a losing
 * one leads to a pop-up with a collect button. The tests run for two games that differ in the
 * layout of the reply, in how numbers are written and in the version of the first request. rowOf()
 * and replyTo() build a reply in the layout of game_, pick() queues it and presses, and target()
 * and its helpers read the row afterwards. So game_ must be set first, by begin() or by the test
 * itself.
 */
#include "engine/games/bonus/CountedSounds.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct RowGame {
    const char* name;
    int bonusId;
    // Chooses the layout of the reply: `items` with a type for each column, or `level.result` with
    // values and no types.
    bool itemsReply;
    /// The version of the first request.
    int firstStep;
};

const RowGame LEVEL_REPLY{"SolvennaSlotBonus", 41, false, 0};
const RowGame ITEMS_REPLY{"SolvennaSlotBonus2", 42, true, 1};

// PrintToStringParamName() takes the suffix of the test names from here.
void PrintTo(const RowGame& game, std::ostream* stream) {
    *stream << game.name;
}

// Not used as the value of a pick, so a shown 3 comes from a column that was not picked.
constexpr double OTHERS = 3;

class RowClimbTest : public CountedSoundsTest, public testing::WithParamInterface<RowGame> {
protected:
    static constexpr const char* CONFIG = "test/rows/config";
    /// Longer than a pick's reveal and the others'.
    static constexpr Seconds ROW_TIME = 2s;

    RowClimbTest() { addSounds({"bonusbg", "intro", "outro", "win", "lose"}); }

    void begin() {
        // Until here game_ is LEVEL_REPLY, so a reply built before begin() would have the wrong
        // layout for the second game.
        game_ = GetParam();
        start(CONFIG);
        scriptSpin({.bonusId = game_.bonusId});
        enterBonus();
        runFor(1s);
    }

    /// The row of six as either reply lists it: the pick's value and type, OTHERS under the rest.
    Value rowOf(int picked, double value, int type) const {
        Value row = Value::object();
        // Columns and ids both count from 1: `picked` = 2 selects id2.
        for (int column = 1; column <= 6; ++column) {
            Value entry = Value::object({{"value", column == picked ? value : OTHERS}, {"selected", column == picked}});
            if (game_.itemsReply)
                entry.set("type", concat(column == picked ? type : 1));
            row.set(concat("id", column), entry);
        }
        return row;
    }

    /// The reply to a pick on the row with that index.
    Value replyTo(int row, int picked, double value, int type, double win) const {
        Value data = Value::object();
        if (game_.itemsReply) {
            // The two layouts count differently: after row 0 this one says level 2, the other says
            // next 1.
            data.set("level", row + 2);
            data.set("items", rowOf(picked, value, type));
            // Stays 100 whatever was won. The climb expects a total of 6000, so that total is not
            // read from here.
            data.set("coins", 100);
        } else {
            data.set("level", Value::object({{"next", row + 1}, {"result", rowOf(picked, value, type)}}));
        }
        return Value::object({{"win", win}, {"data", data}});
    }

    void pick(int row, int column, double value, int type = 1, double win = 0, bool last = false) {
        // The win is written into the reply in any case, but only the last pick pays it out.
        // Queued before the press, since the press sends the request.
        answer(replyTo(row, column, value, type, win), last ? win : 0);
        press(concat("mcTarget", row, column));
    }

    Clip& target(int row, int column) { return scene().child<Clip>(concat("mcContainer.mcTarget", row, column)); }
    std::string valueOf(int row, int column) { return target(row, column).child<TextField>("mcText.txtValue").text(); }
    int textFrame(int row, int column) { return target(row, column).child<Clip>("mcText").currentFrame(); }

    RowGame game_ = LEVEL_REPLY;
};

INSTANTIATE_TEST_SUITE_P(Rows, RowClimbTest, testing::Values(LEVEL_REPLY, ITEMS_REPLY),
                         testing::PrintToStringParamName());

TEST_P(RowClimbTest, ClimbsFourRowsAndPaysTheRepliesWinAfterThePopup) {
    begin();
    EXPECT_EQ(target(1, 1).currentFrameLabel(), "unavailable");
    for (int row = 0; row < 4; ++row) {
        const bool last = row == 3;
        // The win of the last reply, 9000, is not the 4 * 1500 = 6000 of the prizes, so the total
        // on the board and the one in the pop-up can be told apart.
        pick(row, 2, 1500, 1, last ? 9000 : 0, last);
        EXPECT_FALSE(canTap(concat("mcTarget", row, 3))) << "one request at a time";
        runFor(ROW_TIME);
        // The frame of the text follows the row: row 0 shows frame 1, row 3 shows frame 4.
        EXPECT_EQ(textFrame(row, 5), row + 1);
        if (!last) {
            EXPECT_TRUE(canTap(concat("mcTarget", row + 1, 1)));
        }
    }
    // The game of the items reply writes plain whole numbers. The other one groups thousands and
    // gives a small amount two decimals.
    EXPECT_EQ(valueOf(3, 2), game_.itemsReply ? "1500" : "1,500");
    EXPECT_EQ(valueOf(3, 5), game_.itemsReply ? "3" : "3.00");
    EXPECT_EQ(sceneText("mcContainer.txtTotalWin"), game_.itemsReply ? "6000" : "6,000");
    EXPECT_EQ(timesPlayed("win"), 4);
    EXPECT_EQ(timesPlayed("outro"), 1);
    EXPECT_FALSE(canTap("btnCollect"));
    runFor(1.2s);
    EXPECT_TRUE(canTap("btnCollect"));
    runFor(1.5s);
    EXPECT_THAT(sceneText("mcContainer.popupOutro.txtTotalWin"), HasSubstr("9,000"));
    if (game_.itemsReply) {
        EXPECT_EQ(sceneText("mcContainer.popupOutro.txtCoins"), concat(9000 / slotServer().GetFullBet()));
    }
    press("btnCollect");
    waitForExit();
    const int first = game_.firstStep;
    // The picked column, with a version that goes up by one for each row: "2@0" to "2@3" in one
    // game, "2@1" to "2@4" in the other.
    EXPECT_THAT(choicesSent(), ElementsAre(concat("2@", first), concat("2@", first + 1), concat("2@", first + 2),
                                           concat("2@", first + 3)));
    expectSettled();
}

TEST_P(RowClimbTest, ALastReplyWithoutItsWinShowsNoneWon) {
    begin();
    // Ends both games in the first row: the value 0 does so for the level reply, the type 2 for
    // the items reply.
    Value reply = replyTo(0, 2, 0, 2, 0);
    reply.remove("win");
    answer(reply);
    press("mcTarget02");
    runFor(ROW_TIME);
    waitFor([this] { return canTap("btnCollect"); }, "the pop-up", 5s);
    runFor(1.5s);
    if (game_.itemsReply) {
        EXPECT_EQ(sceneText("mcContainer.popupOutro.txtCoins"), "0");
    }
    // Empty, as after a loss.
    expectNothingWonAndLeave("mcContainer.popupOutro.txtTotalWin", "", "btnCollect");
}

TEST_P(RowClimbTest, APickedPrizeIsShownWholeAndTheOthersAsTheyAre) {
    begin();
    // The fraction is cut and not rounded: 12.75 becomes 12 or 12.00, not 13.
    pick(0, 2, 12.75);
    runFor(ROW_TIME);
    EXPECT_EQ(valueOf(0, 2), game_.itemsReply ? "12" : "12.00");
    EXPECT_EQ(valueOf(0, 5), game_.itemsReply ? "3" : "3.00");
}

TEST_P(RowClimbTest, APopupOverABetOf0ShowsNoMultipleOfIt) {
    if (!GetParam().itemsReply)
        GTEST_SKIP() << "only the game of the items reply shows the win as a multiple of the bet";
    begin();
    // Set once the bonus is open and before the pick, so that a win of 500 meets a bet of 0 when
    // the multiple is worked out. A plain division would give no usable number there.
    slotServer().CurrentBet = 0;
    answer(replyTo(0, 2, 0, 2, 500), 500);
    press("mcTarget02");
    runFor(ROW_TIME);
    waitFor([this] { return canTap("btnCollect"); }, "the pop-up", 5s);
    runFor(1.5s);
    EXPECT_EQ(sceneText("mcContainer.popupOutro.txtCoins"), "0");
}

TEST_P(RowClimbTest, ALosingPickRevealsTheRowAndEndsWithTheLoseSoundLater) {
    begin();
    // A value of 0 does not win the first game, and a type that is neither win nor lose does not win the second.
    pick(0, 4, game_.itemsReply ? 50 : 0, game_.itemsReply ? 5 : 1, 0, true);
    // The sound is due between 0.4s and 0.6s after the pick, so it is checked on both sides.
    runFor(0.4s);
    EXPECT_EQ(timesPlayed("lose"), 0);
    runFor(0.2s);
    EXPECT_EQ(timesPlayed("lose"), 1);
    runFor(ROW_TIME);
    // A losing pick ends on the same label as a winning one; the label does not tell the result.
    EXPECT_EQ(target(0, 4).currentFrameLabel(), "good_end");
    EXPECT_EQ(target(0, 1).currentFrameLabel(), "show_other_end");
    EXPECT_FALSE(canTap("mcTarget11"));
    runFor(3s);
    press("btnCollect");
    waitForExit();
    expectSettled();
}

TEST_P(RowClimbTest, ResumesOnTheNextRowWithThePlayedRowsDrawn) {
    // begin() is not called here, so game_ is set by hand before replyTo() and rowOf() read it.
    game_ = GetParam();
    Value data = replyTo(1, 3, 250, 1, 0)["data"];
    // Row 0 was won with 400 and row 1 with 250, which makes the 650 used below. Levels count from
    // 1 here, so level1 is row 0. The history sits beside the items in one layout and inside
    // `level` in the other.
    const Value history = Value::object({{"level1", rowOf(6, 400, 1)}});
    if (game_.itemsReply) {
        data.set("history", history);
        data.set("coins", 650);
    } else {
        data["level"].set("history", history);
        data.set("win", Value::object({{"money", 650}}));
    }
    resumeBonus(CONFIG, game_.bonusId, 9, Value::object({{"data", data}}));
    runFor(ROW_TIME);
    EXPECT_EQ(target(1, 3).currentFrameLabel(), "good_end");
    EXPECT_EQ(target(0, 6).currentFrameLabel(), "good_end");
    EXPECT_EQ(target(0, 1).currentFrameLabel(), "show_other_end");
    EXPECT_EQ(textFrame(1, 1), 2);
    EXPECT_EQ(sceneText("mcContainer.txtTotalWin"), "650");
    EXPECT_EQ(timesPlayed("intro"), 0);
    EXPECT_FALSE(canTap("mcTarget13"));
    // The value -1 loses in one game and the type 8 in the other, so one call ends both.
    pick(2, 1, -1, 8, 650, true);
    runFor(ROW_TIME + 3s);
    press("btnCollect");
    waitForExit();
    // Two rows were played before the resume, so the version goes on at 2 or 3, and restoring them
    // sends nothing.
    EXPECT_THAT(choicesSent(), ElementsAre(concat("1@", game_.firstStep + 2)));
    expectSettled();
}

TEST_P(RowClimbTest, CanBeLeftAtAnyStep) {
    // The steps build on each other: a won row, a lost one, a stop before the lose sound is due,
    // the pop-up and the collect.
    leaveAfterEachOf({
        [&] { begin(); },
        [&] { pick(0, 1, 10); },
        [&] { runFor(ROW_TIME); },
        [&] { pick(1, 1, -1, 8, 10, true); },
        [&] { runFor(0.3s); },
        [&] { runFor(ROW_TIME + 3s); },
        [&] { press("btnCollect"); },
    });
}

} // namespace
} // namespace solvenna::test
