// One promotion: its downloaded art, drawn around its origin, with the packs filled in and a buy button for each.
#pragma once

#include "lobby/components/ContentLoader.h"
#include "lobby/windows/buy_coins/ShopWindow.h"

namespace solvenna::lobby {

class WindowPromoLoadable final : public ShopWindow {
public:
    /// There is no close button before the art has come, so a download that stands still this long has failed.
    static constexpr Seconds STALL_TIME_OUT = 30s;

    /// Starts the download at once, also when the window is queued.
    WindowPromoLoadable(bool shade, PromoVO promo);

    void init() override;
    void remove() override;

private:
    void onProgress(const LoadProgress& progress);
    void showPercent(int percent) const;
    void restartTimeOut();
    void endLoading(Clip* art);
    void present();
    void onTap(const std::string& targetName);

    PromoVO promo_;
    Ref<ContentLoader> loader_;
    Connection timeOut_;
    std::uint64_t bytesLoaded_ = 0;
    /// Empty while it loads, and after an error.
    Ref<Clip> art_;
};

} // namespace solvenna::lobby
