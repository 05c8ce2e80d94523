/*
 * Puts a picture at the bottom of the lobby view, takes it away when the player continues into a
 * slot, and makes a new one when the game closes.
 */
#include "lobby/modules/LobbyBackground.h"

#include "lobby/LobbyArt.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/views/LobbyView.h"

namespace solvenna::lobby {

void LobbyBackground::init() {
    create();
    addListener(&LobbyBackground::onMessage);
}

void LobbyBackground::remove() {
    drop();
    Module::remove();
}

void LobbyBackground::onMessage(const Envelope& msg) {
    if (msg.is(MsgDef::GAME_CLOSE))
        create();
    else if (msg.is(SignalsDef::TRACK_SLOT_CONTINUE_CLICK))
        drop();
}

void LobbyBackground::create() {
    // A game can close while the picture still stands, and a second one must not be added.
    if (background_ || isRemoved())
        return;
    background_ = LobbyArt::create("lobby.BackgroundGraphic");
    background_->setName("background");
    // Touches are not meant for the picture.
    background_->setInputEnabled(false);
    getModule<LobbyView>().getGraphic().addChildAt(background_, 0);
}

void LobbyBackground::drop() {
    if (background_)
        background_->removeFromParent();
    background_.reset();
}

} // namespace solvenna::lobby
