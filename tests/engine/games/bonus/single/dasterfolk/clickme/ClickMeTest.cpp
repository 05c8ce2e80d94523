/*
 * Drives a bonus in which the player clicks one of the scatters in the reel window, and checks the
 * reveal, the payment and the hand-over to a second bonus. A test queues the server's replies,
 * clicks, lets time run, then reads frame labels, sounds and the choices sent. The `selected`
 * number of the reply decides the path: 2 leads to the pumpkin patch, 1 to the wheel with its free
 * spins, 3 or an unknown number pays the prize at once. Choices are written as choice@step, so
 * "2@1" is the second symbol at step 1. Replies are used up in the order queued, so a queue must
 * match the requests of its path.
 */
#include "engine/games/bonus/single/dasterfolk/bonus3/DasterfolkBonus3.h"
#include "engine/games/bonus/wheel/dasterfolk/DasterfolkBonus4.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr int CLICK_ME = 93;
// A bonus whose symbols lack the loop labels and the losing reveals; each gap is expected to leave
// a log line.
constexpr int UNLOOPED = 94;

class ClickMeTest : public BonusTest {
protected:
    static constexpr const char* CONFIG = "test/pumpkins/config";
    /// From the click to the end of the reveals and the wait after them.
    static constexpr Seconds REVEAL_TIME = 1.5s;

    ClickMeTest() {
        addSounds({"bonus_intro", "bonus_loop", "bonus_win_3", "bonus_win_4", "bonus_win_coins", "bonus_bg",
                   "bonus_fly1", "bonus_pig", "bonus_popup", "bonus_win", "bonus_wheel_bg"});
    }

    // Places a WILD on each cell given. The map is keyed by cell, so a repeated cell counts once
    // and the order of the list is lost.
    static std::map<int, int> scatters(const std::vector<int>& cells) {
        std::map<int, int> window;
        for (const int cell : cells)
            window[cell] = WILD;
        return window;
    }

    // The choice's reply may be queued after this returns, because with scatters in the window the
    // chooser sends nothing until a click.
    void begin(const std::vector<int>& cells = {1, 7, 13}, int bonusId = CLICK_ME) {
        start(CONFIG);
        scriptSpin({.cells = scatters(cells), .bonusId = bonusId});
        enterBonus();
        runFor(0.5s);
    }

    /// Back in the chooser after a kill, with a restore that names the patch.
    void resumeChooser() {
        // The saved window is sent as a flat list of symbols with scatters on 1, 7 and 13, which
        // gives the resumed chooser its three symbols.
        Value wheels = Value::array();
        for (const int symbol : windowOf({.cells = scatters({1, 7, 13})}))
            wheels.push(symbol);
        Value bonus = Value::object({{"hash", CLICK_ME}, {"guid", "restored"}, {"version", 1}, {"lines", 20}});
        bonus.set("restore", Value::object({{"data", Value::object({{"selected", 2}})}}));
        // The patched reply has to be in place before start, which is what loads the saved bonus.
        patchReply("bets", Value::object({{"bonus", bonus}, {"wheels", wheels}}));
        start(CONFIG);
        waitForScene();
        runFor(0.5s);
    }

    /// From the wheel's answer to the paid end of its three free spins, each step with its own count.
    void turnTheWheelAndSpin() {
        answer(R"({"data": {"spinsPosition": "2", "bonusPosition": 7, "spins": 3, "bonus": "2"}})"_value);
        int left = 3;
        // The counter is lowered before it is stored, so the three steps carry 2, 1 and 0 spins
        // left, with 50 won on the middle one.
        for (const double win : {0, 50, 0})
            scriptStep({.win = win}, Value::object({{"counter", --left}}));
        // The cast gives null both when no bonus is open and while the chooser is still the
        // current one, so the wait ends when the wheel itself is there.
        waitFor([&] { return dynamic_cast<DasterfolkBonus4*>(findBonusGame()) != nullptr; }, "the wheel", 10s);
        press("mcContainer", 10s);
        waitForExit(20s);
        press("btnStart");
        finishFreeSpins();
        expectSettled();
    }

    // Takes the prize and the win apart, so that a test can give them different values and see
    // which one is paid.
    static Value replyOf(int selected, double prize, double win) {
        return Value::object({{"win", win}, {"data", Value::object({{"selected", selected}, {"prize", prize}})}});
    }

    // The index is the child's place in the scene and starts at 0, while the choice sent starts at
    // 1: click(1) sends "2@1". A child that is no Clip makes the reference cast throw.
    Clip& symbol(int index) { return dynamic_cast<Clip&>(scene().childAt(index)); }
    void click(int index) { symbol(index).dispatch(EventKind::Click); }
    std::string valueOf(int index) { return symbol(index).child<TextField>("mcWinValue.txtWinValue").text(); }
};

TEST_F(ClickMeTest, AClickedBonusRevealsAndHandsOverToAFreshPumpkinPatch) {
    begin();
    EXPECT_EQ(spy().count(SlotReelsMessages::HIDE_ALONE_SYMBOL), 3);
    // The third symbol lies over the third scatter, cell 13 of {1, 7, 13}.
    EXPECT_EQ(symbol(2).position(), bonusGame().host().reelsView().symbolsPositions().at(13));
    EXPECT_THAT(playingSounds(), Contains("bonus_loop"));
    answer(replyOf(2, 40, 0));
    click(1);
    runFor(REVEAL_TIME);
    EXPECT_EQ(symbol(1).currentFrameLabel(), "win_3_end");
    EXPECT_THAT(playedSounds, Contains("bonus_win_3"));
    std::vector<std::string> others{symbol(0).currentFrameLabel(), symbol(2).currentFrameLabel()};
    // Sorting makes the check independent of which unclicked symbol shows which of the two losing
    // labels.
    std::ranges::sort(others);
    EXPECT_THAT(others, ElementsAre("lose_4_end", "lose_coins_end"));
    // This is the patch's own opening reply, queued before the patch exists because it asks as
    // soon as it opens: the "1@0" below.
    answer(Value::object(
        {{"data", Value::object({{"items", Value::object()}, {"countStep", 3}, {"coinsMultiplierLevel", 1}})}}));
    waitFor([&] { return dynamic_cast<DasterfolkBonus3*>(findBonusGame()) != nullptr; }, "the pumpkin patch", 10s);
    runFor(1s);
    EXPECT_THAT(choicesSent(), ElementsAre("2@1", "1@0")) << "the patch opens afresh";
}

// The restored data says `selected` 2, yet the chooser still waits for a click and sends its
// choice at step 1, and the patch then opens at step 0.
TEST_F(ClickMeTest, AResumedChooserStartsAfreshAndSoDoesThePatchAfterIt) {
    resumeChooser();
    EXPECT_EQ(scene().numChildren(), 3);
    answer(replyOf(2, 40, 0));
    click(0);
    runFor(REVEAL_TIME);
    answer(Value::object(
        {{"data", Value::object({{"items", Value::object()}, {"countStep", 3}, {"coinsMultiplierLevel", 1}})}}));
    waitFor([&] { return dynamic_cast<DasterfolkBonus3*>(findBonusGame()) != nullptr; }, "the pumpkin patch", 10s);
    runFor(1s);
    EXPECT_THAT(choicesSent(), ElementsAre("1@1", "1@0"));
}

TEST_F(ClickMeTest, AClickedWheelTurnsAndItsFreeSpinsPayOnce) {
    begin();
    answer(replyOf(1, 40, 0));
    click(2);
    runFor(REVEAL_TIME);
    EXPECT_EQ(symbol(2).currentFrameLabel(), "win_4_end");
    EXPECT_THAT(playedSounds, Contains("bonus_win_4"));
    turnTheWheelAndSpin();
    // "3@1" is the clicked symbol and the first "1@1" the wheel; the last three are the free
    // spins, whose steps count from 1 again.
    EXPECT_THAT(choicesSent(), ElementsAre("3@1", "1@1", "1@1", "1@2", "1@3")) << "the wheel opens afresh";
}

TEST_F(ClickMeTest, AResumedChooserStartsTheWheelAfreshAndItsFreeSpinsToo) {
    resumeChooser();
    answer(replyOf(1, 40, 0));
    click(1);
    runFor(REVEAL_TIME);
    turnTheWheelAndSpin();
    EXPECT_THAT(choicesSent(), ElementsAre("2@1", "1@1", "1@1", "1@2", "1@3"));
}

// Resumes bonus 3 at step 5 with one target opened and one pick left, so the chooser is not shown.
TEST_F(ClickMeTest, AKillInThePatchThatItLedToResumesThereAtTheSavedStep) {
    const Value opened = Value::object({{"type", 1}, {"value", 2}, {"selected", 1}});
    resumeBonus(CONFIG, 3, 5,
                Value::object({{"data", Value::object({{"items", Value::object({{"id1", opened}})},
                                                       {"countStep", 1},
                                                       {"coins", 2},
                                                       {"coinsMultiplierLevel", 1}})}}));
    runFor(0.5s);
    // Saved items are named from 1 and targets from 0: "id1" is mcTarget0, which is already open
    // and takes no tap.
    EXPECT_FALSE(canTap("mcTarget0"));
    const Value picked = Value::object({{"type", 1}, {"value", 6}, {"selected", 1}});
    // The last pick adds 6 to the 2 coins saved, which gives the 8 in the reply, and `countStep`
    // falls to 0 with the finish flag set.
    answer(Value::object({{"win", 8},
                          {"data", Value::object({{"items", Value::object({{"id1", opened}, {"id2", picked}})},
                                                  {"countStep", 0},
                                                  {"coins", 8},
                                                  {"coinsMultiplierLevel", 1},
                                                  {"currentWin", 8},
                                                  {"finishBonus", 1}})}}),
           8);
    press("mcTarget1");
    runFor(4.7s);
    press("btnCollect");
    waitForExit();
    // The second target goes out as choice 2 at the saved step 5, not at a step counted afresh.
    EXPECT_THAT(choicesSent(), ElementsAre("2@5"));
    expectSettled();
}

TEST_F(ClickMeTest, AKillInTheWheelThatItLedToResumesThereAtTheSavedStep) {
    resumeBonus(CONFIG, 4, 4, R"({"counter": 3, "data": {}})"_value);
    turnTheWheelAndSpin();
    // The wheel keeps the saved step 4, while the free spins after it still start at step 1.
    EXPECT_THAT(choicesSent(), ElementsAre("1@4", "1@1", "1@2", "1@3"));
}

TEST_F(ClickMeTest, CoinsAndAnUnknownRowPayThePrize) {
    for (const int selected : {3, 7}) {
        begin();
        // The win of 999 is a decoy: the symbol must show the prize of 40, and the balance must
        // settle on that too.
        answer(replyOf(selected, 40, 999), 40);
        click(0);
        runFor(REVEAL_TIME);
        EXPECT_EQ(symbol(0).currentFrameLabel(), "win_coins_end") << selected;
        EXPECT_EQ(valueOf(0), "40.00");
        waitForExit(10s);
        expectSettled();
        // Both calls are needed before the next pass, which starts a new game and must not meet
        // replies or choices from this one.
        unload();
        forgetScript();
    }
}

// The choice sent stops at 3: index 3 would be choice 4 but goes out as "3@1". The reveal still
// plays on the symbol that was clicked.
TEST_F(ClickMeTest, AFourthSymbolAsksAsTheThirdAndAnUnclickedOneShowsNoAmount) {
    begin({1, 4, 7, 13});
    answer(replyOf(1, 40, 0));
    click(3);
    runFor(REVEAL_TIME);
    EXPECT_EQ(symbol(3).currentFrameLabel(), "win_4_end");
    EXPECT_THAT(choicesSent(), ElementsAre("3@1"));
    unload();
    forgetScript();

    begin({1, 4, 7, 13});
    answer(replyOf(1, 40, 0));
    click(0);
    runFor(REVEAL_TIME);
    EXPECT_EQ(symbol(3).currentFrameLabel(), "lose_coins_end");
    // The losing coins label has a text field for an amount, and it must stay empty on a symbol
    // that was not clicked.
    EXPECT_EQ(valueOf(3), "");
}

TEST_F(ClickMeTest, SymbolsWithoutTheirLoopOrRevealsWaitForTheResultAndEndOnce) {
    begin({1, 7, 13}, UNLOOPED);
    // Two seconds cover many frames, so a message logged on each frame would push the count far
    // above 3.
    runFor(2s);
    const auto told = [&](const std::string& label) {
        return std::ranges::count_if(logLines(), [&](const std::string& line) {
            return line.find("missing") != std::string::npos && line.find(label) != std::string::npos;
        });
    };
    EXPECT_EQ(told("loop_start-loop_end"), 3) << "once for each symbol, not once a frame";
    answer(replyOf(3, 40, 0), 40);
    click(0);
    runFor(REVEAL_TIME);
    EXPECT_EQ(symbol(0).currentFrameLabel(), "win_coins_end");
    // One line for each of the two unclicked symbols; the clicked one has its reveal and reaches
    // its end label.
    EXPECT_EQ(told("lose_"), 2);
    waitForExit(10s);
    // Missing reveals must not end the bonus a second time, which would show the win twice.
    EXPECT_EQ(spy().count(SlotStatsMessages::SHOW_EXTRA_WININGS), 1);
    expectSettled();
}

TEST_F(ClickMeTest, AWindowWithoutScattersAsksForTheFirstByItself) {
    start(CONFIG);
    scriptSpin({.bonusId = CLICK_ME});
    // Queued before the bonus is entered, because with no symbol to click the chooser sends "1@1"
    // without waiting for the player.
    answer(replyOf(3, 25, 0), 25);
    enterBonus();
    waitForExit(10s);
    EXPECT_THAT(choicesSent(), ElementsAre("1@1"));
    expectSettled();
}

// The steps build on each other, so the game is left in the chooser, just after a click, after the
// reveal and during what follows it.
TEST_F(ClickMeTest, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] { begin(); },
        [&] {
            answer(replyOf(3, 10, 0), 10);
            click(2);
        },
        [&] { runFor(REVEAL_TIME); },
        [&] { runFor(3s); },
    });
}

} // namespace
} // namespace solvenna::test
