/*
 * Checks which state the HUD ends up in after a spin, a restore, a pop-up, a respin or a free
 * spin, and which messages it sends on the way. The spy both records what the HUD sends and,
 * through its handler's return value, answers it, so a test steers the HUD by choosing answers
 * instead of running real features. The list of heard messages grows through a test; where a test
 * loops over cases it is cleared, or a count is compared with an earlier one.
 */
#include "engine/shared/MessagesVO.h"
#include "engine/slot/controller/hud/HudTest.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/ui/UpdatableToggleButton.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Strings.h"

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

using FreeSpins = CExtraFreeRotationMessages;

/// The test stands in for the features: it holds every bonus back, and answers the HUD's questions.
class HudStates : public HudTest {
protected:
    // The handler is installed after play(), so messages sent during start-up are not answered by
    // it. It captures the fixture and reads both fields at each message, which lets a test change
    // an answer halfway through.
    void playAlone() {
        play();
        spy().onMessage = [this](const Envelope& msg) {
            if (msg.is(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE))
                return pauseAnswer;
            // A bonus is held back every time, a free spin is granted only while hasFreeSpins is
            // true, and other messages get 0. The cast keeps both returns int, as the lambda's
            // deduced return type requires.
            return static_cast<int>(msg.is(SlotControllerMessages::PAUSE_BONUS) ||
                                    (msg.is(FreeSpins::READY_TO_SPIN) && hasFreeSpins));
        };
    }

    // With 1 the HUD goes to the disabled state; with 2 it stays in auto-spin but sends no further
    // spin.
    int pauseAnswer = 0;
    bool hasFreeSpins = true;
};

TEST_F(HudStates, ABonusLeadsToItsStateFromRegularAndFromAutoSpin) {
    // The last number tells whether START_BONUS is expected at all; it is compared as a yes or no,
    // not as a count.
    const std::tuple<const char*, std::string_view, int> cases[] = {{"freeSpin", Hud::STATE_POPUP_PRESPIN, 1},
                                                                    {"altFreeSpin", Hud::STATE_DISABLED, 0},
                                                                    {"normal", Hud::STATE_DISABLED, 1}};
    const Value winsBonus = addBonus("normal");
    playAlone();
    for (const auto& [type, expected, starts] : cases) {
        for (const char* button : {"ButtonStart", "ToggleAutospins"}) {
            // One configured bonus serves all rows: its type is rewritten before the spin that
            // wins it.
            shared().Game->BonusGames.back().Type = type;
            expectSpins("loss", 1, winsBonus);
            tap(button);
            // Cleared after the tap, so a START_BONUS from an earlier row cannot satisfy this one.
            spy().heard.clear();
            waitFor(MessagesVO::END_SLOTS);
            EXPECT_EQ(state(), expected) << type << " " << button;
            EXPECT_EQ(spy().count(SlotControllerMessages::START_BONUS) > 0, starts > 0) << type << " " << button;
            // The bonus is dropped and ended, so that the next button can be tapped from a HUD
            // with nothing pending.
            slotServer().ResetBonus();
            send(MessagesVO::END_BONUS);
        }
    }
}

TEST_F(HudStates, ARestoreGoesWhereThePendingBonusLeads) {
    struct Case {
        const char* type;
        bool freeRotating;
        std::string_view expected;
        bool startsBonus;
        bool turboOff;
        bool autoSpinOff;
    };
    // The bonus stays pending through its rows; the last rows have none.
    const Case cases[] = {
        {"freeSpin", false, Hud::STATE_POPUP_PRESPIN, true, false, true},
        {"altFreeSpin", false, Hud::STATE_DISABLED, true, false, true},
        {"normal", false, Hud::STATE_DISABLED, true, true, true},
        {"respin", false, Hud::STATE_REGULAR_SPIN, false, false, true},
        {"respin_fixed", false, Hud::STATE_REGULAR_SPIN, false, false, true},
        // Inside free spins it starts as any other bonus does.
        {"respin", true, Hud::STATE_DISABLED, true, false, true},
        {nullptr, false, Hud::STATE_REGULAR_SPIN, false, false, false},
        {nullptr, true, Hud::STATE_POPUP_PRESPIN, true, false, false},
    };
    // This type does not start at a spin's end, so the spin below leaves the bonus pending for the
    // restores.
    const Value winsBonus = addBonus("altFreeSpin");
    playAlone();
    expectSpins("loss", 1, winsBonus);
    spin();
    const auto isOn = [this](std::string_view toggle) {
        return art().child<Clip>(concat("colorContainer.", toggle)).currentLabel().ends_with("On");
    };
    for (const Case& row : cases) {
        if (row.type)
            shared().Game->BonusGames.back().Type = row.type;
        else
            slotServer().ResetBonus();
        shared().IsFreeRotating = row.freeRotating;
        // Each row begins disabled with both toggles on, so a toggle found off afterwards was
        // switched off by the restore.
        send(Hud::TRANSIT_TO, Hud::STATE_DISABLED);
        for (const int toggle : {SlotHudView::TOGGLE_TURBO, SlotHudView::TOGGLE_AUTOSPINS})
            hud().updater().SendUpdaterMessage(UpdatableToggleButton::SET_ON_ID, toggle);
        spy().heard.clear();

        send(Hud::RESTORE_STATE);
        const std::string what = row.type ? row.type : row.freeRotating ? "free rotation" : "nothing";
        EXPECT_EQ(state(), row.expected) << what;
        EXPECT_EQ(spy().count(SlotControllerMessages::START_BONUS) > 0, row.startsBonus) << what;
        EXPECT_EQ(spy().count(MessagesVO::TURBO) > 0, row.turboOff) << what;
        EXPECT_EQ(isOn("ToggleTurbo"), !row.turboOff) << what;
        EXPECT_EQ(isOn("ToggleAutospins"), !row.autoSpinOff) << what;

        shared().IsFreeRotating = false;
    }
}

TEST_F(HudStates, APopUpDisablesTheHudAndAShowOnlyMakesItWait) {
    playAlone();
    // The same ten seconds of auto-spin are played under both answers. One spin is sent in each
    // case, and only the resulting state differs; a restore then makes the start button usable
    // again.
    for (const auto& [answer, expected] : {std::pair{1, Hud::STATE_DISABLED}, {2, Hud::STATE_AUTOSPIN}}) {
        pauseAnswer = answer;
        expectSpins("loss");
        const int before = spinsSent();
        tap("ToggleAutospins");
        runFor(10s);
        EXPECT_EQ(state(), expected);
        EXPECT_EQ(spinsSent(), before + 1);
        send(Hud::RESTORE_STATE);
        EXPECT_TRUE(canTap("ButtonStart"));
    }
}

TEST_F(HudStates, ARespinStartsByItselfAtASpinsEndButWaitsForAPressAfterAPause) {
    const Value winsRespin = addBonus("normal");
    playAlone();
    // Only now, so that the game has no module that would play it.
    shared().Game->BonusGames.back().Type = "respin";
    expectSpins("loss", 1, winsRespin);
    spin();
    // No button was pressed for this one: the respin began as part of the spin's end.
    EXPECT_EQ(spy().count(RespinFeatureMessages::START), 1);

    send(Hud::TRANSIT_TO, Hud::STATE_DISABLED);
    // Going through the disabled state stands for the pause. Back in the regular state the respin
    // is offered but not started, and the line count is locked meanwhile.
    send(Hud::TRANSIT_TO, Hud::STATE_REGULAR_SPIN);
    EXPECT_FALSE(canTap("ButtonMaxLines"));
    tap("ButtonStart");
    EXPECT_EQ(spy().count(RespinFeatureMessages::START), 2);
    // The respin is started by its own message, so the count of ordinary spins stays at 1.
    EXPECT_EQ(spinsSent(), 1);
}

TEST_F(HudStates, FreeSpinsAreAskedForOneAtATimeAndNotUnderALock) {
    playAlone();
    const auto asked = [this] { return spy().count(FreeSpins::READY_TO_SPIN); };
    send(Hud::TRANSIT_TO, Hud::STATE_POPUP_PRESPIN);
    pressSpace();
    EXPECT_EQ(state(), Hud::STATE_FREESPIN);
    // The tap on the reels during a running free spin must not ask for a second one.
    tapReels();
    EXPECT_EQ(asked(), 1);

    send(MessagesVO::FROM_CLIENT_LOCK_SPACE);
    send(BonusGameHolderMessages::START);
    EXPECT_EQ(asked(), 1);
    FreeSpins::state().FreeSpinNumber = 2;
    // The request that the lock held back is made on unlocking, without another START.
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
    EXPECT_EQ(asked(), 2);

    // Once the answer is 0 there is no spin to play, and the HUD falls back to the pop-up state.
    hasFreeSpins = false;
    send(BonusGameHolderMessages::START);
    EXPECT_EQ(state(), Hud::STATE_POPUP_PRESPIN);
}

TEST_F(HudStates, ALobbyBalanceBelowTheBetLeavesFreeSpinsAsTheyAre) {
    playAlone();
    send(Hud::TRANSIT_TO, Hud::STATE_POPUP_PRESPIN);
    pressSpace();
    // Set by hand, since no free spin feature is there to do it.
    shared().IsFreeRotating = true;
    const double bet = slotServer().GetCurrentBet();
    const int lines = slotServer().GetLinesCount();
    const int asked = spy().count(FreeSpins::READY_TO_SPIN);
    // A balance of 1 is meant to be below the bet. Bet and lines must keep their values, and the
    // two lobby messages together bring two more requests for a spin.
    send(MessagesVO::FROM_CLIENT_BALANCE_UPDATE, 1);
    send(MessagesVO::FROM_CLIENT_CONTINUE_PLAY);
    EXPECT_EQ(state(), Hud::STATE_FREESPIN);
    EXPECT_EQ(slotServer().GetCurrentBet(), bet);
    EXPECT_EQ(slotServer().GetLinesCount(), lines);
    EXPECT_EQ(spy().count(FreeSpins::READY_TO_SPIN), asked + 2);
}

} // namespace

} // namespace solvenna::test
