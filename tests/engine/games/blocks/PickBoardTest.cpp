// The five pick boards in the real slot: what they all do, what each of the two families does, and their own ways.
#include "engine/shared/ClientReceiveMsgVO.h"
#include "engine/slot/bonus/BonusGameHolder.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/HideHudElementsMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* PHONE = "test/boards/config";
constexpr const char* ON_DESKTOP = "test/boards-desktop/config";

// One row for each board under test. The parameterised tests take their expectations from it, and
// branch on bonusId where the art or the messages of a board differ.
struct Board {
    const char* name;
    int bonusId;
    // Decides how the board ends: with an outro and its collect button when true, with free spins
    // when false.
    bool paysCoins;
    const char* introSound;
    /// Of the first pick in the tests below.
    const char* pickSound;
    /// For a line bet of 5.
    const char* betText = "";
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test
// names from it. The names must therefore be unique and made of letters, digits and underscores.
void PrintTo(const Board& board, std::ostream* out) {
    *out << board.name;
}

constexpr Board RENQUISH{"Renquish", 3, true, "bonus_intro2", "bonus_win_picks", "5"};
constexpr Board PENNIVALE{"Pennivale2", 6, true, "bonus_intro", "bonus_win_picks", "5.00"};
constexpr Board MORVIQUE{"Morvique", 7, true, "bonus_intro", "bonus_win", "5"};
constexpr Board SKEDWYN{"Skedwyn", 8, false, "bonus_preintro", "bonus_win_multiplier"};
constexpr Board ORVENDEL{"Orvendel", 9, false, "bonus_popup", "bonus_intro"};
constexpr int ORVENDEL_WITHOUT_POPUP = 11;
constexpr int SKEDWYN_WITHOUT_BOARD = 12;

class BoardTest : public BonusTest {
protected:
    BoardTest() { addSounds({"bonus_win", "bonus_preintro", "bonus_popup", "bonus_win_fs", "bonus_win_collect"}); }

    // The win goes in twice, as a field of the reply and as an argument of its own.
    void answerData(std::string_view data, double win = 0) {
        answer(Value::object({{"win", win}, {"data", Value::parse(data)}}), win);
    }

    // The reply is set up before the bonus is entered because the opening itself asks for one: it
    // is the "0@0" at the head of the lists of choices. It also gives the figures that the board
    // starts with, such as 2 picks and x1.
    void trigger(int bonusId, const char* config = PHONE, std::map<int, int> cells = {}) {
        start(config);
        scriptSpin({.cells = std::move(cells), .bonusId = bonusId});
        answerData(R"({"countStep": 2, "coinsMultiplier": 1, "coins": 0, "spins": 1, "spinsMultiplier": 1})");
        enterBonus();
    }

    // Orvendel shows a pop-up first, and its board comes only after the begin button.
    void open(const Board& board) {
        trigger(board.bonusId);
        if (board.bonusId == ORVENDEL.bonusId)
            press("btnBegin");
        waitForBoard();
    }

    void waitForBoard() {
        waitFor([this] { return scene().currentLabel() == "stop"; }, "the end of the intro");
    }

    // The reply has to be ready before the press that asks for it. The index counts from 0 while
    // the ids on the wire count from 1, so pick(2) is answered under "id3" and goes out as "3@"
    // and the step.
    void pick(int index, std::string_view data, double win = 0) {
        waitForBoard();
        answerData(data, win);
        press(concat("mcTarget", index));
    }

    Clip& target(int index) { return scene().child<Clip>(concat("mcContainer.mcTarget", index)); }

    void waitForFreeSpins() {
        waitFor([this] { return send(CExtraFreeRotationMessages::IS_LIVE) != 0; }, "the free spins", 10s);
    }
};

class EveryBoardTest : public BoardTest, public testing::WithParamInterface<Board> {
protected:
    // Reaches the point where the picks are over, which for a prize board is the outro before its
    // collect, not the exit.
    void waitForEnd() {
        if (GetParam().paysCoins)
            waitFor([this] { return canTap("btnCollect"); }, "the outro", 10s);
        else
            waitForFreeSpins();
    }
};

TEST_P(EveryBoardTest, RepliesThatListTooLittleOrTooMuchDoNotStrandThePlayer) {
    open(GetParam());
    // The first reply lists nothing, the second gives an unlisted type, and the third ends the
    // board without listing its own pick. Ids lose one on the way to an index, so id0 is logged as
    // -1 and id99 as 98.
    pick(0, R"({"items": {}})");
    pick(1, R"({"items": {"id2": {"type": 77, "value": 1}}})");
    pick(2, R"({"finished": "1", "spins": 3, "items": {"id0": {"selected": 0}, "id99": {"selected": 0}}})");
    runFor(1s);
    EXPECT_FALSE(canTap("mcTarget3")) << "the board is over, though the reply does not turn this one over";
    waitForEnd();

    EXPECT_TRUE(hasLogged("does not list the picked item 1"));
    EXPECT_TRUE(hasLogged(R"(id "-1" from response is wrong)"));
    EXPECT_TRUE(hasLogged(R"(id "98" from response is wrong)"));
    EXPECT_THAT(choicesSent(), ElementsAre("0@0", "1@1", "2@2", "3@3"));
}

TEST_P(EveryBoardTest, ResumesWithItsPicksOpen) {
    // The board resumes at step 4 and sends no opening choice, so the one pick below goes out as
    // "1@4". Of the recorded items only id2 is on the board: it is target 1, which must stand open
    // as a win although its "selected" is 0.
    resumeBonus(PHONE, GetParam().bonusId, 4, R"({"data": {"coins": 12.4, "countStep": 1, "coinsMultiplier": 3,
        "spins": 7, "spinsMultiplier": 3, "items": {"id0": {}, "id2": {"type": 1, "selected": 0}, "id40": {}}}})"_value);
    runFor(1.5s);
    EXPECT_FALSE(canTap("mcTarget1"));
    EXPECT_FALSE(isVisible("btnBegin"));
    EXPECT_THAT(target(1).currentLabel(), testing::MatchesRegex("win.*_end"));
    EXPECT_THAT(playingSounds(), Contains("bonus_ambient"));
    EXPECT_THAT(playedSounds, Not(Contains(GetParam().introSound)));
    EXPECT_EQ(hasLogged(R"(id "39" from response is wrong)"), GetParam().paysCoins)
        << "only the prize boards log a recorded pick that is off the board";
    if (GetParam().paysCoins)
        EXPECT_EQ(sceneText("mcContainer.mcStatusBar.txtWin"), "12.4");
    else
        EXPECT_EQ(fieldText(GetParam().bonusId == SKEDWYN.bonusId ? "mcFreespins" : "mcStatusBar", "txtFreespins"),
                  "7");

    pick(0, R"({"finished": 1, "spins": 7, "items": {"id1": {"type": 1, "value": 5}}})");
    waitForEnd();
    EXPECT_THAT(choicesSent(), ElementsAre("1@4"));
}

TEST_P(EveryBoardTest, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] { trigger(GetParam().bonusId); },
        [&] {
            // The trigger was the step before, so open() cannot be used here and its press of the
            // begin button is repeated.
            if (GetParam().bonusId == ORVENDEL.bonusId)
                press("btnBegin");
            pick(0, R"({"finished": 1, "spins": 2, "items": {"id1": {"type": 1}, "id2": {"selected": 0}}})");
            runFor(0.3s);
        },
        [&] { runFor(1.5s); },
        [&] { waitForEnd(); },
    });
}

class PrizeBoardTest : public EveryBoardTest {};

TEST_P(PrizeBoardTest, PlaysFromItsTriggerToTheServersBalance) {
    const bool isRenquish = GetParam().bonusId == RENQUISH.bonusId;
    // Gives the label a target stands on and its text, as in "win_picks_end +2". Renquish keeps
    // both one clip deeper, in mcWinType.
    const auto prize = [&](int index) {
        Clip& art = isRenquish ? target(index).child<Clip>("mcWinType") : target(index);
        return concat(
            art.currentLabel(), " ",
            fieldText(concat("mcTarget", index), isRenquish ? "mcWinType.mcText.txtValue" : "mcText.txtValue"));
    };
    const auto status = [this] {
        const auto figure = [this](const char* name) { return fieldText("mcStatusBar", name); };
        return concat(figure("txtWin"), " ", figure("txtPicks"), " ", figure("txtMultiplier"));
    };
    open(GetParam());
    EXPECT_EQ(status(), "0 2 x1");
    EXPECT_THAT(playedSounds, Contains(GetParam().introSound));
    EXPECT_EQ(spy().count(HideHudElementsMessages::BONUS_HIDE), 1);

    // The pick adds no coins: the status moves from 2 picks to 3 because the reply's countStep
    // says so, not by adding the prize's value of 2.
    pick(2, R"({"countStep": 3, "items": {"id3": {"type": 3, "value": 2, "selected": 1}}})");
    runFor(0.3s);
    EXPECT_FALSE(canTap("mcTarget0")) << "while a target opens";
    EXPECT_THAT(playedSounds, Contains(GetParam().pickSound));
    EXPECT_EQ(status(), "0 3 x1");

    // Money is shown in units of the line bet of 5: the win of 62 reads 12.4 and the jackpot of
    // 10000 reads 2,000. The picked item has no "selected" and opens as a win, while id2 and id4
    // carry 0 and open as losses. One value is a string, which must be read like a number.
    pick(
        0,
        R"({"finished": 1, "countStep": 0, "coins": 12.4, "coinsMultiplier": 1, "items": {"id1": {"type": 1, "value": "62"},
        "id2": {"type": 6, "value": 10000, "selected": 0}, "id4": {"type": 5, "value": 1, "selected": 0}}})",
        62);
    runFor(2s);
    EXPECT_EQ(prize(0), "win_coins_end 12.4");
    EXPECT_EQ(prize(1), "lose_jackpot_end 2,000");
    EXPECT_EQ(prize(2), "win_picks_end +2");
    EXPECT_EQ(prize(3), "lose_multiplier_end +1");
    // The status bar shows the 12.4 coins as a whole number; the target and the outro keep the
    // fraction.
    EXPECT_EQ(status(), "12 0 x1");
    EXPECT_FALSE(isVisible("mcPopupOutro"));
    if (GetParam().bonusId == MORVIQUE.bonusId) {
        EXPECT_EQ(target(3).child<Clip>("mcMask").currentFrame(), 4);
    }

    waitForEnd();
    runFor(1.5s);
    EXPECT_EQ(sceneText("mcPopupOutro.txtCoins"), "12.4");
    EXPECT_EQ(sceneText("mcPopupOutro.txtBet"), GetParam().betText);
    EXPECT_EQ(sceneText("mcPopupOutro.txtMultiplier"), "1");
    EXPECT_EQ(sceneText("mcPopupOutro.txtTotalWin"), "62.00");
    EXPECT_THAT(playingSounds(), Not(Contains("bonus_ambient")));
    tap("btnCollect");
    // The button goes dead at the first tap, so the win cannot be collected twice.
    EXPECT_FALSE(canTap("btnCollect"));
    waitForExit();

    EXPECT_EQ(spy().count(HideHudElementsMessages::BONUS_SHOW), 1);
    EXPECT_THAT(choicesSent(), ElementsAre("0@0", "3@1", "1@2"));
    expectSettled();
}

class FreeSpinBoardTest : public EveryBoardTest {};

TEST_P(FreeSpinBoardTest, HandsItsSpinsAndMultiplierToTheFreeSpins) {
    const bool isSkedwyn = GetParam().bonusId == SKEDWYN.bonusId;
    open(GetParam());
    int toldMultiplier = 0;
    // The boards hand the multiplier over in different ways: Skedwyn puts it in the state of the
    // free spins, Orvendel sends this message. The listener has to be in place before the picks,
    // or the message would be missed.
    spy().onMessage = [&](const Envelope& msg) {
        if (const int* multiplier = msg.as(OrvendelSymbolsFeatureMessages::SET_FREESPINS_MULTIPLIER))
            toldMultiplier = *multiplier;
        return 0;
    };
    EXPECT_THAT(playedSounds, Contains(GetParam().introSound));
    // Orvendel's sound for a pick is called bonus_intro, so the sounds of the opening are dropped
    // to make sure that the check below hears the pick.
    playedSounds.clear();

    pick(1, R"({"spins": 2, "spinsMultiplier": 4, "items": {"id2": {"type": 2}}})");
    runFor(0.3s);
    EXPECT_EQ(fieldText(isSkedwyn ? "mcMultiplier" : "mcStatusBar", "txtMultiplier"), "x4");
    EXPECT_THAT(playedSounds, Contains(GetParam().pickSound));
    // This last reply names neither spins nor multiplier, so the 2 and the 4 of the reply before
    // it must still hold when the free spins start.
    pick(3, R"({"finished": 1, "items": {"id4": {"type": 8}, "id1": {"type": 4, "selected": 0}}})");
    waitForEnd();

    EXPECT_EQ(target(0).currentLabel(), "lose_freespins_end");
    EXPECT_EQ(target(1).currentLabel(), "win_multiplier_end");
    EXPECT_EQ(target(3).currentLabel(), "win_collect_end");
    EXPECT_FALSE(scene().visible());
    EXPECT_THAT(playingSounds(), Not(Contains("bonus_ambient")));
    EXPECT_EQ(spy().count(HideHudElementsMessages::BONUS_SHOW), 1);
    const FreeSpinState& run = CExtraFreeRotationMessages::state();
    EXPECT_EQ(run.FreeSpinNumber, 2);
    EXPECT_EQ(isSkedwyn ? run.FreeSpinMultiplier : toldMultiplier, 4);
    // Skedwyn was triggered under id 8 but the free spins run under 5; Orvendel keeps its own 9.
    EXPECT_EQ(slotServer().GetBonusId(), isSkedwyn ? "5" : "9");
    EXPECT_THAT(choicesSent(), ElementsAre("0@0", "2@1", "4@2"));
    // The listener holds a local of this test by reference and must be gone before the body
    // returns.
    spy().onMessage = nullptr;

    // Two steps for the two spins won, with the counter giving what is left after each: 1, then 0.
    scriptStep({}, R"({"counter": 1})"_value);
    scriptStep({.win = 50}, R"({"counter": 0})"_value);
    press("btnStart");
    waitForExit();
    finishFreeSpins();
    expectSettled();
}

// The recorded state is finished already, so no pick is made and the 6 spins come straight from
// that state.
TEST_P(FreeSpinBoardTest, ResumedAfterItsLastPickGoesOnToTheFreeSpins) {
    resumeBonus(PHONE, GetParam().bonusId, 2,
                R"({"data": {"finished": 1, "spins": 6, "items": {"id1": {"type": 8}}}})"_value);
    waitForEnd();
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 6);
}

// A TEST_P runs for the suite it names and not for suites derived from it, so the two lists below
// do not repeat these tests. A new board belongs here and in the list that matches its paysCoins,
// because waitForEnd goes by that flag.
INSTANTIATE_TEST_SUITE_P(, EveryBoardTest, testing::Values(RENQUISH, PENNIVALE, MORVIQUE, SKEDWYN, ORVENDEL),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, PrizeBoardTest, testing::Values(RENQUISH, PENNIVALE, MORVIQUE),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, FreeSpinBoardTest, testing::Values(SKEDWYN, ORVENDEL), testing::PrintToStringParamName());

TEST_F(BoardTest, SkedwynStartsFromTheUpperBonusSymbolAndTakesNoPickDuringItsEntrance) {
    trigger(SKEDWYN.bonusId, PHONE, {{12, 5}, {13, 4}, {14, 4}});
    waitForBoard();
    EXPECT_FALSE(isVisible("mcSymbol0"));
    EXPECT_TRUE(isVisible("mcSymbol1"));
    EXPECT_FALSE(isVisible("mcSymbol2"));
    // Reaching the "stop" label is not enough on this board: half a second later the targets are
    // still closed to taps, and 1.2 seconds after the label they are open.
    runFor(0.5s);
    EXPECT_FALSE(canTap("mcTarget0"));
    runFor(0.7s);
    EXPECT_TRUE(canTap("mcTarget0"));
}

TEST_F(BoardTest, OrvendelWithoutItsPopupBeginsByItself) {
    trigger(ORVENDEL_WITHOUT_POPUP);
    // No begin button is pressed here, so the pick can succeed only if the board has started on
    // its own.
    pick(0, R"({"finished": 1, "items": {"id1": {"type": 8}}})");
    waitForFreeSpins();
}

TEST_F(BoardTest, RenquishGivesTheHudViewBackHoweverItEnds) {
    const auto heard = [this] { return spy().count(SlotHudMessages::VISIBLE); };
    open(RENQUISH);
    int before = heard();
    pick(0, R"({"finished": 1, "items": {"id1": {"type": 1, "value": 5}}})", 5);
    waitFor([this] { return canTap("btnCollect"); }, "the outro", 10s);
    tap("btnCollect");
    waitForExit();
    EXPECT_EQ(heard(), before + 1) << "after the collect";

    scriptSpin({.bonusId = RENQUISH.bonusId});
    answerData(R"({"countStep": 2})");
    enterBonus();
    waitForBoard();
    // Counted afresh once the second board is open, so that messages sent by the collect or the
    // opening do not count as the one expected from the closing.
    before = heard();
    send(BonusGameHolder::DESTROY);
    runFor(0.5s);
    EXPECT_EQ(findBonusGame(), nullptr);
    EXPECT_EQ(heard(), before + 1) << "when the lobby closes it";
}

TEST_F(BoardTest, MorviqueSoundsEveryAnswerToAPickButNotTheOpening) {
    open(MORVIQUE);
    EXPECT_THAT(playedSounds, Not(Contains("bonus_win")));
    pick(0, R"({"items": {}})");
    runFor(0.3s);
    // Exactly one: the check before the pick shows that the opening reply made no such sound, and
    // an empty list of items must not silence it.
    EXPECT_EQ(std::ranges::count(playedSounds, "bonus_win"), 1) << "though the answer does not list the pick";
}

TEST_F(BoardTest, ArtWithoutABoardIsReportedToTheLobby) {
    trigger(SKEDWYN_WITHOUT_BOARD);
    runFor(2s);
    // The failure shows up in two places: the error itself names the missing part, and the lobby
    // gets an event saying that the game could not start.
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("mcContainer")));
    EXPECT_THAT(eventsOf(ClientReceiveMsgVO::ERROR), ElementsAre(testing::HasSubstr("could not start")));
}

TEST_F(BoardTest, TargetsAnswerThePointerOnTheDesktop) {
    // Must be set before the trigger, which starts the game.
    startup.deviceType = DeviceType::WEB;
    trigger(SKEDWYN.bonusId, ON_DESKTOP);
    runFor(2s);
    sim().stage().movePointer(target(0).localToGlobal({}));
    runFor(0.5s);
    EXPECT_EQ(target(0).currentLabel(), "over");
    EXPECT_THAT(playedSounds, Contains(testing::HasSubstr("bonus_over")));
    sim().stage().movePointer(target(1).localToGlobal({}));
    runFor(0.5s);
    EXPECT_EQ(target(0).currentLabel(), "up");
    // On the phone the same message is sent once when a board opens.
    EXPECT_EQ(spy().count(HideHudElementsMessages::BONUS_HIDE), 0);
}

} // namespace
} // namespace solvenna::test
