// Free spins in which coin symbols on the first and last reels pay a prize that the server sends with the spin. Each
// coin symbol throws a coin that flies to a fixed point, the HUD shows the prize, and only then do the spin's other
// wins or the next free spin follow. A game's class is its row of `CoinThrowRules` (CoinsClasses.cpp).
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/display/Geometry.h"
#include "platform/movie/Clip.h"

#include <optional>
#include <span>

namespace solvenna::engine {

struct CoinThrowRules {
    std::string_view className;
    /// Where the coins fly, in the coordinates of the cells.
    Point targetPoint;
    /// For each bonus id from 0, the wild that the free spins of that id show in place of the plain one; 0 for none.
    std::span<const int> featuredWildByBonusId = {};
};

class CoinThrowsFeature final : public CModule {
public:
    static constexpr int SYMBOL_WITH_COIN = 7;
    static constexpr int FEATURE_WHEELS[] = {0, 4};
    static constexpr int SYMBOL_WILD = 1;
    static constexpr Seconds DELAY_AFTER_COINS = 1.8s;
    static constexpr std::string_view SOUND_FEATURE_TO_WILD = "featureToWild";
    static constexpr std::string_view MC_SYMBOL_WITH_COIN = "SymbolWithCoin";
    static constexpr std::string_view MC_FLYING_COIN = "FlyingCoin";
    static constexpr std::string_view LABEL_THROW = "throw";

    CoinThrowsFeature(const CoinThrowRules& rules, const FeatureContext& context);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

    bool isBusy() const { return busy_; }
    /// The prize in coins, when the spin's feature string gives one.
    std::optional<double> featureWin() const { return featureWin_; }

    /// The whole number at the start of a feature string, if it starts with one.
    static std::optional<int> leadingNumber(std::string_view text);

private:
    int answer(const Envelope& msg) const;
    void loadSounds();

    void reset();
    void removeAnimations();
    void clearState();
    void detectCoins();
    void throwCoins();
    void flyCoin(Clip& symbol);
    void land(Clip& coin);
    void showPrize();
    void handOver();

    std::optional<int> featuredWild() const;
    void startFeaturedWild(const std::string& bonusId);
    void writeFeaturedWild();

    const CoinThrowRules& rules_;
    Ref<Container> animationsLayer_;
    std::vector<Point> symbolPositions_;
    std::vector<int> symbolsToAnimateIdx_;
    std::vector<Ref<Clip>> animationSymbols_;
    std::vector<Ref<Clip>> animationCoins_;
    bool busy_ = false;
    std::optional<double> featureWin_;
    Connection handOver_;
    /// The bonus id of the free spins that run, 0 before any and -1 after them.
    int freeSpinsId_ = 0;
};

} // namespace solvenna::engine
