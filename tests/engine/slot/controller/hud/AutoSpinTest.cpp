/*
 * Plays runs of automatic spins through the HUD and checks how they start, count down, wait and
 * end. Outcomes are queued before a run begins, because its spins follow one another without
 * further help from the test. A run is started from the table, by the toggle or by the switch that
 * a long press opens. Its progress is then read from the HUD's state, the requests sent and the
 * lobby's events.
 */
#include "engine/slot/controller/hud/HudTest.h"
#include "engine/slot/controller/hud/Stake.h"
#include "platform/display/Stage.h"

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

class AutoSpin : public HudTest {
protected:
    // Must precede the start of the game. The short first entry keeps a whole counted run quick to
    // play.
    void SetUp() override { setParam("autospins_array", "3,50,100,300,500,999"); }

    void startThree() {
        openTable("ButtonAutoStart");
        // The first entry of the table has one of two names, depending on the game's art.
        tap(art().has("AutoSpinTable.count1") ? "AutoSpinTable.count1" : "AutoSpinTable.item_0");
    }

    void hold(Point at) {
        input([&](Stage& stage) { stage.pressPointer(at); });
        runFor(2s);
        input([&](Stage& stage) { stage.releasePointer(at); });
    }

    /// Drags the knob down by that share of its way.
    void slide(double share) {
        auto& toggle = *sim().stage().findDescendant<Container>("toggle");
        const Point from = toggle.child("switcher").localToGlobal();
        // Only the height changes, in proportion to the way left. With the knob at 300 and its end
        // at 400, a share of 0.4 lets go at 340.
        const Point to{from.x, from.y + (toggle.child("endPos").localToGlobal().y - from.y) * share};
        input([&](Stage& stage) { stage.pressPointer(from); });
        input([&](Stage& stage) { stage.movePointer(to); });
        screenshot("auto-switch");
        input([&](Stage& stage) { stage.releasePointer(to); });
        runFor(0.4s);
    }
};

TEST_F(AutoSpin, ACountedRunMakesThatManySpins) {
    play();
    // The totals add up over both runs. The second shows that a finished run leaves the HUD ready
    // for another.
    for (const int expected : {3, 6}) {
        expectSpins("loss", 3);
        startThree();
        // The first spin is taken off as soon as the run starts, so three spins show 2 left.
        EXPECT_EQ(text("colorContainer.TxtAutoStop"), "2");
        screenshot("auto-running");
        waitForState(Hud::STATE_REGULAR_SPIN);
        expectServersBalance();
        EXPECT_EQ(spinsSent(), expected);
    }
    EXPECT_THAT(eventsOf("DISABLE_BUY_BUTTON"), ElementsAre("true", "false", "true", "false"));
}

TEST_F(AutoSpin, EachWayOfStoppingLetsTheSpinEndAndSendsNoOther) {
    play();
    int spins = 0;
    for (const std::string_view control : {"ButtonAutoStop", "ButtonStop", "ToggleAutospins", "the reels"}) {
        expectSpins("win");
        expectSpins("loss");
        tap("ToggleAutospins");
        spins += 2;
        // The second request proves that a win does not end the run, and makes the stop fall in
        // the middle of a spin. The totals are 2, 4, 6 and 8.
        waitFor([&] { return spinsSent() == spins; }, "the spin after a win");
        control == "the reels" ? tapReels() : tap(control);
        runUntilIdle();
        expectServersBalance();
        EXPECT_EQ(spinsSent(), spins) << control;
        EXPECT_THAT(art().child<Clip>("colorContainer.ToggleAutospins").currentLabel(), EndsWith("Off"));
    }
}

TEST_F(AutoSpin, ButtonsFreedInMidSpinNeitherSpinNorChangeTheStake) {
    play();
    tap("BtnLinesDec");
    expectSpins("loss");
    tap("ToggleAutospins");
    // Ends the run but not its spin, which frees the buttons while the reels still turn.
    tapReels();
    for (const char* button : {"ButtonStart", "ButtonMaxLines", "BtnLinesDec", "ButtonNextBet", "ButtonInfo"})
        tap(button);
    runUntilIdle();
    EXPECT_EQ(spinsSent(), 1);
    // Still 19 lines at 5 each, as set before the spin; the second press of BtnLinesDec has not
    // counted.
    EXPECT_EQ(slotServer().GetFullBet(), 95);
}

TEST_F(AutoSpin, ButtonsFreedInMidSpinCloseAgainWhenItLandsOnABonus) {
    play();
    expectSpins("freespins");
    tap("ToggleAutospins");
    tapReels();
    ASSERT_EQ(state(), Hud::STATE_REGULAR_SPIN);
    waitFor(MessagesVO::END_SLOTS);
    for (const char* button : {"ButtonStart", "BtnLinesDec", "ToggleAutospins"})
        EXPECT_FALSE(canTap(button)) << button;
    waitFor([] { return shared().IsFreeRotationActive; }, "the free spins");
}

TEST_F(AutoSpin, WaitsWhenTheCoinsRunOutUntilMoreComeOrThePlayerStops) {
    // Enough for one spin of 100. The 50 left cannot pay for the next, so the run waits in its
    // state instead of ending.
    standIn().setAccountField("balance", 150);
    play();
    expectSpins("loss", 2);
    tap("ToggleAutospins");
    waitFor([&] { return eventsOf("NO_COINS").size() == 1; }, "the coins to run out");
    EXPECT_EQ(state(), Hud::STATE_AUTOSPIN);

    standIn().setAccountField("balance", 120);
    send(MessagesVO::FROM_CLIENT_BALANCE_UPDATE, 120);
    // The waiting run bets at once when the coins come: 120 less 100 leaves 20, too little for a
    // third spin.
    EXPECT_EQ(slotServer().GetBalance(), 20);
    waitFor([&] { return eventsOf("NO_COINS").size() == 2; }, "the coins to run out again");
    tap("ButtonAutoStop");
    EXPECT_EQ(state(), Hud::STATE_REGULAR_SPIN);
    EXPECT_EQ(spinsSent(), 2);
    expectServersBalance();
}

TEST_F(AutoSpin, AWindowOfTheLobbyPausesItAndThatOfABigWinEndsIt) {
    play();
    expectSpins("loss", 2);
    tap("ToggleAutospins");
    send(MessagesVO::FROM_CLIENT_LOCK_SPACE);
    runFor(10s);
    EXPECT_EQ(spinsSent(), 1);
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
    // The run goes on within the call. The "special" unlock then lets this second spin finish and
    // sends no third.
    EXPECT_TRUE(shared().IsRotating);
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE, "special");
    runFor(10s);
    EXPECT_EQ(spinsSent(), 2);
    EXPECT_EQ(state(), Hud::STATE_REGULAR_SPIN);
}

TEST_F(AutoSpin, HoldingTheReelsAndSlidingStartsAnEndlessRunEvenAfterACountedOne) {
    play();
    // Three for the counted run and one for the endless run after it.
    expectSpins("loss", 4);
    startThree();
    waitForState(Hud::STATE_REGULAR_SPIN);

    hold(REELS_CENTER);
    ASSERT_TRUE(shared().IsAutoSpinToggle);
    slide(0.4);
    // Let go before half of the way, the knob starts nothing; the next slide, past the half, does.
    EXPECT_EQ(state(), Hud::STATE_REGULAR_SPIN);
    slide(0.6);
    EXPECT_EQ(state(), Hud::STATE_AUTOSPIN);
    // An endless run is counted down from a large number like the others, but the HUD shows a sign
    // in place of it.
    EXPECT_EQ(slotServer().GetAutoStart(), ENDLESS_AUTO_SPINS - 1);
    EXPECT_EQ(text("colorContainer.TxtAutoStop"), "∞");
    runFor(1s);
    EXPECT_FALSE(isVisible("switcher"));
    screenshot("auto-endless");
}

TEST_F(AutoSpin, TheSwitchSwallowsClicksUntilItIsClosed) {
    play();
    const Point spinButton = art().child("colorContainer.ButtonStart").localToGlobal();
    hold(spinButton);
    tap("ButtonNextBet");
    EXPECT_TRUE(shared().IsAutoSpinToggle);
    // This press closes the switch and does no more, as the count of spins below confirms.
    tap("ButtonStart");
    EXPECT_FALSE(shared().IsAutoSpinToggle);

    hold(REELS_CENTER);
    input([](Stage& stage) { stage.tap({REELS_CENTER.x - 300, REELS_CENTER.y}); });
    runFor(1s);
    EXPECT_FALSE(isVisible("switcher"));
    EXPECT_EQ(spinsSent(), 0);
    EXPECT_EQ(slotServer().GetCurrentBet(), 5);
}

TEST_F(AutoSpin, TheGameCanBeLeftInTheMiddleOfARun) {
    play();
    tap("ToggleAutospins");
    unload();
    runFor(5s);
    // Only the first event is compared, since leaving may send another.
    EXPECT_EQ(eventsOf("DISABLE_BUY_BUTTON").front(), "true");
}

} // namespace

} // namespace solvenna::test
