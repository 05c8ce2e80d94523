// The mystery symbols of Juvrenne and Wendrophe, as rows of the reveal. Juvrenne reveals in every spin, and leaves the
// ids from 21 on to its extra spins; Wendrophe reveals only in the free spins of its bonus 3, and its reels go back to
// their regular strips whenever free spins end.
#pragma once

#include "engine/games/blocks/SymbolReveal.h"
#include "engine/slot/features/FeatureContext.h"

#include <string_view>

namespace solvenna::engine {

class JuvrenneFeature final : public SymbolReveal {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "JuvrenneFeature";
    static constexpr std::string_view MC_FEATURE_SYMBOL = "FeatureSymbol";
    static constexpr int IDS_TO_CHANGE = 11;
    static constexpr auto SYMBOLS_TO_CHANGE = {0, 1, 4, 5, 6, 7, 8, 9, 10, 11};
    static constexpr int LAST_REVEAL_ID = 20;

    explicit JuvrenneFeature(const FeatureContext& context)
        : SymbolReveal(context.reelsView, {.clipName = MC_FEATURE_SYMBOL,
                                           .lastPlainId = IDS_TO_CHANGE,
                                           .symbols = SYMBOLS_TO_CHANGE,
                                           .lastMysteryId = LAST_REVEAL_ID,
                                           .winDisplayEndsFreeSpins = true}) {}
};

class WendropheFeature final : public SymbolReveal {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "WendropheFeature";
    static constexpr std::string_view MC_FEATURE_SYMBOL = "FeatureSymbol";
    static constexpr int IDS_TO_CHANGE = 14;
    static constexpr auto SYMBOLS_TO_CHANGE = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    static constexpr int FEATURE_BONUS_ID = 3;

    explicit WendropheFeature(const FeatureContext& context)
        : SymbolReveal(context.reelsView, {.clipName = MC_FEATURE_SYMBOL,
                                           .lastPlainId = IDS_TO_CHANGE,
                                           .symbols = SYMBOLS_TO_CHANGE,
                                           .winDisplayEndsFreeSpins = true}) {}

    int ProcessMessage(const Envelope& msg) override;

private:
    bool revealsThisSpin() const override { return _featureActive; }

    bool _featureActive = false;
};

} // namespace solvenna::engine
