/*
 * Downloads a promotion's art behind a percentage display, then shows it with its prices and turns
 * taps on its named buttons into purchases or a close. Success, failure and a stalled download all
 * end in endLoading(), which removes the preloader. The download may end before or after the
 * window is shown, so the missing preloader tells init() that the outcome is known and present()
 * is due. Without art, present() closes the window.
 */
#include "lobby/windows/simple_loadable/WindowPromoLoadable.h"

#include "lobby/components/PromoArt.h"
#include "lobby/def/ArtDef.h"
#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/payment/ItemsPurchaser.h"
#include "lobby/sounds/SoundList.h"
#include "platform/core/Loop.h"

namespace solvenna::lobby {

namespace {

constexpr std::string_view PRELOADER = "preloader";
constexpr std::string_view BUY_BUTTON = "buyBtn";
constexpr std::string_view CLOSE_BUTTON = "closeBtn";
constexpr int LAST_PERCENT = 99;

} // namespace

WindowPromoLoadable::WindowPromoLoadable(bool shade, PromoVO promo)
    : ShopWindow(ArtDef::WINDOW_LOADING_CLASS, shade, true), promo_(std::move(promo)), loader_(make<ContentLoader>()) {
    showPercent(0);
    loader_->progressed.connect(this, [this](const LoadProgress& progress) { onProgress(progress); });
    loader_->completed.connect(this, [this](Clip& art) { endLoading(&art); });
    loader_->failed.connect(this, [this](const std::string&) { endLoading(nullptr); });
    loader_->load(promo_.url);
    restartTimeOut();
}

void WindowPromoLoadable::init() {
    if (!graphicMC->has(PRELOADER))
        present();
}

void WindowPromoLoadable::remove() {
    loader_->close();
    if (art_)
        art_->stopAll();
    ShopWindow::remove();
}

void WindowPromoLoadable::onProgress(const LoadProgress& progress) {
    // Only a changed byte count restarts the timer, so repeated reports of the same count do not
    // keep a stalled download alive.
    if (std::exchange(bytesLoaded_, progress.loaded) != progress.loaded)
        restartTimeOut();
    // With an unknown total of 0 the display stays as it is. A complete download gives 99, and
    // showPercent() caps any report beyond the total there too.
    if (progress.total > 0)
        showPercent(toInt(static_cast<double>(progress.loaded) / static_cast<double>(progress.total) * LAST_PERCENT));
}

void WindowPromoLoadable::showPercent(int percent) const {
    setText("preloader.tfPercent", concat(std::min(percent, LAST_PERCENT), "%"));
}

void WindowPromoLoadable::restartTimeOut() {
    timeOut_.replace(callLater(this, STALL_TIME_OUT, [this] { endLoading(nullptr); }));
}

void WindowPromoLoadable::endLoading(Clip* art) {
    // The loader and timer are stopped first so that neither can end the loading a second time,
    // when there is no preloader left to remove.
    loader_->close();
    timeOut_.cancel();
    graphicMC->child(PRELOADER).removeFromParent();
    if (art) {
        art_ = addChild(*art);
        art_->onClick(this, [this](const Event& event) { onTap(event.targetName()); });
        dispatch(MsgDef::PLAY_SOUND, SoundList::SND_SHOW_PROMO);
    }
    // Off the stage nothing is presented yet; init() does it later.
    if (stage())
        present();
}

void WindowPromoLoadable::present() {
    if (!art_)
        return askToClose();
    art_->setY(screenBottomIn(*this) / 2);
    PromoArt::fillPrices(*art_, promo_.pricesVO);
}

void WindowPromoLoadable::onTap(const std::string& targetName) {
    // Names carry a pack number counted from 1: "buyBtn_2" gives parts "buyBtn" and "2" and buys
    // pricesVO[1]. A plain "buyBtn" yields 0 and buys nothing. Taps on other parts of the art are
    // ignored and leave the window open.
    const std::vector<std::string> parts = split(targetName, "_");
    if (parts.empty() || (parts[0] != BUY_BUTTON && parts[0] != CLOSE_BUTTON))
        return;

    dismiss();
    if (parts[0] == BUY_BUTTON) {
        // A button of the art that has no pack behind it only closes, without a click.
        const int number = parts.size() > 1 ? toInt(parts[1]) : 0;
        if (number < 1 || number > countOf(promo_.pricesVO))
            return;
        const PromoPriceVO& pack = promo_.pricesVO[number - 1];
        ItemsPurchaser::getInstance().buyPromoCoins(pack.price, pack.mcoins);
    }
    playClick();
}

} // namespace solvenna::lobby
