/*
 * Draws the shop's packs on two-frame clips and reports a tap by the line's index. A change of
 * look goes through showFrame(), which throws away the old bitmap texts, moves the clip to the
 * other frame and lets the derived line draw its texts again through drawTexts(). Coin lines
 * change with press and release and add a short pulse, while lines of wheel spins change as the
 * pointer comes and goes.
 */
#include "lobby/windows/buy_coins/ShopLines.h"

#include "lobby/Tweens.h"
#include "lobby/components/Label.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/windows/buy_coins/ShopFormat.h"
#include "platform/movie/Clip.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::lobby {

namespace {

constexpr std::string_view COIN_PRICE_TF = "tfRealMoney";
constexpr double PRESSED_WIDTH = 0.95;
constexpr double RELEASED_WIDTH = 1.05;
constexpr Seconds PULSE_TIME = 1s;

} // namespace

// Does not call showFrame() itself: drawTexts() is pure virtual here and needs the derived line's
// fields, so each derived constructor makes the first call.
ShopLine::ShopLine(int index, double price, Clip& clip, TapHandler onTap)
    : index_(index),
      priceText_(concat(UserInfo::currency, toFixed(MoneyFormatter::shownAmount(price), 2))),
      clip_(clip) {
    clip.setClickable();
    clip.onClick(this, [index, onTap = std::move(onTap)] { onTap(index); });
}

void ShopLine::showFrame(int frame) {
    // The old texts are disposed of before the frame changes, and the new ones are made after it,
    // because the fields are looked up on the frame that is then showing.
    for (const auto& text : std::exchange(texts_, {}))
        text->dispose();
    clip_->gotoAndStop(frame);
    drawTexts();
    Label::fill(clip_->find<TextField>("buyBtnText"), LocaleManager::getString(LocalDef::MAIN_BUY));
}

void ShopLine::drawText(std::string_view field, const std::string& text) {
    const auto& bitmapText = texts_.emplace_back(make<BitmapTextField>(clip_->child<TextField>(field)));
    LocaleManager::changeBitmapText(bitmapText, text);
}

CoinsConvertionLine::CoinsConvertionLine(const CoinsPriceVO& pack, int index, Clip& clip, TapHandler onTap)
    : ShopLine(index, pack.price, clip, std::move(onTap)), coins_(pack.mcoins) {
    // Bold is set before the first showFrame(), which makes the bitmap text from this same field.
    auto& price = clip.child<TextField>(COIN_PRICE_TF);
    TextFormat format = price.format();
    format.bold = true;
    price.setFormat(format);
    clip.setHitArea(clip.find("hover"));
    showFrame(NORMAL_FRAME);

    clip.onPress(this, [this] { rbEnabledState(true); });
    clip.onRelease(this, [this] { rbEnabledState(false); });
    clip.on(EventKind::PointerOut, this, [this] { rbEnabledState(false); });
}

// Starts a pulse on every call, even if the line already had that look. A press jumps to 0.95 of
// the width and a release to 1.05, and both settle at 1 within a second. A clip with a "noscale"
// child skips the jump.
void CoinsConvertionLine::rbEnabledState(bool pressed) {
    showFrame(pressed ? ACTIVE_FRAME : NORMAL_FRAME);
    if (pressed)
        clip_->parent()->bringToFront(*clip_);
    if (!clip_->has("noscale"))
        clip_->setScaleX(pressed ? PRESSED_WIDTH : RELEASED_WIDTH);
    tween(this, clip_, PULSE_TIME).scale(1);
}

void CoinsConvertionLine::drawTexts() {
    drawText("tfFacebookMoney", shop::FormatString::toPositionalNotation(concat(coins_)));
    drawText(COIN_PRICE_TF, priceText_);
    // The bar grows with the price: a one-character currency sign before "4.99" makes five
    // characters, so its horizontal scale becomes 5.
    if (DisplayObject* bar = clip_->find("line"))
        bar->setScaleX(characterCount(priceText_));
}

BuyRotationsLine::BuyRotationsLine(const WheelPriceVO& pack, int index, Clip& clip, TapHandler onTap)
    : ShopLine(index, pack.price, clip, std::move(onTap)), games_(pack.quantity) {
    showFrame(NORMAL_FRAME);
    clip.on(EventKind::PointerOver, this, [this] { showFrame(ACTIVE_FRAME); });
    clip.on(EventKind::PointerOut, this, [this] { showFrame(NORMAL_FRAME); });
}

void BuyRotationsLine::drawTexts() {
    // Only exactly one game takes the singular text; zero takes the plural like the larger
    // numbers.
    drawText("count", LocaleManager::getString(games_ == 1 ? LocalDef::MAIN_GAME : LocalDef::MAIN_GAMES, games_));
    drawText("price", priceText_);
}

} // namespace solvenna::lobby
