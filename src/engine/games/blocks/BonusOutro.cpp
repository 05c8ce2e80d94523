/*
 * Runs the closing pop-up through its stages: `show` wires the button and starts the fade,
 * `unlock` lets the pointer back in, and `collect` hands over to `onCollect` or else submits the
 * win.
 */
#include "engine/games/blocks/BonusOutro.h"

#include "engine/Tweens.h"
#include "engine/slot/bonus/BonusGame.h"

#include <utility>

namespace solvenna::engine {

BonusOutro::BonusOutro(BonusGame& game, Container& popup, Style style)
    : game_(game), popup_(popup), style_(std::move(style)) {
    popup.setVisible(false);
}

void BonusOutro::show() {
    // Later calls do nothing, so the button is wired and the music changed only once.
    if (std::exchange(shown_, true))
        return;
    if (DisplayObject* button = popup_->find(style_.collectButton))
        click_ = button->onClick(this, [this] { collect(); });
    else
        skipWait("button " + style_.collectButton, this, [this] { collect(); });
    fadeIn();
    if (!style_.sound.empty()) {
        game_->stopMusic();
        game_->playMusic(style_.sound);
    }
}

void BonusOutro::fadeIn() {
    popup_->setVisible(true);
    // Without a fade time, the input is unlocked at once.
    if (style_.fadeTime <= Seconds{})
        return unlock();
    popup_->setAlpha(0);
    tween(this, *popup_, style_.fadeTime).alpha(1).then([this] { unlock(); });
}

void BonusOutro::unlock() {
    game_->setInputEnabled(true);
    game_->scene().setInputEnabled(true);
}

void BonusOutro::collect() {
    // The click is dropped before anything is paid, so a second press can't submit the win again.
    click_.cancel();
    game_->scene().setInputEnabled(false);
    if (onCollect.isActive())
        onCollect();
    else
        submitWin();
}

void BonusOutro::submitWin() {
    game_->host().SubmitWinScoreEndExit(game_->balance, game_->win, 0s);
}

} // namespace solvenna::engine
