// The level wheels, played from the spin that starts them through their levels to the coins or the free spins.
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/SpecialBonusMessages.h"
#include "engine/games/bonus/levelwheel/LevelWheelGame.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/HideHudElementsMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "platform/text/MoneyFormatter.h"
#include "support/engine/BonusTest.h"

#include <cmath>

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* CONFIG = "test/levelwheel/config";
// Bonus ids of the two level wheels. The first stops on its sector and moves on to a pick or the
// jackpot; the second, called the ten-level wheel in the tests, can also show its result in a
// pop-up over the wheel.
constexpr int THORNQUAY = 9;
constexpr int THORNQUAY2 = 8;
// All get a length of 0.3 seconds in the constructor, which keeps any wait for the end of a sound
// short.
const std::vector<std::string> SOUNDS = {
    "bonus_intro",       "bonus_wheel_bg",      "bonus_wheel_click", "bonus_win",         "bonus_win_freespins",
    "bonus_win_jackpot", "bonus_big_door",      "bonus_mystery_bg",  "bonus_mystery_win", "bonus_fs_bg",
    "bonus_fs_win1",     "bonus_fs_win2",       "bonus_fs_win3",     "bonus_fs_over",     "bonus_fs_open",
    "bonus_outro",       "bonus_mystery_outro",
};

// Progress is read from the scene's current label, such as "wheel_stop" or "coins_stop", while a
// spy on the messages notes what the game tells the rest of the slot.
class LevelWheelBonusTest : public BonusTest {
protected:
    LevelWheelBonusTest() { addSounds(SOUNDS, 0.3s); }

    // The spy is set before the bonus is entered, so messages sent during the entry are recorded
    // too. The bet per line must also stand by then, since the wheel treats its jackpot position
    // by it.
    void enter(int bonusId, double betPerLine, const Value& wheelReply, double paid = 0) {
        start(CONFIG);
        BonusGame::serverInterface().SetCurrentBet(betPerLine);
        spy().onMessage = [this](const Envelope& msg) {
            if (const int* id = msg.as(ThornquayExtendedWildMessages::SET_SPECIAL_BONUS_ID))
                specialIds.push_back(*id);
            if (const bool* visible = msg.as(SlotHudMessages::VISIBLE))
                hudShown.push_back(*visible);
            if (msg.isAnyOf(HideHudElementsMessages::BONUS_HIDE, HideHudElementsMessages::BONUS_SHOW))
                hudParts.emplace_back(msg.name());
            return 0;
        };
        scriptSpin({.bonusId = bonusId, .granted = 2});
        answer(wheelReply, paid);
        enterBonus();
    }

    void waitForLabel(const std::string& label, Seconds limit = 30s) {
        waitFor([&] { return scene().currentLabel() == label; }, label, limit);
    }

    // Waits for the wheel to be ready before pressing it. Given "wheel_stop" as the next label, it
    // can return at once, because the scene is already there; such callers wait for the pop-up
    // themselves.
    void spinTheWheel(const std::string& nextLabel) {
        waitForLabel("wheel_stop");
        press("mcWheel");
        waitForLabel(nextLabel);
    }

    Clip& popup() { return scene().child<Clip>("mcPopup"); }
    // Targets count from 0 but the server's items from 1: mcTarget0 belongs to "id1" and is sent
    // as choice 1.
    Clip& target(std::string_view board, int n) {
        return scene().child<Clip>(board).child<Clip>("mcTarget" + std::to_string(n));
    }

    void waitForPopup() {
        waitFor([this] { return popup().visible(); }, "the pop-up");
    }

    /// `during` runs once the run has begun.
    void playFreeSpins(int count, const Callback& during = {}) {
        // One answer is queued per spin before the run starts. The first wins 40 and the others
        // nothing, so the run has a win to settle.
        for (int i = 0; i < count; ++i)
            scriptStep({.win = i == 0 ? 40.0 : 0.0});
        // Pressed only where the start button is showing, so this serves runs with and without
        // one.
        if (isVisible("btnStart"))
            press("btnStart");
        if (during)
            during();
        finishFreeSpins();
        expectSettled();
    }

    /// The bonus game's own requests, before those of the free spins that follow it.
    std::vector<std::string> choicesOfTheGame(std::size_t count) {
        std::vector<std::string> choices = choicesSent();
        // Takes the smaller of the two counts, because growing the list would fill it with empty
        // strings. A missing request thus shows as a shorter list.
        choices.resize(std::min(count, choices.size()));
        return choices;
    }

    // What the spy has noted, in order of arrival: bonus ids for the wild reel, changes of the
    // HUD's visibility, and the hiding and showing of its parts. enter() adds to these lists and
    // does not clear them.
    std::vector<int> specialIds;
    std::vector<bool> hudShown;
    std::vector<std::string> hudParts;
};

TEST_F(LevelWheelBonusTest, AFreeSpinPickAddsUpUntilTheServerFinishesItAndStartsTheFreeSpins) {
    enter(THORNQUAY, 5, R"({"data": {"position": 1}})"_value);
    waitForLabel("wheel_stop");
    // The fresh start's wheel waits for the intro's end for its ambient, and plays no door.
    EXPECT_THAT(playedSounds, Not(Contains("bonus_big_door")));
    // The ambient starts a little after the wheel is ready, so it is looked for half a second
    // later.
    runFor(0.5s);
    EXPECT_THAT(playingSounds(), Contains("bonus_wheel_bg"));
    spinTheWheel("freespins_stop");
    EXPECT_THAT(playedSounds, Contains("bonus_wheel_click"));
    EXPECT_THAT(playedSounds, Contains("bonus_win_freespins"));
    EXPECT_THAT(playedSounds, Contains("bonus_big_door"));
    EXPECT_THAT(playingSounds(), Contains("bonus_fs_bg"));
    // Before the first pick the status bar shows its starting values, 5 spins and a multiplier of
    // 1.
    EXPECT_EQ(sceneText("freespinsContainer.txtFreespins"), "5");
    EXPECT_EQ(sceneText("freespinsContainer.txtMultiplier"), "x1");

    // An item of type 2 raises the multiplier, and one of type 4 carries free spins. The new
    // totals are taken from "spins" and "spinsMultiplier", not worked out from the items.
    answer(R"({"data": {"items": {"id1": {"type": 2, "value": 1, "selected": 1}}, "spins": 5,
        "spinsMultiplier": 2}})"_value);
    press("mcTarget0");
    runFor(0.1s);
    // The totals show once the target's run has ended.
    EXPECT_EQ(sceneText("freespinsContainer.txtMultiplier"), "x1");
    waitFor([this] { return target("freespinsContainer", 0).currentLabel() == "win_multiplier_end"; }, "the pick");
    runFor(0.1s);
    EXPECT_EQ(sceneText("freespinsContainer.txtMultiplier"), "x2");
    EXPECT_THAT(playedSounds, Contains("bonus_fs_win2"));

    // "finished" ends the pick. The items with "selected" 0 are then turned over as missed: id2
    // becomes target 1 and id5 target 4. The total falls from 5 to 2 here, which shows that the
    // pop-up uses the server's figure.
    answer(R"({"data": {"items": {"id1": {"type": 2, "value": 1, "selected": 1},
        "id3": {"type": 4, "value": 2, "selected": 1}, "id2": {"type": 4, "value": 3, "selected": 0},
        "id5": {"type": 0, "value": 40, "selected": 0}}, "finished": 1, "spins": 2, "spinsMultiplier": 2}})"_value);
    press("mcTarget2");
    waitForPopup();
    EXPECT_EQ(target("freespinsContainer", 1).currentLabel(), "lose_freespins_end");
    EXPECT_EQ(target("freespinsContainer", 4).currentLabel(), "lose_end");
    EXPECT_EQ(sceneText("freespinsContainer.mcTarget4.mcText.txtValue"), "")
        << "coins show only on a run through \"txt\"";
    EXPECT_THAT(playedSounds, Contains("bonus_fs_win3"));
    EXPECT_THAT(playedSounds, Contains("bonus_outro"));
    EXPECT_EQ(sceneText("mcPopup.txtFreespins"), "2");
    EXPECT_EQ(sceneText("mcPopup.txtFreespinsMultiplier"), "2");
    screenshot("levelwheel-freespins");
    tap("btnCollect");
    waitForExit();
    // The first request is the wheel's spin; the other two are the picks on targets 0 and 2, sent
    // as 1 and 3.
    EXPECT_THAT(choicesOfTheGame(3), ElementsAre("1@0", "1@1", "3@2"));
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 2);
    playFreeSpins(2);
}

TEST_F(LevelWheelBonusTest, AFinishingPickWithNothingLeftToTurnOverGoesStraightToThePopup) {
    // Here the free-spin pick is resumed directly under its own bonus id 3, saved at step 4, so no
    // wheel comes first.
    resumeBonus(CONFIG, 3, 4, R"({"data": {"items": {"id2": {"type": 4, "value": 3}}, "spins": 0}})"_value);
    // The resumed pick shows what was opened, and the status bar's defaults for totals of 0.
    EXPECT_EQ(target("freespinsContainer", 1).currentLabel(), "win_freespins_end");
    EXPECT_EQ(sceneText("freespinsContainer.txtFreespins"), "5");
    EXPECT_EQ(sceneText("freespinsContainer.txtMultiplier"), "x1");
    // Both picked items are selected, and id40 is the one item left over. Nothing on the board is
    // to be turned over for it, and the game must not wait for such a turn.
    answer(R"({"data": {"items": {"id2": {"type": 4, "value": 3, "selected": 1},
        "id1": {"type": 4, "value": 2, "selected": 1}, "id40": {"type": 4, "value": 2, "selected": 0}},
        "finished": 1, "spins": 2, "spinsMultiplier": 1}})"_value);
    press("mcTarget0");
    waitForPopup();
    tap("btnCollect");
    waitForExit();
    // The pick is sent with the saved step, 4, and not from 0 again.
    EXPECT_THAT(choicesOfTheGame(1), ElementsAre("1@4"));
    playFreeSpins(2);
}

TEST_F(LevelWheelBonusTest, TheCoinsPickShowsItsWholeCoinsAndPaysTheTotalOnce) {
    enter(THORNQUAY, 5, R"({"data": {"position": 0}})"_value);
    spinTheWheel("coins_stop");
    EXPECT_THAT(playedSounds, Contains("bonus_win"));
    // The target carries the reply's coins as a whole number; the pop-up shows the sum.
    answer(R"({"win": 12.5, "data": {"sum": 13}})"_value, 13);
    press("mcTarget1");
    waitForPopup();
    // The reply's win of 12.5 is cut to 12 on the target, while the pop-up takes the separate sum
    // of 13.
    EXPECT_EQ(sceneText("coinsContainer.mcTarget1.mcText.txtValue"), "12");
    EXPECT_EQ(sceneText("mcPopup.txtTotalWin"), "13");
    EXPECT_THAT(playedSounds, Contains("bonus_mystery_outro"));
    EXPECT_TRUE(scene().child<Clip>("coinsContainer").child<Clip>("mcBottomText").isPlaying());
    tap("btnCollect");
    waitForExit();
    EXPECT_THAT(choicesSent(), ElementsAre("1@0", "2@1"));
    // A phone's bonus takes the place of the HUD's parts, and gives it back at its exit.
    EXPECT_THAT(hudParts, ElementsAre("BONUS_HIDE", "BONUS_SHOW"));
    expectSettled();
}

TEST_F(LevelWheelBonusTest, AResumedCoinsPickTakesItsOnePickWithTheUnfinishedStep) {
    resumeBonus(CONFIG, 5, 3, R"({"data": {}})"_value);
    // The resumed pick is at its stop at once, without a wheel or an opening before it.
    EXPECT_EQ(scene().currentLabel(), "coins_stop");
    runFor(0.5s);
    EXPECT_THAT(playingSounds(), Contains("bonus_mystery_bg"));
    answer(R"({"win": 30, "data": {"sum": 30}})"_value, 30);
    press("mcTarget2");
    waitForPopup();
    EXPECT_EQ(sceneText("mcPopup.txtTotalWin"), "30");
    tap("btnCollect");
    waitForExit();
    // Target 2 is sent as choice 3, and the step after the @ is the 3 of the saved record.
    EXPECT_THAT(choicesSent(), ElementsAre("3@3"));
    expectSettled();
}

TEST_F(LevelWheelBonusTest, AWheelWithoutTheSectorOfItsPositionGoesOnAtOnce) {
    enter(THORNQUAY, 5, R"({"data": {"position": 0}})"_value);
    waitForLabel("wheel_stop");
    Clip& wheel = scene().child<Clip>("mcWheel");
    // With the sector gone there is no clip whose end the game could wait for. It has to log this
    // and go on, without the fanfare that belongs to the sector.
    wheel.removeChild(wheel.child("mcSector0"));
    press("mcWheel");
    waitForLabel("coins_stop");
    EXPECT_THAT(playedSounds, Not(Contains("bonus_win")));
    EXPECT_THAT(logLines(), Contains(testing::HasSubstr("mcSector0")));
}

TEST_F(LevelWheelBonusTest, TheJackpotNeedsABetPerLineOfTenAndWritesItsWinnerForThePanel) {
    // The panel's art must exist before enter() starts the slot. It brings the texts for amount
    // and name and the "change_winner" label.
    addAsset("ThornquayJackpotFeature", R"({"children": [{"name": "mcJackpotPanel", "frames": 2,
        "labels": {"enabled": 1, "disabled": 2}, "children": [
        {"name": "mcJackpot", "children": [{"name": "txtValue", "text": "", "box": [200, 40]},
            {"name": "txtName", "text": "", "box": [200, 40]}, {"name": "mcAvatarHolder", "children": []}]},
        {"name": "mcNextWinner", "frames": 20, "labels": {"change_winner": 10}},
        {"name": "mcNotAvailable", "frames": 5}]}]})");
    // The first amount is the jackpot that this test wins; it drops to 0 once the winner is
    // written, and the record goes under "minor".
    patchReply("bets", R"({"jvalue": [800, 5000], "feature": {}})"_value);
    enter(THORNQUAY, 10, R"({"win": 800, "data": {"position": 4, "name": "me", "pic": "http://host/me.png"}})"_value,
          800);
    waitForLabel("wheel_stop");
    // At a bet of 10 the jackpot is open, so its "not available" sign stays hidden. At 9.99 the
    // next test finds it shown.
    EXPECT_FALSE(scene().child<Clip>("mcWheel").child("mcIsNotAvailable").visible());
    spinTheWheel("jackpot_init");
    EXPECT_THAT(playedSounds, Contains("bonus_win_jackpot"));
    // No tap comes before this wait: the jackpot's scene leaves by itself.
    waitForExit();
    EXPECT_EQ(BonusGame::serverInterface().jackpotsValue()[0], 0);
    EXPECT_EQ(BonusGame::serverInterface().GetFeatureData()["minor"]["pic"].text(), "http://host/me.png");
    EXPECT_THAT(choicesSent(), ElementsAre("1@0"));
    waitFor([this] { return fieldText("ThornquayJackpotFeature", "mcJackpotPanel.mcJackpot.txtName") == "me"; },
            "the panel's new winner", 10s);
    expectSettled();
}

TEST_F(LevelWheelBonusTest, BelowTheJackpotsBetTheWheelSlidesBackToAFreeSpinPick) {
    // A bet per line of 9.99 is cut to 9.
    enter(THORNQUAY, 9.99, R"({"data": {"position": 4}})"_value);
    waitForLabel("wheel_stop");
    Clip& wheel = scene().child<Clip>("mcWheel");
    EXPECT_TRUE(wheel.child("mcIsNotAvailable").visible());
    press("mcWheel");
    // Waits for sector 3 to play rather than for a label, because the angle has to be read while
    // the wheel is still on the scene.
    waitFor([&] { return wheel.child<Clip>("mcSector3").isPlaying(); }, "the sector of position 3", 30s);
    const double rotation = wheel.rotation();
    // Position 3 rests between 12.5 and 22.5 degrees past 135.
    EXPECT_GT(rotation, 147.4);
    EXPECT_LE(rotation, 157.6);
    // The sector of position 3 has the smaller fanfare in this game.
    EXPECT_THAT(playedSounds, Contains("bonus_win_freespins"));
    // Contains compares whole names, so "bonus_win_freespins" does not count as "bonus_win".
    EXPECT_THAT(playedSounds, Not(Contains("bonus_win")));
    waitForLabel("freespins_stop");
}

TEST_F(LevelWheelBonusTest, AResumedWheelEntersTheOutcomeOfItsPosition) {
    // The jackpot's bet: without jackpot amounts its counter goes up to the record's coins.
    patchReply("bets", R"({"bonus": {"hash": 9, "guid": "restored", "version": 1, "lines": 20, "bet": 10,
        "restore": {"win": 700, "data": {"position": 4}}}})"_value);
    start(CONFIG);
    waitForScene();
    // The saved position 4 at a bet of 10 leads straight to the jackpot, without another spin of
    // the wheel.
    waitForLabel("jackpot_stop");
    EXPECT_EQ(sceneText("mcJackpot.txtValue"), "700");
    waitForExit();
    // The outcome was already in the record, so nothing is left to ask the server.
    EXPECT_THAT(choicesSent(), ElementsAre());
}

TEST_F(LevelWheelBonusTest, AResumedWheelBelowTheJackpotsBetEntersTheFreeSpinPick) {
    patchReply("bets", R"({"bonus": {"hash": 9, "guid": "restored", "version": 1, "lines": 20, "bet": 5,
        "restore": {"data": {"position": 4}}}})"_value);
    start(CONFIG);
    waitForScene();
    // The same position 4 at a bet of 5 counts as the free-spin sector before it, just as on a
    // fresh wheel.
    EXPECT_EQ(scene().currentLabel(), "freespins_stop");
    EXPECT_THAT(playedSounds, Not(Contains("bonus_intro")));
    answer(R"({"data": {"items": {"id1": {"type": 4, "value": 3, "selected": 1}}, "finished": 1, "spins": 3}})"_value);
    press("mcTarget0");
    waitForPopup();
    tap("btnCollect");
    waitForExit();
    // The record was saved at version 1, so the first pick carries step 1.
    EXPECT_THAT(choicesOfTheGame(1), ElementsAre("1@1"));
    playFreeSpins(3);
}

TEST_F(LevelWheelBonusTest, APositionOffTheWheelLeadsToTheFreeSpinPick) {
    // Fresh, the wheel has no sector of its own for it and goes on at once; resumed, the record's position counts so.
    for (const int bonusId : {THORNQUAY, THORNQUAY2}) {
        // Puts the bonus id into a failure message, as both wheels pass through the same lines.
        SCOPED_TRACE(bonusId);
        enter(bonusId, 5, R"({"data": {"position": 9}})"_value);
        spinTheWheel("freespins_stop");
        EXPECT_THAT(playedSounds, Not(Contains("bonus_win_freespins")));
        // The game is left and its script dropped before the next round, so that the second wheel
        // does not meet answers meant for the first.
        leave();
        forgetScript();
    }
    patchReply("bets", R"({"bonus": {"hash": 9, "guid": "restored", "version": 1, "lines": 20, "bet": 5,
        "restore": {"data": {"position": -1}}}})"_value);
    start(CONFIG);
    waitForScene();
    EXPECT_EQ(scene().currentLabel(), "freespins_stop");
}

// One result of the ten-level wheel: the position and bet that go in, then the pop-up, the spins,
// the bonus id and the special ids that must come out.
struct Outcome {
    int position;
    double betPerLine;
    const char* popupLabel;
    int spins;
    // Kept as text, since it is compared with what GetBonusId() gives.
    const char* bonusId;
    std::vector<int> specialIds;
};

// Runs the wheel test once for each Outcome listed below it.
class TenLevelWheelTest : public LevelWheelBonusTest, public testing::WithParamInterface<Outcome> {};

TEST_P(TenLevelWheelTest, ChoosesTheKindAndCountOfTheFreeSpinsOnTheWheel) {
    const Outcome& outcome = GetParam();
    // The wild reel's art is added for all the outcomes, so that in the one without a wild reel it
    // stays hidden although it could be shown.
    addAsset("ThornquayExtendedWild", R"({"children": [{"name": "mc_ExtWild", "frames": 20,
        "labels": {"intro": 1, "stop": 5, "loop_start": 6, "loop_end": 12}}]})");
    enter(THORNQUAY2, outcome.betPerLine,
          Value::parse(concat(R"({"win": 30, "data": {"sum": 30, "position": )", outcome.position, "}}")));
    EXPECT_THAT(hudShown, ElementsAre(false));
    // This wheel keeps the label "wheel_stop" while it turns, so the call mainly makes the press;
    // the end of the spin is caught by the pop-up.
    spinTheWheel("wheel_stop");
    waitForPopup();
    EXPECT_EQ(popup().currentLabel(), outcome.popupLabel);
    EXPECT_EQ(sceneText("mcPopup.txtFreespins"), std::to_string(outcome.spins));
    // The wheel was entered with id 8 and now carries the id of the free spins it won, 7 with the
    // wild reel or 6 without.
    EXPECT_EQ(BonusGame::serverInterface().GetBonusId(), outcome.bonusId);
    EXPECT_EQ(specialIds, outcome.specialIds);
    tap("btnCollect");
    waitForExit();
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, outcome.spins);
    // The wild reel's feature shows its reel in the free spins of bonus id 7 only.
    bool wildShown = false;
    // Looks for the reel during the run, because the feature shows it only then. Without a wild
    // reel the search runs out after 5 seconds and gives false.
    playFreeSpins(outcome.spins, [&] {
        wildShown = runUntil([this] { return asset("ThornquayExtendedWild").child("mc_ExtWild").visible(); }, 5s);
    });
    EXPECT_EQ(wildShown, !outcome.specialIds.empty());
}

// Positions 3 and 4 at a bet of 5 lead to the same ten spins with the wild reel; position 7 gives
// fifteen plain ones.
INSTANTIATE_TEST_SUITE_P(Outcomes, TenLevelWheelTest,
                         testing::Values(Outcome{3, 5, "popup_fs_with_wild_reel", 10, "7", {7}},
                                         Outcome{4, 5, "popup_fs_with_wild_reel", 10, "7", {7}},
                                         Outcome{7, 10, "popup_fs", 15, "6", {}}));

TEST_F(LevelWheelBonusTest, TheTenLevelWheelShowsACoinWinAgainstTheBetAndTheHudAgain) {
    enter(THORNQUAY2, 5, R"({"win": 250, "data": {"sum": 0, "position": 5}})"_value, 250);
    spinTheWheel("wheel_stop");
    waitForPopup();
    EXPECT_EQ(popup().currentLabel(), "popup_win");
    // Time for the pop-up's amounts to reach their final values before they are read.
    runFor(1.5s);
    const double totalBet = BonusGame::serverInterface().GetFullBet();
    // The amount comes from "win", as the "sum" in this reply is 0.
    EXPECT_EQ(fieldAmount("mcPopup", "txtTotalWin"), 250);
    EXPECT_EQ(sceneText("mcPopup.txtMultiplier"), concat(250 / totalBet));
    EXPECT_EQ(sceneText("mcPopup.txtTotalBet"), MoneyFormatter::getShort(totalBet));
    screenshot("levelwheel-win");
    tap("btnCollect");
    waitForExit();
    // The HUD is hidden as a whole at the start and shown again at the exit. A wheel that leads to
    // free spins has reported only the hiding by the time its pop-up is due.
    EXPECT_THAT(hudShown, ElementsAre(false, true));
    expectSettled();
}

// Dividing 250 by a bet of 0 would give infinity, so the multiple has to be shown as 0 instead.
TEST_F(LevelWheelBonusTest, TheTenLevelWheelsWinOverABetOf0ShowsNoMultipleOfIt) {
    enter(THORNQUAY2, 0, R"({"win": 250, "data": {"sum": 0, "position": 5}})"_value, 250);
    spinTheWheel("wheel_stop");
    waitForPopup();
    runFor(1.5s);
    EXPECT_EQ(sceneText("mcPopup.txtMultiplier"), "0");
}

TEST_F(LevelWheelBonusTest, TheTenLevelFreeSpinPickHandsItsCoinsToTheSlotBeforeTheFreeSpins) {
    enter(THORNQUAY2, 5, R"({"data": {"position": 2}})"_value);
    spinTheWheel("freespins_stop");
    EXPECT_THAT(playedSounds, Contains("bonus_win_freespins"));
    answer(R"({"win": 15, "data": {"items": {"id1": {"type": 4, "value": 2, "selected": 1},
        "id2": {"type": 2, "value": 1, "selected": 0}}, "finished": 1, "spins": 2, "spinsMultiplier": 1, "sum": 0}})"_value);
    press("mcTarget0");
    waitForPopup();
    EXPECT_EQ(sceneText("mcPopup.txtFreespins"), "2");
    // Stays at -1 if the message never comes, so a run that does not start fails the check as
    // well.
    double winAtStart = -1;
    // Takes the place of the recorder set by enter(), so specialIds holds nothing that arrives
    // after this point. The win is read while the start message is being sent, which proves that
    // the 15 coins were handed over before the free spins began.
    spy().onMessage = [&winAtStart](const Envelope& msg) {
        if (msg.is(MessagesVO::START_FREE_ROTAION))
            winAtStart = BonusGame::serverInterface().GetWin();
        return 0;
    };
    tap("btnCollect");
    waitForExit();
    EXPECT_EQ(winAtStart, 15);
    // The bonus id of the trigger stays for a run that the pick won.
    EXPECT_EQ(BonusGame::serverInterface().GetBonusId(), std::to_string(THORNQUAY2));
    EXPECT_TRUE(specialIds.empty());
    playFreeSpins(2);
}

TEST_F(LevelWheelBonusTest, AResumedTenLevelWheelShowsThePopupOfItsPosition) {
    // Set before resumeBonus(), which starts the slot from the config.
    setBonusAttribute(3, "class_name", "ThornquayBonus2");
    resumeBonus(CONFIG, THORNQUAY2, 1, R"({"data": {"position": 3}})"_value);
    // The saved position is enough to open the pop-up, so the wheel is not pressed again.
    waitForPopup();
    EXPECT_EQ(popup().currentLabel(), "popup_fs_with_wild_reel");
    EXPECT_TRUE(hudShown.empty());
    tap("btnCollect");
    waitForExit();
    playFreeSpins(10);
}

TEST_F(LevelWheelBonusTest, AResumedWinPopupWithoutABalancePaysOnTheAccountsBalance) {
    resumeBonus(CONFIG, THORNQUAY2, 1, R"({"win": 250, "data": {"position": 5}})"_value);
    waitForPopup();
    EXPECT_EQ(popup().currentLabel(), "popup_win");
    tap("btnCollect");
    waitForExit();
    // The record has no "balance" field. A missing number could turn the account into NaN, which
    // no ordinary comparison would catch, so it is tested for by itself.
    EXPECT_FALSE(std::isnan(BonusGame::serverInterface().GetBalance()));
    EXPECT_EQ(BonusGame::serverInterface().GetWin(), 250);
    expectSettled();
}

// The steps carry the game from the entry through the spin and the coin pick to the pop-up. The
// reply of the pick is scripted in the same step as its press, so both belong together wherever
// the game is left.
TEST_F(LevelWheelBonusTest, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] { enter(THORNQUAY, 5, R"({"data": {"position": 0}})"_value); },
        [&] { waitForLabel("wheel_stop"); },
        [&] { press("mcWheel"); },
        [&] { runFor(5s); },
        [&] { waitForLabel("coins_stop"); },
        [&] {
            answer(R"({"win": 10, "data": {"sum": 10}})"_value, 10);
            press("mcTarget0");
        },
        [&] { waitForPopup(); },
    });
}

} // namespace
} // namespace solvenna::test
