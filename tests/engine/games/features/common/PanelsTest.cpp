/*
 * Tests the panels and popups that stand between a spin and the player's next action: jackpots,
 * the cascade multiplier and the two bet change popups. Scripted replies or taps open them, and
 * the tests then follow the HUD's state, the requests sent and the amounts shown, since a popup
 * has to hold the game while it is open and release it afterwards. Art is added or removed before
 * the start, because it decides which panel or popup the game can show at all.
 */
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/SharedFeatureTest.h"
#include "engine/games/features/common/ChangeBetPopups.h"
#include "engine/games/features/common/MultiplyFeature.h"
#include "engine/slot/messages/BonusMessages.h"

namespace solvenna::test {
namespace {

using namespace engine;

class Jackpot : public SharedFeatureTest {
protected:
    double shownValue(std::string_view field) { return fieldAmount("JackpotFeature", field); }
    void scriptJackpots(const Value& members, double win = 0) { scriptSpin({.win = win, .extra = members}); }
};

TEST_F(Jackpot, HoldsTheWinUntilItIsCollectedAndOpensOnce) {
    start(KASTILOO);
    runFor(5s);
    EXPECT_EQ(shownValue("valueTf0"), 1000);
    EXPECT_EQ(shownValue("valueTf1"), 5000);
    EXPECT_TRUE(eventsOf("SHOW_FEATURE_BTN").empty());
    screenshot("jackpot-panel");

    // The place of the 1 in "jwin" names the jackpot won: the second one here, which opens
    // JackpotPopUp2.
    scriptJackpots(R"({"jvalue": [1001, 5002], "jwin": [0, 1]})"_value, 5002);
    spin();
    // The balance already contains the win at this point, so the amount that the HUD must still
    // show is worked out by taking it off again.
    const double beforeTheWin = balance() - 5002;
    waitUntilVisible("JackpotPopUp2");
    runFor(5s);
    screenshot("jackpot-won");
    EXPECT_EQ(fieldAmount("JackpotPopUp2", "jackpotTextAnim.jackpotText"), 5002);
    EXPECT_EQ(shownValue("valueTf1"), 0);
    EXPECT_EQ(fieldAmount("Hud", "TxtBalance"), beforeTheWin);
    EXPECT_EQ(hudState(), SlotHudMessages::STATE_DISABLED);

    tap("collect");
    expectSettled();
    // The start of a bonus asks for the popup once more; a win that has been collected must not
    // open again.
    send(BonusGameHolderMessages::START);
    EXPECT_FALSE(isVisible("JackpotPopUp2"));

    // Its own fall is no news, but the other's is.
    scriptJackpots(R"({"jvalue": [900, 5000]})"_value);
    spin();
    // The first amount fell from 1001 to 900 without a win of this player, so its message plays.
    // The second is the jackpot won above.
    EXPECT_TRUE(asset("JackpotFeature").child<Clip>("msg0").isPlaying());
    EXPECT_FALSE(asset("JackpotFeature").child<Clip>("msg1").isPlaying());
    runFor(1s);
    screenshot("jackpot-lost");
}

TEST_F(Jackpot, AnAmountThatIsNoNumberKeepsTheOneKnown) {
    start(KASTILOO);
    runFor(5s);
    // The unusable first entry is skipped by itself; the second entry of the same list must still
    // be taken.
    scriptJackpots(R"({"jvalue": ["x", 5002]})"_value);
    spin();
    runFor(5s);
    EXPECT_EQ(shownValue("valueTf0"), 1000);
    EXPECT_EQ(shownValue("valueTf1"), 5002);
}

TEST_F(Jackpot, IsFollowedByTheRespinOfTheSameSpin) {
    start(KASTILOO);
    // The rows count from 1, with 0 for a reel without a scatter: cells 0, 6 and 14 are the top of
    // reel one, the top of reel three and the bottom of reel five, hence 1, 0, 1, 0, 3.
    scriptSpin({.cells = {{0, SCATTER}, {6, SCATTER}, {14, SCATTER}},
                .win = 1000,
                .bonusId = RESPIN,
                .bonusRows = {1, 0, 1, 0, 3},
                .granted = 1,
                .extra = R"({"jwin": [1, 0]})"_value});
    scriptStep({.cells = {{0, SCATTER}, {6, SCATTER}, {14, SCATTER}}});
    spin();
    waitUntilVisible("JackpotPopUp1");
    runFor(3s);
    tap("collect");
    press("ButtonStart");
    waitFor(MessagesVO::END_SLOTS);
    EXPECT_EQ(stepsSent().size(), 1U);
    expectSettled();
}

TEST_F(Jackpot, HoldsFreeSpinsWithoutLosingOne) {
    constexpr int GIFT_SPINS = 10;
    const Value won = R"({"jwin": [1, 0]})"_value;
    start(KASTILOO);
    scriptSpin({.win = 1000, .bonusId = GIFT_SPINS, .granted = 2, .extra = won});
    scriptStep({.win = 1000, .extra = won});
    scriptStep();
    spin();
    press("collect");
    press("btnStart");
    waitFor([this] { return canTap("collect"); }, "the free spin's jackpot");
    runFor(3s);
    // Three seconds with the popup open must not send the second step, or that free spin would run
    // behind the jackpot.
    EXPECT_EQ(stepsSent().size(), 1U);
    tap("collect");
    finishFreeSpins();
    // The base spin and both free spins each end once: 1 + 2 = 3.
    EXPECT_EQ(spy().count(MessagesVO::END_SLOTS), 3);
    expectSettled();
}

TEST_F(Jackpot, IsPaidWithoutArtAndCanBeLeft) {
    start(KASTILOO);
    // The third jackpot has no popup, so nothing can be tapped and the game has to settle by
    // itself.
    scriptJackpots(R"({"jvalue": [7], "jwin": [0, 0, 1]})"_value, 300);
    spin();
    expectSettled();

    scriptJackpots(R"({"jwin": [1]})"_value, 300);
    spin();
    waitUntilVisible("JackpotPopUp1");
    // Leaves with the popup still open and its win not collected.
    leave();
}

using Multiplier = SharedFeatureTest;

TEST_F(Multiplier, InAPanelAsksTheLobbyForItsButton) {
    addAsset("FeaturePanel");
    start(OMBRESK);
    // The lobby's button belongs to a ladder that lies in a panel, so both are checked together.
    EXPECT_TRUE(asset("multipleFeature").isWithin(asset("FeaturePanel")));
    EXPECT_EQ(eventsOf("SHOW_FEATURE_BTN").size(), 1U);
}

TEST_F(Multiplier, ClimbsWithTheCascadeAndReturnsAtTheNextSpin) {
    start(OMBRESK);
    const Clip& ladder = asset("multipleFeature");
    standIn().forceOutcome("cascade");
    startSpin();
    // The ladder stands at x2 before a win, and the cascade's second win takes it to x4.
    waitFor([&] { return ladder.currentFrameLabel() == "x4"; }, "the second win's factor");
    screenshot("multiplier");
    runUntilIdle();

    // The factor can also be set from outside by message. The next spin must drop it like one that
    // was climbed to.
    send(MultiplyFeature::UPDATE_FEATURE, 5);
    runFor(1.1s);
    EXPECT_EQ(ladder.currentFrameLabel(), "x5");
    standIn().forceOutcome("loss");
    spin();
    EXPECT_EQ(ladder.currentFrameLabel(), "x2");
}

class BetPopups : public SharedFeatureTest {
protected:
    // The game has two bet popups, and taking one away leaves the other to be tested alone.
    void startWithout(const std::string& popup) {
        removeAsset(popup);
        start("test/betpopups/config");
        runUntilIdle();
    }
};

TEST_F(BetPopups, TheNoticeOpensOnceBetweenSpins) {
    startWithout("ChangeBetPopupYesNo");
    tap("ButtonNextBet");
    EXPECT_EQ(hudState(), SlotHudMessages::STATE_DISABLED);
    tap("btnOK");
    // The notice has been confirmed and no spin lies between, so a second change of the bet opens
    // nothing. After the spin below it opens again.
    tap("ButtonPrevBet");
    EXPECT_FALSE(isVisible("btnOK"));

    scriptSpin({});
    spin();
    press("ButtonPrevBet");
    EXPECT_TRUE(isVisible("btnOK"));
    // A tap on the reels closes the notice and must do no more; the request count below proves
    // that it started no spin.
    tapReels();
    EXPECT_FALSE(isVisible("btnOK"));
    EXPECT_EQ(hudState(), SlotHudMessages::STATE_REGULAR_SPIN);
    EXPECT_EQ(requests("spin").size(), 1U);
}

TEST_F(BetPopups, AHigherBetWaitsForTheServerToClearTheFeatures) {
    startWithout("ChangeBetPopup");
    const double bet = slotServer().GetCurrentBet();
    tap("ButtonNextBet");
    tap("btnNo");
    EXPECT_EQ(slotServer().GetCurrentBet(), bet);

    reply("clear", "{}"_value);
    // The delay of two seconds leaves a gap after the confirmation in which the test can tap the
    // reels and find the HUD still disabled.
    patchReply("bets", R"({"feature": "0;10"})"_value, 2s);
    tap("ButtonNextBet");
    tap("btnYes");
    runFor(1s);
    tapReels();
    EXPECT_EQ(hudState(), SlotHudMessages::STATE_DISABLED);
    waitFor(MessagesVO::FEATURE_WAS_UPDATED);
    EXPECT_EQ(slotServer().GetFeatureData().text(), "0;10");
    EXPECT_GT(slotServer().GetCurrentBet(), bet);
    // The warning was confirmed and no spin has followed, so a further raise does not ask again.
    tap("ButtonNextBet");
    EXPECT_FALSE(isVisible("btnYes"));

    scriptSpin({});
    spin();
    press("ButtonPrevBet");
    // Answers only the question whether the warning should be kept back; with that answer the bet
    // is raised without it.
    spy().onMessage = [](const Envelope& msg) {
        return msg.is(ChangeBetPopupYesNo::MSG_DO_NOT_SHOW_CLEAR_FEATURE_WARNING_POPUP);
    };
    tap("ButtonNextBet");
    EXPECT_FALSE(isVisible("btnYes"));

    spy().onMessage = {};
    tap("ButtonPrevBet");
    tap("ButtonNextBet");
    reply("clear", "{}"_value);
    tap("btnYes");
    // Leaves straight after the confirmation, without waiting for the bet change to finish.
    leave();
}

TEST_F(BetPopups, AConfirmationRefusedForMoneyClosesTheWarningAndKeepsTheBet) {
    startWithout("ChangeBetPopup");
    const double bet = slotServer().GetCurrentBet();
    // Confirming sends "clear" and then "bets", and either may be refused. In the second round
    // "clear" has to succeed first, or "bets" would not be reached.
    for (const char* refused : {"clear", "bets"}) {
        SCOPED_TRACE(refused);
        if (refused != std::string_view("clear"))
            reply("clear", "{}"_value);
        reply(refused, R"({"cmd": "error", "code": 1003})"_value);
        tap("ButtonNextBet");
        tap("btnYes");
        runFor(1s);
        EXPECT_FALSE(isVisible("btnYes"));
        EXPECT_EQ(hudState(), SlotHudMessages::STATE_REGULAR_SPIN);
        EXPECT_EQ(slotServer().GetCurrentBet(), bet);
        EXPECT_THAT(lobbyEvents, testing::Contains("MONEY_ERROR"));
    }
    scriptSpin({});
    spin();
    EXPECT_EQ(requests("spin").size(), 1U);
}

TEST_F(BetPopups, WithoutButtonsTheyCloseByThemselves) {
    // Both popups get art without buttons, so no tap could close them. The warning then counts as
    // declined, which is why the raise is dropped, "clear" is not sent and only the lower bet
    // takes effect.
    addAsset("ChangeBetPopup");
    addAsset("ChangeBetPopupYesNo");
    start("test/betpopups/config");
    runUntilIdle();
    const double bet = slotServer().GetCurrentBet();
    // The warning keeps the bet, and the notice follows the lower one.
    for (const std::string_view button : {"ButtonNextBet", "ButtonPrevBet"}) {
        tap(button);
        runFor(0.5s);
        EXPECT_EQ(hudState(), SlotHudMessages::STATE_REGULAR_SPIN) << button;
    }
    EXPECT_LT(slotServer().GetCurrentBet(), bet);
    EXPECT_TRUE(requests("clear").empty());
}

} // namespace
} // namespace solvenna::test
