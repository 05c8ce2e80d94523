/*
 * Loads a promotion's art, meeting errors with new loads until the tries are used up and leaving
 * stalls to the checker, whose last resort is the same giveUp. The object is removed before it
 * signals success or failure. The static methods work apart from the loading, on a view the caller
 * passes in.
 */
#include "lobby/components/PromoArt.h"

#include "lobby/components/LoadingProgressStuckChecker.h"
#include "lobby/def/MsgDef.h"
#include "lobby/preloader/utils/DisplayConverter.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/Clip.h"
#include "platform/text/TextField.h"

namespace solvenna::lobby {

void PromoArt::fillPrices(Container& view, const std::vector<PromoPriceVO>& packs) {
    int number = 0;
    for (const PromoPriceVO& pack : packs) {
        ++number;
        auto* coins = view.find<Container>(concat(COINS_PREFIX_MC, number));
        auto* price = view.find<Container>(concat(PRICE_PREFIX_TF, number));
        // The first number without both holders ends the filling: if "priceTf_2" is absent, pack 3
        // is not written even when its holders exist.
        if (!coins || !price)
            return;
        fillHolder(*coins, concat(pack.mcoins));
        fillHolder(*price, concat(pack.price));
    }
}

void PromoArt::fillHolder(Container& holder, const std::string& text) {
    if (auto* label = holder.find<TextField>(LABEL_TXT))
        label->setText(text);
    if (holder.numChildren() > 1)
        holder.childAt(1).setMask(holder.childAt(0));
    // The label and mask must be set before this, as the picture shows the holder as it is now.
    // The position and parent are read while the holder is still attached.
    holder.parent()->addChild(DisplayConverter::spriteToBitmap(holder)).setPosition(holder.position());
    holder.removeFromParent();
}

PromoArt::PromoArt(std::string url, int tries)
    : url_(std::move(url)),
      tries_(tries),
      loader_(make<ContentLoader>()),
      stuckChecker_(make<LoadingProgressStuckChecker>(*loader_, url_, LOADING_TIME_OUT, [this] { giveUp(); })) {
    loader_->progressed.connect(this, [this](const LoadProgress& progress) { progressed.emit(progress); });
    loader_->failed.connect(this, [this](const std::string& error) { onError(error); });
    loader_->completed.connect(this, [this](Clip& view) {
        remove();
        completed.emit(view);
    });
    loader_->load(url_);
    stuckChecker_->startMonitoring();
}

void PromoArt::remove() {
    stuckChecker_->stopMonitoring();
    loader_->close();
    BaseObject::remove();
}

void PromoArt::onError(const std::string& error) {
    // With three tries, the first two errors each start another load and the third gives up.
    if (++trysCounter_ < tries_) {
        loader_->load(url_);
        dispatch(MsgDef::LOADER_CREATED);
        return;
    }
    dispatch(MsgDef::LOG_ERROR, concat("IOErrorEvent.Try#", trysCounter_, error));
    giveUp();
}

void PromoArt::giveUp() {
    remove();
    failed.emit();
}

} // namespace solvenna::lobby
