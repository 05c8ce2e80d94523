// The wheels with jackpot sectors, played from their trigger to the coin exit or the free spins.
#include "engine/games/bonus/jackpotwheel/JackpotWheelGame.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "support/engine/BonusTest.h"

#include <cmath>

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

constexpr const char* CONFIG = "test/jackpotwheel/config";
// Bonus ids of the two wheels, which differ in their sectors: one sector is 45 degrees on the
// first, and position 2 lies at 36 degrees on the second.
constexpr int RENQUISH = 7;
constexpr int WIMBLETOFT = 8;

// Scripts the server's reply before the wheel is entered and then follows the container's frame
// labels, which tell how far the wheel and its pop-up have come.
class JackpotWheelBonusTest : public BonusTest {
protected:
    // The bet per line is set after start() and before the bonus begins, because it decides
    // whether a jackpot position stands or the wheel steps back. `paid` is handed to the script
    // apart from the reply's own "win".
    void enter(int bonusId, double betPerLine, const Value& reply, double paid, int freeSpins = 0) {
        addSounds({"bonus_intro", "bonus_popup_win", "bonus_popup_jackpot", "bonus_spin", "bonus_stop", "bonus_click",
                   "bonus_popup", "bonus_ambient", "bonus_wheel_stop", "bonus_wheel_click"},
                  0.3s);
        start(CONFIG);
        BonusGame::serverInterface().SetCurrentBet(betPerLine);
        scriptSpin({.bonusId = bonusId, .granted = freeSpins});
        answer(reply, paid);
        enterBonus();
    }

    Clip& container() { return scene().child<Clip>("mcWheelContainer"); }
    Clip& wheel() { return container().child<Clip>("mcWheel"); }

    // Ends on either pop-up, so a test that cares which one came has to check the label
    // afterwards.
    void spinTheWheel() {
        runFor(1s);
        press("mcWheel");
        waitFor(
            [this] {
                return container().currentFrameLabel() == "win_popup_end" ||
                       container().currentFrameLabel() == "jackpot_popup_end";
            },
            "the pop-up", 30s);
    }
};

TEST_F(JackpotWheelBonusTest, StepsBackFromTheMaxiJackpotBelowItsBetAndPaysTheCoins) {
    enter(RENQUISH, 5, R"({"win": 400, "data": {"position": 1}})"_value, 400);
    EXPECT_EQ(wheel().currentFrameLabel(), "jackpot_mini");
    spinTheWheel();
    EXPECT_EQ(container().currentFrameLabel(), "win_popup_end");
    // Position 1 rests between 12.5 and 22.5 degrees, and the step back takes one sector of 45 off.
    EXPECT_LE(wheel().rotation(), -22.5);
    // The bounds are 22.5 - 45 = -22.5 and 12.5 - 45 = -32.5.
    EXPECT_GT(wheel().rotation(), -32.5);
    EXPECT_THAT(playedSounds, Contains("bonus_click"));
    runFor(2s);
    EXPECT_EQ(fieldText("mcWheelContainer", "mcJackpotWinValue.txtValue"), "400");
    screenshot("renquish-wheel");
    tap("btnCollect");
    waitForExit();
    EXPECT_THAT(choicesSent(), ElementsAre("0@0"));
    expectSettled();
}

TEST_F(JackpotWheelBonusTest, WritesTheJackpotWinnerForThePanelsWhateverTheStepBack) {
    const Value jackpot = R"({"win": 5000, "data": {"position": 8, "name": "me", "pic": "http://host/me.png"}})"_value;
    // Has to be in place before enter(), whose start() loads the bets. The second amount, 5000, is
    // the one the winner's record sets to 0.
    patchReply("bets", R"({"jvalue": [100, 5000], "feature": {}})"_value);
    enter(WIMBLETOFT, 5, jackpot, 5000);
    runFor(3s);
    // Not done through spinTheWheel(), because the record is to be seen before the pop-up arrives.
    press("mcWheel");
    waitFor(
        [] {
            // The list may still be empty while this is polled, so it is tested before index 1 is
            // read.
            return !BonusGame::serverInterface().jackpotsValue().empty() &&
                   BonusGame::serverInterface().jackpotsValue()[1] == 0;
        },
        "the winner's record");
    EXPECT_EQ(BonusGame::serverInterface().GetFeatureData()["major"]["name"].text(), "me");
    waitFor([this] { return container().currentFrameLabel() == "win_popup_end"; }, "the free-spin pop-up", 30s);
    // Sector 7 is one of free spins.
    EXPECT_EQ(container().child<Clip>("mcPopup").currentFrame(), 2);
}

TEST_F(JackpotWheelBonusTest, ShowsTheCoinsAndBetOfACoinSectorAndStartsAfreshWhenResumed) {
    enter(WIMBLETOFT, 3, R"({"win": 250, "data": {"position": 2}})"_value, 250);
    spinTheWheel();
    // The coins are shown as a multiple of the bet per line: 250 / 3 = 83.33, written as 83.
    EXPECT_EQ(fieldText("mcWheelContainer", "mcPopup.txtCoins"), "83");
    EXPECT_EQ(fieldText("mcWheelContainer", "mcPopup.txtBet"), "3");
    // Position 2 rests within 12 degrees of its sector's middle at 36 degrees.
    EXPECT_LT(std::abs(wheel().rotation() - 36), 12.01);
    tap("btnCollect");
    waitForExit();
    expectSettled();
}

// The record was saved at version 3 and holds no position, so the wheel is spun again and its
// request goes out as 0@0, not 0@3.
TEST_F(JackpotWheelBonusTest, AResumedWheelStartsAfreshWithVersionZero) {
    addSounds({"bonus_intro", "bonus_stop"});
    resumeBonus(CONFIG, RENQUISH, 3, R"({"data": {}})"_value);
    answer(R"({"win": 200, "data": {"position": 4}})"_value, 200);
    spinTheWheel();
    tap("btnCollect");
    waitForExit();
    EXPECT_THAT(choicesSent(), ElementsAre("0@0"));
}

// The steps lean on the ones before them: the press needs the game entered first, and the waits
// catch the wheel at different moments after it.
TEST_F(JackpotWheelBonusTest, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] { enter(RENQUISH, 10, R"({"win": 200, "data": {"position": 5}})"_value, 200); },
        [&] {
            runFor(1s);
            press("mcWheel");
        },
        [&] { runFor(5s); },
        [&] { runFor(8s); },
    });
}

} // namespace
} // namespace solvenna::test
