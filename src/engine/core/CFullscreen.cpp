/*
 * Answers keyboard shortcuts and places the game when the stage enters or leaves full screen. init
 * stores the windowed position first, for placeGame to restore later. For full screen, the key
 * handler only asks the stage; the stage's event then does the moving.
 */
#include "engine/core/CFullscreen.h"

#include "engine/shared/MessagesVO.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace solvenna::engine {

namespace {

constexpr double GAME_HEIGHT = 720;
// Added after the centring: a stage 1080 high gives (1080 - 720) / 2 + 50 = 230.
constexpr double TOP_MARGIN = 50;

} // namespace

void CFullscreen::init() {
    windowedPosition_ = game_->position();
    runtime().stage().on(EventKind::KeyDown, this, [this](const Event& key) { onKey(key.keyCode); });
    runtime().stage().on(EventKind::FullScreen, this, [this] { placeGame(); });
}

void CFullscreen::onKey(int keyCode) {
    // The exchange runs on every key, so Ctrl counts only as the very last key before Enter: Ctrl,
    // A, Enter does nothing.
    if (std::exchange(previousKey_, keyCode) == keys::CONTROL && keyCode == keys::ENTER)
        runtime().stage().setFullScreen(true);
    else if (keyCode == 'I')
        SendMessageExclude(MessagesVO::FROM_CLIENT_PAYTABLE_TOGGLE);
}

void CFullscreen::placeGame() {
    const Stage& screen = runtime().stage();
    if (screen.fullScreen())
        game_->setY(toInt((screen.stageHeight() - GAME_HEIGHT) / 2) + TOP_MARGIN);
    else
        game_->setPosition(windowedPosition_);
}

} // namespace solvenna::engine
