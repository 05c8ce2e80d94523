/*
 * Turns messages into slides of one clip between three resting heights, each an offset from
 * hiddenY_. state_ holds the target of the latest slide rather than the clip's present height, and
 * slideIn and slideOut check it, so a message that does not fit the state moves nothing.
 * setAvailable skips that check.
 */
#include "engine/slot/view_controller/FeaturePanel.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/vo/GameParams.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace solvenna::engine {

// At a scale of 2 the closed height is -78 - 54 / 2 = -105, at a scale of 1 it is -132.
FeaturePanel::FeaturePanel(double hudScale) : hiddenY_(-HIDE_DIV - DIV / hudScale) {}

void FeaturePanel::init() {
    setPointerEnabled(false);
    panel_ = addChild(asset(CLASS_NAME));
    panel_->setPosition(globalToLocal({runtime().stage().area().center().x, 0}).x, hiddenY_);
}

int FeaturePanel::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::FROM_CLIENT_TOGGLE_FEATURE_PANEL))
        toggle();
    else if (const bool* available = msg.as(VISIBLE))
        setAvailable(*available);
    else if (msg.is(SHOW_ACTION))
        LobbyDataSender::from(this, &LobbyDataSender::sendShowFeatureAni);
    else if (msg.is(MessagesVO::END_FREE_ROTATION))
        slideOut(OPEN_TIME);
    else if (msg.isAnyOf(MessagesVO::START_SLOTS, SlotStatsMessages::SHOW_WININGS, SlotReelsMessages::HIDE_SLOTS))
        slideOut(FAST_OPEN_TIME);
    else if (msg.is(DESTROY))
        RemoveSelf();
    // Only DESTROY returns 1; the other messages return 0 even when the panel has acted on them.
    return msg.is(DESTROY);
}

void FeaturePanel::toggle() {
    if (state_ == STATE_SHOW)
        slideOut(OPEN_TIME);
    else
        slideIn();
    sounds().PlayInGroup(CSoundsList::GROUP_HUD, CSoundsList::BUTTON_CLICK);
}

void FeaturePanel::slideIn() {
    // A fully hidden panel stays shut until setAvailable(true) brings it back to STATE_HIDE.
    if (state_ != STATE_HIDE)
        return;
    ToTop();
    moveTo(STATE_SHOW, params().featurePanelHeight, OPEN_TIME);
}

void FeaturePanel::slideOut(Seconds time) {
    if (state_ == STATE_SHOW)
        moveTo(STATE_HIDE, 0, time);
}

void FeaturePanel::setAvailable(bool available) {
    // This also closes a panel that is open at the time.
    if (available)
        moveTo(STATE_HIDE, 0, OPEN_TIME);
    else
        moveTo(STATE_FULL_HIDE, -FULL_DIV, FAST_OPEN_TIME);
    LobbyDataSender::from(this, &LobbyDataSender::sendShowFeatureBtn, available);
}

void FeaturePanel::moveTo(State state, double offset, Seconds time) {
    // Set before the slide ends, so a toggle in mid-slide already turns it round.
    state_ = state;
    tween(this, *panel_, time).y(hiddenY_ + offset);
}

} // namespace solvenna::engine
