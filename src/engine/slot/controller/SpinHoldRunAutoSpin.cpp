/*
 * Tells taps on the reels from long presses and passes them on as messages. press starts a timer
 * and release cancels it; if it runs out with the pointer still down, startAutoSpins shows the
 * switch. click then chooses between hiding the switch, leaving auto spin and reporting a tap.
 * hudState_ follows the TRANSIT_TO messages and, with respinning_, decides whether auto spin may
 * start.
 */
#include "engine/slot/controller/SpinHoldRunAutoSpin.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/controller/hud/Stake.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/view/ToggleAni.h"
#include "platform/core/Loop.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace solvenna::engine {

SpinHoldRunAutoSpin::SpinHoldRunAutoSpin(CSlots& reels) : reels_(reels) {}

void SpinHoldRunAutoSpin::init() {
    serverInterface().SetAutoStart(ENDLESS_AUTO_SPINS);
    const Rect window = reels_->getSize();
    // A fully transparent shape over the reel window gives the module an area that can be pressed.
    add<Container>().add<Shape>(window, Color::rgb(0x000000, 0));
    if (Clip* art = findAsset("AutoSpinToggl")) {
        art->gotoAndStop(1);
        art->setPosition(window.center());
        switch_ = make<ToggleAni>(*art, [this] { completeSlide(); });
    }
    onPress(this, [this] { press(); });
    onRelease(this, [this] { hold_.cancel(); });
    onClick(this, [this](const Event& event) { click(event); });
}

int SpinHoldRunAutoSpin::ProcessMessage(const Envelope& msg) {
    if (const auto* state = msg.as(SlotHudMessages::TRANSIT_TO)) {
        hudState_ = *state;
        setInputEnabled(hudState_ != SlotHudMessages::STATE_DISABLED);
    } else if (msg.is(SlotHudMessages::ON_SPIN_HOLD)) {
        // Drops a press timer that is still running, so that it cannot ask for the switch a second
        // time.
        hold_.cancel();
        startAutoSpins();
    } else if (msg.isAnyOf(RespinFeatureMessages::START, RespinFeatureMessages::END)) {
        respinning_ = msg.is(RespinFeatureMessages::START);
    } else if (msg.isAnyOf(MessagesVO::START_BONUS, MessagesVO::END_BONUS, BonusGameHolderMessages::DESTROY)) {
        setVisible(!msg.is(MessagesVO::START_BONUS));
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        setVisible(true);
        ToTop();
    } else if (msg.is(HIDE_AUTO_SPIN_TOGGLE)) {
        hideSwitch();
        // Answers 1 even if no switch was up.
        return 1;
    }
    return 0;
}

void SpinHoldRunAutoSpin::dispose() {
    switch_.reset();
    // Cleared directly and not through forgetSwitch, so no AUTO_SPIN_TOGGLE_HIDED goes out during
    // disposal.
    shared().IsAutoSpinToggle = false;
    CModule::dispose();
}

void SpinHoldRunAutoSpin::startAutoSpins() {
    if (!switch_ || switchShown_ || !canStartAutoSpin())
        return;
    locked_ = true;
    switch_->show();
    addChild(switch_->mc());
    shared().IsAutoSpinToggle = switchShown_ = true;
    SendMessageExclude(AUTO_SPIN_TOGGLE_SHOWN);
    ToTop();
}

void SpinHoldRunAutoSpin::press() {
    // A finger that opened the switch and was lifted on it made no click.
    if (std::exchange(heldOnReels_, false))
        locked_ = false;
    if (shared().IsAutoStart)
        return;
    hold_.replace(callLater(this, AUTO_PLAY_WAIT, [this] {
        // A finger that was lifted beside the reels is not heard here.
        heldOnReels_ = stage()->isPointerDown();
        if (heldOnReels_)
            startAutoSpins();
    }));
}

void SpinHoldRunAutoSpin::click(const Event& event) {
    // The exchange stands first, so one click uses up the lock whatever it hit. A click on the
    // toggle belongs to the switch itself.
    if (std::exchange(locked_, false) || event.targetName() == "toggle")
        return;
    // The order matters: while the switch is up, a tap beside it only closes it and neither spins
    // nor ends auto spin.
    if (switchShown_)
        hideSwitch();
    else if (hudState_ == SlotHudMessages::STATE_AUTOSPIN)
        leaveAutoSpin();
    else if (!respinning_)
        SendMessageExclude(SlotReelsMessages::REELS_CLICKED);
}

void SpinHoldRunAutoSpin::leaveAutoSpin() {
    // If a module answers other than 0, or a bonus game is on, the tap has no effect and makes no
    // sound.
    if (SendMessageExclude(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE) != 0 || Checker::isBonusGame())
        return;
    sounds().PlayInGroup(CSoundsList::GROUP_HUD, CSoundsList::BUTTON_CLICK);
    SendMessageToAll(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_REGULAR_SPIN);
}

void SpinHoldRunAutoSpin::hideSwitch() {
    if (!switchShown_)
        return;
    switch_->hide();
    forgetSwitch();
}

void SpinHoldRunAutoSpin::completeSlide() {
    sounds().PlayInGroup(CSoundsList::GROUP_HUD, CSoundsList::BUTTON_CLICK);
    // A spin that was running when the switch came up may have won a bonus since.
    if (canStartAutoSpin())
        SendMessageToAll(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_AUTOSPIN);
    // Runs whether or not auto spin could start, so a finished slide clears the flags and reports
    // the switch as gone in both cases.
    forgetSwitch();
}

void SpinHoldRunAutoSpin::forgetSwitch() {
    shared().IsAutoSpinToggle = switchShown_ = locked_ = false;
    SendMessageExclude(AUTO_SPIN_TOGGLE_HIDED);
}

// hudState_ is empty until the first TRANSIT_TO arrives, so nothing can start before that.
bool SpinHoldRunAutoSpin::canStartAutoSpin() const {
    return hudState_ == SlotHudMessages::STATE_REGULAR_SPIN && !respinning_ && !Checker::isBonusGame();
}

} // namespace solvenna::engine
