// The grid's promotion tiles: a frame around downloaded art. Their buttons work whether or not the art has come.
#pragma once

#include "lobby/components_main/grid/GridTile.h"
#include "lobby/sharedinfo/Prices.h"

namespace solvenna::lobby {

class BaseButton;
class PromoArt;

class PromoTile : public GridTile {
public:
    void remove() override;

protected:
    /// The frame's child of that name becomes the button.
    PromoTile(PromoVO promo, std::string_view buttonName);

    virtual void onArtLoaded(Clip& /*view*/) {}
    virtual void act() const = 0;

    PromoVO promo_;
    Ref<Clip> frame_;

private:
    Ref<BaseButton> button_;
    Ref<PromoArt> art_;
};

/// Shows the promotion's packs, and sells the dearest.
class LobbyPromoLoadable final : public PromoTile {
public:
    explicit LobbyPromoLoadable(PromoVO promo) : PromoTile(std::move(promo), "buyBtn") {}

private:
    void onArtLoaded(Clip& view) override;
    void act() const override;
};

/// Opens the prizes' web page.
class LobbyPromoPrizesIcon final : public PromoTile {
public:
    explicit LobbyPromoPrizesIcon(PromoVO promo);

private:
    void act() const override;
};

} // namespace solvenna::lobby
