/*
 * Creates a screen's art and puts it on the running root, which must be registered by then;
 * destroy() ends callbacks and tweens before the art leaves.
 */
#include "lobby/games/wheelFortune/states/State.h"

#include "lobby/LobbyArt.h"
#include "lobby/games/wheelFortune/WheelOfFortuneMain.h"
#include "platform/tween/Tween.h"

namespace solvenna::lobby::wheel {

State::State(std::string_view artClass) : art_(LobbyArt::create(artClass)) {
    init();
}

void State::init() {
    WheelOfFortuneMain::getInstance().addChild(art_);
}

void State::destroy() {
    scope().close();
    killTweensWithin(art_);
    art_->removeFromParent();
}

} // namespace solvenna::lobby::wheel
