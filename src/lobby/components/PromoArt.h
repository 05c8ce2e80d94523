// The downloaded art of a promotion, for its tile or its window: the loading, and the filling in of its packs.
#pragma once

#include "lobby/Framework.h"
#include "lobby/components/ContentLoader.h"
#include "lobby/sharedinfo/Prices.h"
#include "platform/core/Time.h"

namespace solvenna {
class Container;
}

namespace solvenna::lobby {

class LoadingProgressStuckChecker;

class PromoArt final : public BaseObject {
public:
    static constexpr int TRYS_LIMIT = 3;
    static constexpr Milliseconds LOADING_TIME_OUT = 5000ms;

    static constexpr std::string_view PRICE_PREFIX_TF = "priceTf_";
    static constexpr std::string_view COINS_PREFIX_MC = "coinsTf_";
    static constexpr std::string_view LABEL_TXT = "label_txt";

    /// Writes each pack into the view's pair of holders with its number, as far as there are both.
    static void fillPrices(Container& view, const std::vector<PromoPriceVO>& packs);
    /// Writes a holder's label and replaces the holder with a picture of it, in which a second child shows through the
    /// first.
    static void fillHolder(Container& holder, const std::string& text);

    /// Starts loading. It gives up at that number of errors; a load that stalls is started again.
    explicit PromoArt(std::string url, int tries = TRYS_LIMIT);

    void remove() override;

    Signal<Clip&> completed;
    Signal<> failed;
    Signal<const LoadProgress&> progressed;

private:
    void giveUp();
    void onError(const std::string& error);

    std::string url_;
    int tries_;
    int trysCounter_ = 0;
    Ref<ContentLoader> loader_;
    Ref<LoadingProgressStuckChecker> stuckChecker_;
};

} // namespace solvenna::lobby
