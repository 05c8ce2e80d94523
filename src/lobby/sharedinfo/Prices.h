// The packs and promotions that the shop offers. Prices are in currency units.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvenna::lobby {

struct CoinsPriceVO {
    double price = 0;
    int mcoins = 0;

    bool operator==(const CoinsPriceVO&) const = default;
};

struct PromoPriceVO : CoinsPriceVO {
    int id = 0;

    bool operator==(const PromoPriceVO&) const = default;
};

struct WheelPriceVO {
    int quantity = 0;
    double price = 0;
};

struct PromoTypeDef {
    /// Opens as a window when the lobby has started.
    static constexpr std::string_view WINDOW = "Window";
    /// A tile of the game grid.
    static constexpr std::string_view LOBBY = "Lobby";
};

struct PromoVO {
    /// The address of its art; always http or https.
    std::string url;
    /// The highest price first.
    std::vector<PromoPriceVO> pricesVO;
    std::string type;

    bool operator==(const PromoVO&) const = default;
};

} // namespace solvenna::lobby
