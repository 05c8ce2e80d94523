/*
 * Plays single spins by button, key and tap, and checks the stake, the balance and which controls
 * answer at each moment. The parameterised tests run with several games, because their art and
 * timing differ; the rest use the default one. A test queues outcomes, presses, and then waits for
 * the HUD to be idle before it reads requests and balances. Where a feature or the lobby has to
 * interfere, the spy answers for it or a message is sent directly.
 */
#include "engine/slot/controller/hud/HudTest.h"
#include "engine/slot/controller/hud/Stake.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"

#include <random>

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

using RegularSpin = HudTest;

// A class of its own, because TEST_P needs a fixture with a parameter; here that is the path of
// the game's config.
class EachGame : public HudTest, public WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Hud, EachGame,
                         Values(SlotTest::OSTRIVAL, SlotTest::KASTILOO, SlotTest::TOBBRICK, SlotTest::OMBRESK));

TEST_P(EachGame, SpinsByButtonSpaceKeyAndTap) {
    play(GetParam());
    const std::function<void()> presses[] = {[&] { tap("ButtonStart"); }, [&] { pressSpace(); }, [&] { tapReels(); }};
    int spins = 0;
    for (const auto& press : presses) {
        // The second spin loses and the others win, so the HUD changes between both and TxtWin is
        // filled at the end.
        expectSpins(spins == 1 ? "loss" : "win");
        press();
        EXPECT_TRUE(shared().IsRotating);
        runUntilIdle();
        EXPECT_EQ(spinsSent(), ++spins);
        expectServersBalance();
    }
    EXPECT_NE(text("TxtWin"), "");
    screenshot(concat("hud-", split(GetParam(), "/")[1]));
}

TEST_P(EachGame, NoPressDuringASpinSpinsAgainOrLocksTheHud) {
    play(GetParam());
    const auto pressEverything = [&](int frame) {
        // The state is asked again before each press, because the press before it may have ended
        // the spin. ButtonStop is left out on odd frames, so the other controls get their turn
        // before the spin is cut short.
        for (const std::string_view button : SlotHudView::UI_BUTTONS)
            if (shared().IsRotating && (button != "ButtonStop" || frame % 2 == 0) && canTap(button))
                tap(button);
        if (shared().IsRotating)
            frame % 3 == 0 ? pressSpace() : tapReels();
    };
    int spins = 0;
    // Pressing begins at a different moment of each spin, so that early presses do not hide what
    // later ones would do.
    for (const int firstFrame : {0, 16, 37, 58}) {
        expectSpins(spins % 2 == 0 ? "win" : "loss");
        startSpin();
        runFrames(firstFrame);
        for (int frame = firstFrame; shared().IsRotating; ++frame) {
            // A HUD that locks up fails here instead of looping for ever.
            ASSERT_LT(frame, 1000);
            pressEverything(frame);
            runFrames();
        }
        runUntilIdle();
        ASSERT_EQ(spinsSent(), ++spins) << "from frame " << firstFrame;
        // Bets are sent in hundredths: 500 is the bet of 5 per line, so no press has changed it.
        EXPECT_EQ(requests("spin").back()["bet"].text(), "500");
    }
    expectServersBalance();
}

TEST_P(EachGame, RandomPressesSendOnlyOfferedBetsOneAtATimeAndLeaveTheHudUsable) {
    play(GetParam());
    expectSpins("plain", 60);
    spy().heard.clear();
    // A feature may tell of a spin's end once more after the win controller, so each spin counts once.
    int spinsEnded = 0;
    // The exchange lets the first END_SLOTS after a start count and sets the flag again, so a
    // second one before the next start is passed over. It begins as true, so an end without a
    // start does not count.
    bool hasEnded = true;
    spy().onMessage = [&](const Envelope& msg) {
        // The spy hears of a start before the reels do.
        EXPECT_FALSE(msg.is(MessagesVO::START_SLOTS) && shared().IsRotating);
        if (msg.is(MessagesVO::START_SLOTS))
            hasEnded = false;
        else if (msg.is(MessagesVO::END_SLOTS) && !std::exchange(hasEnded, true))
            ++spinsEnded;
        return 0;
    };
    std::vector<std::string_view> controls(SlotHudView::UI_BUTTONS.begin(), SlotHudView::UI_BUTTONS.end());
    controls.insert(controls.end(), {"BetsTable.item_2", "AutoSpinTable.count1", "space", "reels"});
    // A fixed seed repeats the same presses in each run, so a failure can be reproduced.
    std::minstd_rand random(7);
    for (int frame = 0; frame < 1500; ++frame) {
        const std::string_view control = controls[random() % controls.size()];
        if (control == "space")
            pressSpace();
        else if (control == "reels")
            tapReels();
        else if (canTap(control))
            tap(control);
        runFrames();
    }
    runFor(1s);
    // The presses may have left a run going or a window open, and either would keep the HUD from
    // becoming idle.
    for (const char* wayOut : {"ButtonAutoStop", "BtnBack"})
        if (canTap(wayOut))
            tap(wayOut);
    runUntilIdle();

    EXPECT_GT(spinsSent(), 5);
    EXPECT_EQ(spinsSent(), spinsEnded);
    for (const UrlVariables& request : requests("spin"))
        EXPECT_THAT(slotServer().GetBets(), Contains(request["bet"].number() / 100));
    expectServersBalance();
}

TEST_P(EachGame, AWinTakesTheSameTimeMutedOrNot) {
    play(GetParam());
    const auto timeAutoSpin = [&](int seed) {
        // Turns a seed into fixed stops: 9 gives 1, 2, 2, 0, 0. The same seed later brings the
        // same wheel, so both timings are of the same win.
        standIn().forceStops({seed % 4, seed / 4, seed % 7, 0, 0});
        silenceNextSpin(R"({"bonus": null})"_value);
        const Seconds began = now();
        // A run of one spin goes back to the regular state by itself, which marks the end of the
        // time taken.
        slotServer().SetAutoStart(1);
        send(Hud::TRANSIT_TO, Hud::STATE_AUTOSPIN);
        waitForState(Hud::STATE_REGULAR_SPIN);
        const Seconds taken = now() - began;
        runFor(2s);
        return taken.count();
    };
    const auto hasWon = [] { return slotServer().GetWin() > 0 || slotServer().getFirstWin() > 0; };
    int seed = 0;
    double withSound = timeAutoSpin(seed);
    // Tries seeds until one wins, since the reels differ from game to game. The time kept is that
    // of the winning seed.
    while (!hasWon() && seed < 40)
        withSound = timeAutoSpin(++seed);
    ASSERT_TRUE(hasWon());

    send(MessagesVO::FROM_CLIENT_SOUNDS_MUTE);
    send(MessagesVO::FROM_CLIENT_SOUNDS_BG_MUTE);
    EXPECT_NEAR(timeAutoSpin(seed), withSound, 0.1);
}

TEST_P(EachGame, ThePaytableDisablesTheHudUntilItsButtonClosesIt) {
    play(GetParam());
    openTable("ButtonInfo");
    EXPECT_EQ(state(), Hud::STATE_DISABLED);
    // The key must be dead as well as the buttons.
    pressSpace();
    EXPECT_FALSE(shared().IsRotating);
    screenshot(concat("paytable-", split(GetParam(), "/")[1]));
    tap("ButtonInfo");
    runUntilIdle(2s);
}

TEST_F(RegularSpin, StopIsOfferedWithTheReplyAndShortensTheSpin) {
    play();
    expectSpins("loss", 2);
    Seconds began = now();
    spin();
    // The full length is measured first, as the measure for the shortened spin.
    const Seconds fullSpin = now() - began;

    began = now();
    startSpin();
    EXPECT_FALSE(canTap("ButtonStop"));
    waitFor(MessagesVO::GOT_SPIN);
    tap("ButtonStop");
    runUntilIdle();
    EXPECT_LT(now() - began, fullSpin - 0.2s);
    // Stopping early changes only the time: the reels must still show the wheel of the reply.
    EXPECT_EQ(shownSymbols(), slotServer().GetWheel());
    expectServersBalance();
}

TEST_F(RegularSpin, AGameMayForbidStopping) {
    setParam("enable_stop", false);
    play();
    expectSpins("loss");
    startSpin();
    waitFor(MessagesVO::GOT_SPIN);
    // The key would stop a spin as the button does, so hiding the button is not enough.
    pressSpace();
    EXPECT_FALSE(isVisible("ButtonStop"));
    EXPECT_EQ(spy().count(SlotReelsMessages::STOP), 0);
}

TEST_F(RegularSpin, BetAndLinesStepWithinTheirLimitsAndAreSent) {
    play();
    // The game starts with all 20 lines, so there is none to add.
    EXPECT_FALSE(canTap("BtnLinesInc"));
    tap("BtnLinesDec");
    tap("ButtonNextBet");
    tap("ButtonNextBet");
    EXPECT_FALSE(canTap("ButtonNextBet"));
    // One line less makes 19, and two steps raise the bet from 5 over 10 to 20, the highest: 19
    // times 20 is 380.
    EXPECT_EQ(text("TxtLines") + " " + text("TxtLineBet") + " " + text("TxtFullBet"), "19 20.00 380");
    // From the highest bet this button goes round to the lowest. ButtonLines does the same with
    // the lines: from 19 to 20, then to 1.
    tap("ButtonBetLooped");
    EXPECT_FALSE(canTap("ButtonPrevBet"));
    tap("ButtonLines");
    tap("ButtonLines");
    EXPECT_FALSE(canTap("BtnLinesDec"));

    expectSpins("loss", 2);
    spin();
    EXPECT_EQ(requests("spin")[0]["bet"].text() + " " + requests("spin")[0]["lines"].text(), "100 1");
    // Sets all the lines and spins at once, so no press of the start button follows.
    tap("ButtonMaxLines");
    runUntilIdle();
    EXPECT_EQ(requests("spin").at(1)["lines"].text(), "20");
    expectServersBalance();
}

TEST_F(RegularSpin, FeaturesCanHoldTheStake) {
    play();
    // The spy says yes for a feature that refuses changes of the bet and locks the total.
    spy().onMessage = [](const Envelope& msg) { return msg.isAnyOf(Hud::TRY_TO_CHANGE_BET, Hud::IS_TOTAL_BET_LOCKED); };
    tap("ButtonNextBet");
    EXPECT_EQ(slotServer().GetCurrentBet(), 5);
    expectSpins("loss");
    spin();
    for (const char* button : {"ButtonMaxLines", "BtnLinesDec", "ButtonPrevBet", "ButtonNextBet"})
        EXPECT_FALSE(canTap(button)) << button;
    EXPECT_TRUE(canTap("ButtonTotalBet"));
}

TEST_F(RegularSpin, WithoutCoinsTheLobbyIsToldAndTheHudStaysReady) {
    play();
    // One coin short of the stake of 100.
    slotServer().SetBalance(99);
    tap("ButtonStart");
    pressSpace();
    tap("ToggleAutospins");
    EXPECT_THAT(eventsOf("NO_COINS"), SizeIs(3));
    EXPECT_EQ(spinsSent(), 0);
    EXPECT_EQ(state(), Hud::STATE_REGULAR_SPIN);
    EXPECT_THAT(art().child<Clip>("colorContainer.ToggleAutospins").currentLabel(), EndsWith("Off"));
}

TEST_F(RegularSpin, ABalanceFromTheLobbyLowersTheBetAndThenTheLines) {
    play();
    // Each balance meets the stake left by the one before. 45 pays for 2 on 20 lines, and 15 for 1
    // on 15 lines. Even 0.5 leaves the lowest stake of 1 on 1 line, since neither goes below that.
    for (const auto& [balance, bet, lines] : {std::tuple{100.0, 5, 20}, {45, 2, 20}, {15, 1, 15}, {0.5, 1, 1}}) {
        send(MessagesVO::FROM_CLIENT_BALANCE_UPDATE, balance);
        EXPECT_EQ(slotServer().GetCurrentBet(), bet);
        EXPECT_EQ(text("TxtLines"), concat(lines));
    }
    EXPECT_TRUE(canTap("BtnLinesInc"));
}

TEST_F(RegularSpin, TheLobbysOptionsChooseTheNearestOfferedBet) {
    play();
    tap("ButtonOptionsEn");
    EXPECT_THAT(eventsOf("OPEN_GAME_OPTIONS"), SizeIs(1));
    tap("BtnLinesDec");
    send(MessagesVO::FROM_CLIENT_UPDATE_GAME_PARAMS, {.autoSpins = 25, .totalBet = 200});
    // 200 over 19 lines is about 10.5 a line; the nearest offer is 10, which makes a total of 190.
    EXPECT_EQ(slotServer().GetCurrentBet(), 10);
    EXPECT_EQ(slotServer().GetAutoStart(), 25);
    EXPECT_EQ(text("TxtFullBet"), "190");
}

TEST_F(RegularSpin, NothingSpinsUnderAWindowOfTheLobby) {
    play();
    send(MessagesVO::FROM_CLIENT_LOCK_SPACE);
    pressSpace();
    tapReels();
    EXPECT_FALSE(canTap("ButtonStart"));
    EXPECT_FALSE(shared().IsRotating);
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
    pressSpace();
    EXPECT_TRUE(shared().IsRotating);
}

TEST_F(RegularSpin, TheReplyIsAnnouncedWhenTheStateThatAskedHasGone) {
    play();
    expectSpins("loss");
    startSpin();
    // Takes the HUD out of the state that sent the request before the reply is there. The spin
    // must still be announced and end, but no stop is offered.
    send(Hud::TRANSIT_TO, Hud::STATE_DISABLED);
    waitFor(MessagesVO::GOT_SPIN, 2s);
    EXPECT_FALSE(isVisible("ButtonStop"));
    waitFor(MessagesVO::END_SLOTS);
}

} // namespace

} // namespace solvenna::test
