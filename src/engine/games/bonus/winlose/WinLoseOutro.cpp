/*
 * Closes a win-or-lose bonus with a pop-up that is filled, given one working button and faded in.
 * `show` reads the game's `win` once and passes the outcome to the steps after it, so `win` and
 * `balance` must be set before the call. Two flags let the pop-up open once and pay once.
 */
#include "engine/games/bonus/winlose/WinLoseOutro.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/config/CTextConfig.h"
#include "engine/slot/bonus/BonusGame.h"
#include "platform/text/TextField.h"

#include <utility>

namespace solvenna::engine {

namespace {

std::string configured(std::string_view name, std::string fallback) {
    const CTextConfig* texts = shared().TextConfig.get();
    const std::optional<std::string> text = texts != nullptr ? texts->GetTextStrict("game", name) : std::nullopt;
    // An empty configured text counts as missing, so it cannot blank the result line.
    return text && !text->empty() ? *text : std::move(fallback);
}

} // namespace

WinLoseOutro::WinLoseOutro(BonusGame& game, Container& popup, WinLoseStyle style)
    : game_(game), popup_(popup), style_(std::move(style)) {
    style_.winText = configured("you_win", style_.winText);
    style_.loseText = configured("you_lose", style_.loseText);
    popup.setVisible(false);
}

void WinLoseOutro::show() {
    if (std::exchange(shown_, true))
        return;
    const bool won = game_->win > 0;
    fillTexts(won);
    offerButton(won);
    fadeIn();
}

void WinLoseOutro::fillTexts(bool won) {
    BitmapTextField& amount = game_->bitmapText(*popup_, WIN);
    // A pop-up may lack the result field, which is then passed over; the amount field is used
    // without such a check.
    if (popup_->find<TextField>(RESULT) != nullptr)
        game_->bitmapText(*popup_, RESULT).setText(won ? style_.winText : style_.loseText);
    if (!won)
        return amount.setText("0");
    const std::string currency = game_->host().currency();
    amount.setText(currency + "0");
    count_ = make<NumberAnimation>(amount, style_.countTime, currency);
    count_->scope().nestIn(*this);
    // Count and fade are timed separately from `show`. With delays of 3.5 s and 4 s and the
    // default times, the number runs from 3.5 to 5.5 s while the pop-up fades in from 4 to 5 s.
    delayedCall(this, style_.countDelay, [this] { count_->setValue(0, game_->win); });
}

void WinLoseOutro::offerButton(bool won) {
    if (DisplayObject* unused = popup_->find(won ? EXIT : COLLECT))
        unused->setVisible(false);
    const char* name = won ? COLLECT : EXIT;
    if (DisplayObject* button = popup_->find(name))
        button->onClick(this, [this] { exit(); });
    else
        skipWait(std::string("button ") + name, this, [this] { exit(); });
}

void WinLoseOutro::fadeIn() {
    popup_->setAlpha(0);
    popup_->setVisible(true);
    if (!style_.soundAtFade)
        playOutroSound();
    // Input comes back only when the fade is over, so the button cannot be used on a half-visible
    // pop-up.
    tween(this, *popup_, style_.fadeTime)
        .alpha(1)
        .ease(style_.fadeEase)
        .delay(style_.fadeDelay)
        .onStart([this] {
            if (style_.soundAtFade)
                playOutroSound();
        })
        .then([this] { game_->scene().setInputEnabled(true); });
}

void WinLoseOutro::playOutroSound() const {
    game_->stopMusic();
    game_->playMusic("outro");
}

void WinLoseOutro::exit() {
    // The flag keeps a second click from submitting the win again.
    if (std::exchange(exited_, true))
        return;
    game_->scene().setInputEnabled(false);
    game_->host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "click");
    game_->host().SubmitWinScoreEndExit(game_->balance, game_->win, 0s);
}

} // namespace solvenna::engine
