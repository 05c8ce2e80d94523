/*
 * Gives the HUD states a single way out, the spin request, the check for a held spin end and the
 * button sounds. A state is marked as left before its scope closes and onExit runs. A spin reply
 * that comes later goes by that mark and no longer reaches the state.
 */
#include "engine/slot/controller/hud/states/AbstractHudState.h"

#include "engine/core/CCasinoSounds.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace solvenna::engine {

namespace {

constexpr int HELD_BY_POPUP = 1;

} // namespace

void AbstractHudState::leave() {
    // Set before onExit runs, so a call that comes back in from there returns at once.
    if (std::exchange(left_, true))
        return;
    scope().close();
    onExit();
}

bool AbstractHudState::isBlocked(int id) const {
    return hud().hudView().getButton(id) != nullptr && !buttons().isUsable(id);
}

void AbstractHudState::listenToSpaceKey() {
    runtime().stage().on(EventKind::KeyDown, this, [this](const Event& event) {
        if (event.keyCode == keys::SPACE)
            reelClick();
    });
}

bool AbstractHudState::pausesAtSpinEnd() {
    const int answer = send(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE);
    // Any answer but 0 makes the caller wait; only this one also replaces the state.
    if (answer == HELD_BY_POPUP)
        hud().changeTo(SlotHudMessages::STATE_DISABLED);
    return answer != 0;
}

void AbstractHudState::requestSpin() {
    slotServer().sendSpinRequest(hud(), [&hud = hud(), state = Weak<AbstractHudState>(this)] {
        // This may replace the state, so whether it is still current is looked at only afterwards.
        hud.SendMessageExclude(MessagesVO::GOT_SPIN);
        if (state && state->isCurrent())
            state->onSpinReply();
    });
    send(MessagesVO::START_SLOTS);
    send(MessagesVO::UPDATE_HUD_BALANCE);
}

void AbstractHudState::setTurbo(bool on) {
    send(MessagesVO::TURBO, {on});
}

bool AbstractHudState::play(std::string_view sound) {
    return sounds().PlayInGroup(CSoundsList::GROUP_HUD, sound);
}

void AbstractHudState::playClick() {
    play(CSoundsList::BUTTON_CLICK);
}

void AbstractHudState::playOrClick(std::string_view sound) {
    if (!play(sound))
        playClick();
}

} // namespace solvenna::engine
