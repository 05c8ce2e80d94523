/*
 * Passes the lobby's messages to the running game, which may have an engine, a clip, both or
 * neither. activate and activateSwf set the two targets, deactivate clears them, and a message
 * whose target is missing is dropped, not queued. Two things are remembered between calls: the
 * mark of the balance that the game already has, and an unlock value withheld while certain
 * windows are open.
 */
#include "lobby/iocomm/ToEngineMessagesSender.h"

#include "engine/Engine.h"
#include "entityengine/EntityEngine.h"
#include "entityengine/GlobalVars.h"
#include "lobby/components_main/game_window/ClipGame.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/windows/WindowsClientManager.h"

namespace solvenna::lobby {

using engine::MessagesVO;

namespace {

EntityEngine& currentLobby() {
    return *GlobalVars::get().engine;
}

} // namespace

// The sender lives in the current lobby's state, so GlobalVars must hold an engine by now, and a
// reference got under one lobby must not be kept for the next.
ToEngineMessagesSender& ToEngineMessagesSender::getInstance() {
    return currentLobby().state<ToEngineMessagesSender>();
}

// A game reads the balance when it logs in, and takes the lobby's from then on.
void ToEngineMessagesSender::activate(engine::Engine& engine) {
    engine_ = engine;
    balanceSent_ = currentLobby().getModule<UserInfo>().balanceTakenAt();
}

void ToEngineMessagesSender::activateSwf(ClipGame& clip) {
    clip_ = clip;
}

// Also drops the balance mark and any withheld unlock value, so that neither carries over to the
// next game.
void ToEngineMessagesSender::deactivate() {
    *this = {};
}

void ToEngineMessagesSender::sendStartPlay() {
    toEngine(MessagesVO::FROM_CLIENT_START_CLICK);
}

void ToEngineMessagesSender::sendContinuePlaying() {
    toEngine(MessagesVO::FROM_CLIENT_CONTINUE_PLAY);
}

void ToEngineMessagesSender::sendReelsClick() {
    toEngine(MessagesVO::FROM_CLIENT_REELS_CLICKED);
}

void ToEngineMessagesSender::sendToggleFeaturePanel() {
    toEngine(MessagesVO::FROM_CLIENT_TOGGLE_FEATURE_PANEL);
}

void ToEngineMessagesSender::sendUpdateGameParams(const engine::GameOptionsVO& options) {
    toEngine({MessagesVO::FROM_CLIENT_UPDATE_GAME_PARAMS, options});
}

void ToEngineMessagesSender::sendNewSession(const std::string& sessionid) {
    toEngine({MessagesVO::FROM_CLIENT_NEW_SESSION, sessionid});
}

// The lobby's balance may be the game's own shown one, which the game may have overtaken since with a reply.
void ToEngineMessagesSender::sendUpdateBalance() {
    const auto& user = currentLobby().getModule<UserInfo>();
    // If the game was activated at mark 5, nothing is sent while the mark is still 5; a balance
    // taken at 6 is sent once, and a repeated call does nothing.
    if (!engine_ || user.balanceTakenAt() == balanceSent_)
        return;
    // Moved before the send, so a call made from inside SendMessage finds nothing new and stops.
    balanceSent_ = user.balanceTakenAt();
    toEngine({MessagesVO::FROM_CLIENT_BALANCE_UPDATE, user.Balance()});
}

void ToEngineMessagesSender::sendUpdateJackpot(double value) {
    toEngine({MessagesVO::FROM_CLIENT_JACKPOT_UPDATE, value});
    toClip(ClipGame::SWF_JACKPOT_UPDATE, value);
}

void ToEngineMessagesSender::sendCollectJackpot() {
    toEngine(MessagesVO::FROM_CLIENT_JACKPOT_COLLECT);
}

void ToEngineMessagesSender::sendWheelAddSpins(int totalSpins) {
    toClip(ClipGame::SWF_WHEEL_ADD_SPINS, totalSpins);
}

void ToEngineMessagesSender::sendLockSpaceKey(const std::optional<std::string>& value) {
    toEngine({MessagesVO::FROM_CLIENT_LOCK_SPACE, value});
}

// Only the unlock of a special win brings the game's controls back, so that value must not be lost.
void ToEngineMessagesSender::sendUnLockSpaceKey(const std::optional<std::string>& value) {
    // Returns before the value is stored, so one given while no game runs is not kept for a later
    // game.
    if (!engine_)
        return;
    // A call without a value leaves a withheld one in place; a newer value replaces it.
    if (value)
        withheldValue_ = value;
    const auto* windows = currentLobby().findModule<WindowsClientManager>();
    // If "a" is given while an ILockKeepingWindow is open, nothing is sent; a later call without a
    // value, once no such window is left, sends "a". The exchange empties the store, so the value
    // goes out once.
    if (!windows || !windows->haveWindows<ILockKeepingWindow>())
        toEngine({MessagesVO::FROM_CLIENT_UNLOCK_SPACE, std::exchange(withheldValue_, std::nullopt)});
}

// Goes out at once, even while a window holds back the other unlock, and leaves the withheld value
// alone.
void ToEngineMessagesSender::sendUnLockSpaceKeyCoins(bool ranOutOfCoins) {
    toEngine({MessagesVO::FROM_CLIENT_UNLOCK_SPACE_COINS, ranOutOfCoins});
}

void ToEngineMessagesSender::sendMuteSounds() {
    toEngine(MessagesVO::FROM_CLIENT_SOUNDS_MUTE);
    toClip(ClipGame::SWF_SOUNDS_MUTE);
}

void ToEngineMessagesSender::sendUnMuteSounds() {
    toEngine(MessagesVO::FROM_CLIENT_SOUNDS_UNMUTE);
    toClip(ClipGame::SWF_SOUNDS_UNMUTE);
}

void ToEngineMessagesSender::sendMuteSoundsBg() {
    toEngine(MessagesVO::FROM_CLIENT_SOUNDS_BG_MUTE);
    toClip(ClipGame::SWF_SOUNDS_BG_MUTE);
}

void ToEngineMessagesSender::sendUnMuteSoundsBg() {
    toEngine(MessagesVO::FROM_CLIENT_SOUNDS_BG_UNMUTE);
    toClip(ClipGame::SWF_SOUNDS_BG_UNMUTE);
}

void ToEngineMessagesSender::toEngine(const Envelope& msg) const {
    if (engine_)
        engine_->SendMessage(msg);
}

void ToEngineMessagesSender::toClip(std::string_view msg, const Value& data) const {
    if (clip_)
        clip_->receive(msg, data);
}

} // namespace solvenna::lobby
