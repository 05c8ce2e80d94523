// Dravoline's frozen blue scatters, in its first game with a pop-up of the spins won and in its second without; the
// second gives every reel its rows back in one message.
#pragma once

#include "engine/games/features/freeze/FreezeFeature.h"

namespace solvenna::engine {

class FreespinsDravolineFeature final : public FreezeFeature {
public:
    static constexpr std::string_view BONUS_ID = "2";
    static constexpr int SYMBOL_SCATTER_BLUE = 3;
    static constexpr int SYMBOL_SCATTER_BLUE_TRANSFORMED = 14;
    /// The game's other scatter, which never turns.
    static constexpr int SYMBOL_SCATTER_RED = 2;

    static constexpr FreezeRules RULES{
        .bonusId = BONUS_ID,
        .turning = SYMBOL_SCATTER_BLUE,
        .frozen = SYMBOL_SCATTER_BLUE_TRANSFORMED,
    };

    explicit FreespinsDravolineFeature(const FeatureContext& context) : FreezeFeature(RULES, context) {}

private:
    /// On the app the feature panel slides out of view for good.
    void onStart() override;
    void showSpinsWon() override { showCountPopup(); }
    void onNextSpin() override { takeCountPopupAway(); }
};

class FreespinsDravoline2Feature final : public FreezeFeature {
public:
    explicit FreespinsDravoline2Feature(const FeatureContext& context)
        : FreezeFeature(FreespinsDravolineFeature::RULES, context) {}

private:
    void releaseMovers() override;
};

} // namespace solvenna::engine
