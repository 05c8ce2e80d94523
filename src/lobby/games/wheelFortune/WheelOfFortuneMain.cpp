/*
 * Keeps the mini-game running from the moment its root comes on stage until it leaves. The start
 * finds the host, sets up sound and asks for the first round; the reply builds the play state,
 * which then gets the frame updates and the host's messages. The root registers itself in GLB,
 * through which the current state and the sound layer are found. The host has to come first,
 * because send() drops messages without it.
 */
#include "lobby/games/wheelFortune/WheelOfFortuneMain.h"

#include "entityengine/GlobalVars.h"
#include "lobby/LobbyArt.h"
#include "lobby/Slots.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/games/wheelFortune/GLB.h"
#include "lobby/games/wheelFortune/modules/Sounds.h"
#include "lobby/games/wheelFortune/states/StateGame.h"
#include "lobby/games/wheelFortune/vo/WheelMsgVO.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/movie/Movie.h"

namespace solvenna::lobby {

using wheel::GLB;
using wheel::Sounds;
using wheel::StateGame;

namespace {

constexpr double FULL_SCREEN_Y = -45;

} // namespace

GLB& GLB::get() {
    return runtime().state<GLB>();
}

// Goes to whichever state is current at the call; with no root or no state, as while the first
// state is still being built, the message is dropped.
void wheel::tellState(const Envelope& msg) {
    if (const auto& root = GLB::get().engine; root && root->currentState())
        root->currentState()->process(msg);
}

WheelOfFortuneMain& WheelOfFortuneMain::getInstance() {
    return *GLB::get().engine;
}

WheelOfFortuneMain::WheelOfFortuneMain() {
    setName("wheelOfFortune");
    GLB::get().engine = *this;
    on(EventKind::AddedToStage, this, [this] { start(); });
    on(EventKind::RemovedFromStage, this, [this] { end(); });
}

void WheelOfFortuneMain::start() {
    followDisplayState();
    stage()->on(EventKind::FullScreen, this, [this] { followDisplayState(); });
    findHost();
    onFrameStart(this, [this] {
        if (state_)
            state_->update();
    });
    startSounds();
    const auto play = [this](const Value& result) {
        setState(make<StateGame>(wheel::WheelReply::from(result), jackpot_));
    };
    // Without a first round there is nothing to play, and the player is back in the lobby.
    const auto close = [this](const std::string&) { send(SignalsDef::FORTUNE_WHEEL_CLOSE); };
    send({SignalsDef::FORTUNE_WHEEL_INIT, ReplyCallbacks{{this, play}, {this, close}}});
}

void WheelOfFortuneMain::followDisplayState() {
    setY(stage()->fullScreen() ? FULL_SCREEN_Y : 0);
}

void WheelOfFortuneMain::findHost() {
    host_ = dynamic_cast<Slots*>(GlobalVars::get().engine.get());
    if (!host_)
        return logLine("com.vorbinex.solvenna.Slots not connected");
    GLB::get().sounds = Slots::getSounds();
    GLB::get().soundsBg = Slots::getSoundsBg();
}

void WheelOfFortuneMain::startSounds() {
    // The layer must be in place before the muting below, which finds it through soundLayer().
    // Without the art there is none, and the wheel stays silent.
    if (const auto art = LobbyArt::find(StateGame::ART))
        sounds_ = make<Sounds>(art->movie);
    if (!GLB::get().sounds)
        Sounds::mute();
    if (!GLB::get().soundsBg)
        Sounds::muteBg();
}

void WheelOfFortuneMain::end() {
    scope().close();
    setState(nullptr);
    // Has to come before the reset, since removeAll() finds the channels through soundLayer().
    Sounds::removeAll();
    sounds_.reset();
}

void WheelOfFortuneMain::receive(std::string_view msg, const Value& data) {
    logLine(concat("Daily game: ", msg, " ", data));
    // Null until the play state exists: spins and key presses are then dropped, but a jackpot is
    // kept in jackpot_ for the state to open with.
    auto* game = dynamic_cast<StateGame*>(state_.get());
    if (msg == SWF_SOUNDS_MUTE)
        Sounds::mute();
    else if (msg == SWF_SOUNDS_UNMUTE)
        Sounds::unMute();
    else if (msg == SWF_SOUNDS_BG_MUTE)
        Sounds::muteBg();
    else if (msg == SWF_SOUNDS_BG_UNMUTE)
        Sounds::unMuteBg();
    else if (msg == SWF_WHEEL_ADD_SPINS && game)
        game->setSpins(data.integer());
    else if (msg == SWF_SPACE_CLICK && game)
        game->clickSpace();
    else if (msg == SWF_JACKPOT_UPDATE && game)
        game->setJackpot(data.number());
    else if (msg == SWF_JACKPOT_UPDATE)
        jackpot_ = data.number();
}

void WheelOfFortuneMain::send(const Envelope& msg) const {
    if (host_)
        host_->send(msg);
}

wheel::State* WheelOfFortuneMain::currentState() const {
    return state_.get();
}

void WheelOfFortuneMain::setState(Ref<wheel::State> state) {
    // The swap comes before destroy(), so messages sent during it no longer reach the old state,
    // which the local reference keeps alive until it is done.
    if (const auto ended = std::exchange(state_, std::move(state)))
        ended->destroy();
}

Sounds* WheelOfFortuneMain::soundLayer() const {
    return sounds_.get();
}

} // namespace solvenna::lobby
