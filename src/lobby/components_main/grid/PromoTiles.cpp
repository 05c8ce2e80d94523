/*
 * Builds promotion tiles whose button and art are independent: the constructor wires the button at
 * once, and the downloaded view joins the frame when PromoArt reports completion. The base then
 * calls onArtLoaded for what depends on the art, while a click goes to act; subclasses supply
 * these two steps.
 */
#include "lobby/components_main/grid/PromoTiles.h"

#include "lobby/Brand.h"
#include "lobby/LobbyArt.h"
#include "lobby/components/PromoArt.h"
#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/payment/ItemsPurchaser.h"
#include "lobby/sounds/SoundList.h"
#include "lobby/ui/BaseButton.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace solvenna::lobby {

PromoTile::PromoTile(PromoVO promo, std::string_view buttonName)
    : promo_(std::move(promo)), frame_(LobbyArt::create("LobbyPromoMc")), art_(make<PromoArt>(promo_.url)) {
    addChild(frame_);
    button_ = make<BaseButton>(frame_->child<Clip>(buttonName), [this] {
        act();
        dispatch(MsgDef::PLAY_SOUND, SoundList::SND_BUTTON_CLICK);
    });
    // The view is put into the container first, so onArtLoaded gets a clip that is already part of
    // the frame.
    art_->completed.connect(this, [this](Clip& view) { onArtLoaded(frame_->child<Clip>("container").addChild(view)); });
}

void PromoTile::remove() {
    button_->remove();
    art_->remove();
    GridTile::remove();
}

// Setting animation_ lets the slider stop this clip; until then animation() gives null.
void LobbyPromoLoadable::onArtLoaded(Clip& view) {
    animation_ = view.find<Clip>("animation");
    PromoArt::fillPrices(view, promo_.pricesVO);
}

void LobbyPromoLoadable::act() const {
    const PromoPriceVO& pack = at(promo_.pricesVO, 0, "the promotion's prices");
    ItemsPurchaser::getInstance().buyPromoCoins(pack.price, pack.mcoins);
}

// The whole container is the button here, so the frame's buyBtn is hidden.
LobbyPromoPrizesIcon::LobbyPromoPrizesIcon(PromoVO promo) : PromoTile(std::move(promo), "container") {
    frame_->child("buyBtn").setVisible(false);
}

void LobbyPromoPrizesIcon::act() const {
    runtime().services().device().openAddress(Brand::current().linkPromoPrizes);
}

} // namespace solvenna::lobby
