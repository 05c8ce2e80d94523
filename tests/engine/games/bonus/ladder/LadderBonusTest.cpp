/*
 * Climbs the ladder bonus games, in which one item is picked on each stage and a losing or
 * worthless pick leads to the outro. A table of four ladders holds the scene paths, counts and
 * number formats in which they differ, so the same parameterized tests run on all four. The
 * fixture keeps the ladder being played, builds item names and server answers from it, and queues
 * an answer before the press that asks for it. Tests then let a fixed stage time pass and check
 * captions, totals, sounds and the choices sent. Separate tests cover what is peculiar to a single
 * ladder.
 */
#include "engine/games/bonus/CountedSounds.h"
#include "engine/slot/bonus/NumberAnimation.h"
#include "engine/slot/view_controller/CHeader.h"
#include "platform/core/Strings.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// What sets one ladder apart from another for these tests. A further ladder needs a row of this
// kind and a place in the list of parameters below.
struct Ladder {
    const char* name;
    int bonusId;
    int stages;
    // Items on one stage, numbered from 1.
    int items;
    /// The path from the scene to the board, and the items on it.
    std::string board;
    // Start of an item's name; nameOf() adds the stage, if stageInName is set, and then the
    // number. With it, item 3 of stage 2 is "mcItem23"; without it, "mcItem3" on whatever stage is
    // showing.
    std::string prefix;
    bool stageInName;
    // Text of the running total. This path and outroWin start at the scene, not at the board.
    std::string total;
    std::string outroWin;
    /// How a value of 0 is captioned.
    std::string zero;
    /// Amounts in full money form, which has two decimals from 10 on too.
    bool money = false;
};

const Ladder CLABBERT{"Clabbert", 31, 4, 4, "mcUI.", "mcItem", true, "txtTotalWin", "popupOutro.txtWin", "0.00"};
const Ladder SINDRALO{"Sindralo", 32,  4, 4, "mcBonus.", "mcItem", false, "mcBonus.txtTotalWin", "mcPopupOutro.txtWin",
                      "0",        true};
const Ladder TUVESSLE{
    "Tuvessle", 33,  5, 5, "mcBonus.", "mcTube", false, "mcBonus.txtTotalWin", "mcBonus.popupOutro.txtWin",
    "0.00",     true};
const Ladder TREVALDE{"Trevalde", 34, 5, 5, "mcUI.", "mcDisc", true, "txtTotalWin", "popupOutro.txtWin", "0.00"};

// GoogleTest finds this by the argument's type, and PrintToStringParamName() makes the test names
// from it. The name must therefore be unique and consist of letters, digits or underscores.
void PrintTo(const Ladder& ladder, std::ostream* stream) {
    *stream << ladder.name;
}

// The helpers read ladder_, so begin() or resume() has to come before any of them.
class LadderTest : public CountedSoundsTest {
protected:
    static constexpr const char* CONFIG = "test/ladders/config";
    /// Longer than any stage's reveals and its move to the next.
    static constexpr Seconds STAGE_TIME = 7s;
    // Value under the items not picked. It differs from the values given to picks, so a caption
    // mixed up between two items is noticed.
    static constexpr double OTHERS = 5;

    LadderTest() {
        // One pool of names serves all the ladders, whose sound sets differ.
        addSounds({"bonusbg",  "intro",       "outro",       "win1",      "win2",       "lose1",  "lose2",
                   "bonus_bg", "bonus_intro", "bonus_popup", "bonus_win", "bonus_lose", "win",    "lose",
                   "bubbles",  "bad",         "level1",      "level2",    "level3",     "level4", "level5"});
    }

    void begin(const Ladder& ladder) {
        ladder_ = ladder;
        start(CONFIG);
        scriptSpin({.bonusId = ladder.bonusId});
        enterBonus();
        runFor(1s);
    }

    // `next` is the last stage finished, so play goes on at next + 1: a saved 2 resumes on stage 3
    // with `money` as its total.
    void resume(const Ladder& ladder, int next, double money) {
        ladder_ = ladder;
        const Value data = R"({"level": {"next": 0}, "win": {"money": 0}})"_value;
        data["level"].set("next", next);
        data["win"].set("money", money);
        resumeBonus(CONFIG, ladder.bonusId, 9, Value::object({{"data", data}}));
        runFor(1s);
    }

    /// The answer to a pick on the stage: the picked value, and OTHERS under every other item.
    Value stageAnswer(int stage, int picked, double value, double win) const {
        // "finish" is 1 in the answers of middle stages too, and the climb still goes on, so it
        // does not mark the end. The sum matches no amount that a test expects, so a text taken
        // from it would fail.
        Value result = Value::object({{"finish", 1}, {"sum", 12345}});
        for (int number = 1; number <= ladder_.items; ++number)
            result.set(concat("id", number), Value::object({{"value", number == picked ? value : OTHERS},
                                                            {"selected", number == picked ? 1 : 0}}));
        return Value::object(
            {{"win", win}, {"data", Value::object({{"level", Value::object({{"next", stage}, {"result", result}})}})}});
    }

    /// Picks on the stage and waits for its reveals. The last answer pays `win`.
    void pick(int stage, int number, double value, double win = 0, bool last = false) {
        // Queued before the press that requests it. On a middle stage the reply names a running
        // win but nothing is paid; the payment comes with the last pick.
        answer(stageAnswer(stage, number, value, win), last ? win : 0);
        press(nameOf(stage, number));
    }

    std::string nameOf(int stage, int number) const {
        return concat(ladder_.prefix, ladder_.stageInName ? std::to_string(stage) : "", number);
    }
    Clip& item(int stage, int number) { return scene().child<Clip>(ladder_.board + nameOf(stage, number)); }
    std::string captionOf(int stage, int number) {
        return item(stage, number).child<TextField>("mcTitle.txtValue").text();
    }
    bool isGrey(int stage, int number) { return item(stage, number).colorAdjust().saturation == 0; }
    // The stored path ends in a dot for joining with item names, so it is cut off here: "mcUI."
    // becomes "mcUI".
    Clip& board() { return scene().child<Clip>(ladder_.board.substr(0, ladder_.board.size() - 1)); }
    std::string total(double amount) const {
        return coins(ladder_.money ? MoneyFormatter::getFull(amount) : NumberAnimation::TruncToString2(amount, true));
    }
    // The button becoming tappable, not the pop-up appearing, counts as the outro being ready.
    void waitForOutro() {
        waitFor([&] { return canTap("btnCollect"); }, "the outro", 20s);
    }

    Ladder ladder_ = CLABBERT;
};

class EveryLadder : public LadderTest, public testing::WithParamInterface<Ladder> {};

INSTANTIATE_TEST_SUITE_P(Ladders, EveryLadder, testing::Values(CLABBERT, SINDRALO, TUVESSLE, TREVALDE),
                         testing::PrintToStringParamName());

TEST_P(EveryLadder, ClimbsEveryStageAndPaysTheAnswersWin) {
    begin(GetParam());
    std::vector<std::string> expected;
    for (int stage = 1; stage <= ladder_.stages; ++stage) {
        // Moves the pick along with the stage: with four items the stages 1 to 4 pick 2, 3, 4 and
        // 1, so each item number is used once.
        const int picked = stage % ladder_.items + 1;
        const bool last = stage == ladder_.stages;
        // The last answer pays 999 while the board adds up to 20 per stage, 80 or 100, so the
        // outro shows which of the two it uses.
        pick(stage, picked, 20, last ? 999 : 20 * stage, last);
        expected.push_back(concat(picked, "@", stage - 1));
        // The neighbour of the picked item must be locked while the answer is awaited; otherwise a
        // second tap would send another request for the same stage.
        EXPECT_FALSE(canTap(nameOf(stage, picked % ladder_.items + 1))) << "one request at a time";
        // pick() returns right after the press, so the reveals and the move to the next stage
        // happen in this time.
        runFor(STAGE_TIME);
        EXPECT_EQ(sceneText(ladder_.total), total(20 * stage));
        if (!last) {
            EXPECT_TRUE(canTap(nameOf(stage + 1, 1))) << "stage " << stage + 1;
            continue;
        }
        // The picked value may be written short, but the values of the others keep two decimals on
        // all the ladders.
        EXPECT_EQ(captionOf(stage, picked), ladder_.bonusId == SINDRALO.bonusId ? "20.00" : "20");
        EXPECT_FALSE(isGrey(stage, picked));
        const int other = picked % ladder_.items + 1;
        EXPECT_EQ(captionOf(stage, other), "5.00");
        EXPECT_TRUE(isGrey(stage, other));
    }
    waitForOutro();
    runFor(4s);
    EXPECT_EQ(sceneText(ladder_.outroWin), coins("999")) << "the answer's win, not the board's total";
    // Covers both names of the background music, bonusbg and bonus_bg.
    EXPECT_THAT(playingSounds(), Not(Contains(HasSubstr("bg"))));
    press("btnCollect");
    // The first press locks the button, so the win cannot be collected twice.
    EXPECT_FALSE(canTap("btnCollect"));
    waitForExit();
    EXPECT_EQ(choicesSent(), expected);
    expectSettled();
}

TEST_P(EveryLadder, ResumesOnTheStageAfterTheSavedStepWithItsTotal) {
    resume(GetParam(), 2, 30);
    runFor(1s);
    EXPECT_EQ(sceneText(ladder_.total), total(30));
    EXPECT_TRUE(canTap(nameOf(3, 2)));
    // A value of -1 is a losing pick. It ends the climb, yet the 30 won before it is still paid.
    pick(3, 2, -1, 30, true);
    runFor(STAGE_TIME);
    waitForOutro();
    press("btnCollect");
    waitForExit();
    // The step after the @ is the saved stage, 2, and not the 9 with which the record was resumed.
    EXPECT_THAT(choicesSent(), ElementsAre("2@2"));
    expectSettled();
}

// A value of 0 ends the climb on the first stage but is not shown as a loss: the item stops at
// "good_end", where -1 leads to "bad_end".
TEST_P(EveryLadder, EndsWithTheOutroOnAPickWorthNothing) {
    begin(GetParam());
    pick(1, 1, 0, 0, true);
    runFor(STAGE_TIME);
    EXPECT_EQ(captionOf(1, 1), ladder_.zero);
    EXPECT_EQ(item(1, 1).currentFrameLabel(), "good_end");
    waitForOutro();
    press("btnCollect");
    waitForExit();
    expectSettled();
}

// The losing pick on stage 2 takes the steps on to the outro, so that leaving during the collect
// is covered as well.
TEST_P(EveryLadder, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] { begin(GetParam()); },
        [&] { pick(1, 1, 10, 10); },
        [&] { runFor(0.5s); },
        [&] { runFor(2s); },
        [&] { runFor(STAGE_TIME); },
        [&] { pick(2, 1, -1, 10, true); },
        [&] { runFor(STAGE_TIME); },
        [&] { press("btnCollect"); },
    });
}

TEST_F(LadderTest, ClabbertsHintShowsAWinnerOfTheStageOrElseThePick) {
    begin(CLABBERT);
    Clip& hinted = board().child<Clip>("idea.items");
    pick(1, 2, 10, 10);
    runFor(STAGE_TIME);
    EXPECT_EQ(hinted.currentFrameLabel(), "mcItem12");
    EXPECT_EQ(timesPlayed("win1"), 1);

    Value lost = stageAnswer(2, 3, -1, 10);
    // On stage 2 the items 1 and 2 and the picked 3 all lose, which leaves item 4 as the sole
    // winner. The hint must then point at mcItem24 and not at the pick.
    lost["data"]["level"]["result"]["id4"].set("value", 50);
    for (const int number : {1, 2})
        lost["data"]["level"]["result"][concat("id", number)].set("value", -1);
    answer(lost, 10);
    press("mcItem23");
    runFor(STAGE_TIME);
    EXPECT_EQ(board().child<Clip>("idea.items").currentFrameLabel(), "mcItem24");
    EXPECT_EQ(timesPlayed("lose2"), 1);
    EXPECT_EQ(item(2, 3).currentFrameLabel(), "bad_end");
    waitForOutro();
    press("btnCollect");
    waitForExit();
    // The second game needs a fresh start: the scene is dropped first, then whatever was scripted
    // for the first game.
    unload();
    forgetScript();

    begin(CLABBERT);
    Value nothing = stageAnswer(1, 4, -1, 0);
    // With no winner on the whole stage the hint has nothing better to show and falls back to the
    // pick, mcItem14.
    for (int number = 1; number <= 4; ++number)
        nothing["data"]["level"]["result"][concat("id", number)].set("value", -1);
    answer(nothing);
    press("mcItem14");
    runFor(STAGE_TIME);
    EXPECT_EQ(board().child<Clip>("idea.items").currentFrameLabel(), "mcItem14");
    EXPECT_EQ(timesPlayed("lose1"), 1);
    waitForOutro();
}

TEST_F(LadderTest, TrevaldeMixesALayerForEveryStageWonAndASourNoteForALoss) {
    begin(TREVALDE);
    pick(1, 1, 10, 10);
    runFor(STAGE_TIME);
    EXPECT_THAT(playingSounds(), IsSupersetOf({"bonusbg", "level1"}));
    EXPECT_EQ(board().currentFrameLabel(), "stage2");
    // Compares the first four letters, so any label that begins with "idle" will do.
    EXPECT_EQ(scene().child<Clip>("mcDJ").currentLabel().substr(0, 4), "idle");
    pick(2, 1, 10, 20);
    runFor(STAGE_TIME);
    // Cleared so that the list below begins with the losing third pick.
    playedSounds.clear();
    pick(3, 4, -1, 20, true);
    waitForOutro();
    // After the loss the mix starts again from its base with one layer for each of the two stages
    // won, and "bad" comes on top.
    EXPECT_THAT(playedSounds, ElementsAre("lose", "bonusbg", "level1", "level2", "bad", "outro"));
    EXPECT_EQ(timesPlayed("outro"), 1);
}

TEST_F(LadderTest, TrevaldeWithoutItsResetLabelsMakesTheNextDiscsAtTheStage) {
    Ladder sparse = TREVALDE;
    // This id leads to a ladder whose art lacks the reset labels. The missing label is logged and
    // the discs of stage 2 must still be there to tap.
    sparse.bonusId = 35;
    begin(sparse);
    pick(1, 1, 10, 10);
    runFor(STAGE_TIME);
    EXPECT_THAT(logLines(), Contains(HasSubstr("has no frame reset2")));
    EXPECT_TRUE(canTap("mcDisc21"));
}

TEST_F(LadderTest, TuvessleHidesTheHeaderUntilTheCollect) {
    begin(TUVESSLE);
    EXPECT_EQ(spy().count(CHeader::HIDE), 1);
    pick(1, 1, -1, 0, true);
    runFor(STAGE_TIME);
    waitForOutro();
    // Counted once the outro is up, so that the rise checked below can only come from the collect.
    const int shown = spy().count(CHeader::SHOW);
    press("btnCollect");
    EXPECT_GT(spy().count(CHeader::SHOW), shown);
    waitForExit();
}

TEST_F(LadderTest, SindraloRevealsByTheClockAndDecidesFourSecondsAfterTheAnswer) {
    begin(SINDRALO);
    // With its pointer switched off, this cover does not catch the taps meant for the items of the
    // first stage.
    EXPECT_FALSE(board().child<DisplayObject>("mcMouseDisable1").pointerEnabled());
    pick(1, 1, 12.5, 12.5);
    // The checks close in on two moments. The reveal falls between 0.9 and 1.1 seconds after the
    // pick, and the board moves on between 3.8 and 4.1 seconds, so changing one of these waits
    // shifts the later checks too.
    runFor(0.9s);
    EXPECT_FALSE(isGrey(1, 2));
    runFor(0.2s);
    EXPECT_EQ(timesPlayed("bonus_win"), 1);
    EXPECT_EQ(captionOf(1, 1), "12.50");
    runFor(2.7s);
    EXPECT_EQ(board().currentFrame(), 1);
    runFor(0.3s);
    EXPECT_EQ(board().currentFrame(), 2);
    EXPECT_EQ(sceneText(SINDRALO.total), coins("12.50"));
}

} // namespace
} // namespace solvenna::test
