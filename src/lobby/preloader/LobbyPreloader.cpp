#include "lobby/preloader/LobbyPreloader.h"

#include "entityengine/EntityEngine.h"
#include "lobby/LobbyArt.h"
#include "lobby/Tweens.h"
#include "lobby/components_main/LobbyResize.h"
#include "lobby/def/MsgDef.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace solvenna::lobby {

namespace {

constexpr Seconds FILL_TIME = 10s;

} // namespace

void LobbyPreloader::init() {
    clip_ = LobbyArt::create("PreloaderGraphic");
    clip_->setName("lobbyPreloader");
    clip_->gotoAndStop(1);
    clip_->setChildrenPointerEnabled(false);
    addListener(&LobbyPreloader::onMessage);
}

void LobbyPreloader::remove() {
    if (clip_)
        clip_->removeFromParent();
    Module::remove();
}

void LobbyPreloader::onMessage(const Envelope& msg) {
    if (msg.is(MsgDef::LOBBY_INIT_STARTED))
        show();
    else if (msg.is(MsgDef::LOBBY_INIT_COMPLETE))
        leaveForLobby();
    else if (msg.isAnyOf(MsgDef::LOBBY_NO_CONNECTION, MsgDef::LOBBY_INIT_FAILED, MsgDef::ERROR_CRITICAL))
        removeSelf();
}

void LobbyPreloader::leaveForLobby() {
    // The lobby was made ready behind this while it was still being built; what the start added since is made once
    // the lobby has shown itself, which it does when its own art is ready.
    const auto leaves = [this] {
        return !clip_->parent() || (engine().visible() && runtime().stage().prepareToShow(engine()));
    };
    if (leaves()) {
        removeSelf();
        return;
    }
    leaving_ = onFrameStart(this, [this, leaves] {
        if (leaves())
            removeSelf();
    });
}

void LobbyPreloader::show() {
    LobbyResize::resizeClip(*clip_);
    // It shows once its art is rasterised, as the lobby does, so that no frame waits for all of it.
    clip_->setVisible(false);
    runtime().stage().addChild(clip_);
    revealing_ = onFrameStart(this, [this] { reveal(); });
    tween(this, clip_, FILL_TIME).frame(clip_->totalFrames());
}

void LobbyPreloader::reveal() {
    // Whatever draws the stage makes itself known when it first draws, at the end of the first frame.
    if (++framesHidden_ < 2 || !runtime().stage().prepareToShow(*clip_))
        return;
    clip_->setVisible(true);
    revealing_.cancel();
}

} // namespace solvenna::lobby
