// Orvendel's wild reel: its overlays lie in the shared layer, each made as the clip passes its reel. The free spins of
// its bonus open with the feature's pop-up of their count and the bonus game's multiplier.
#pragma once

#include "engine/games/blocks/FreeSpinStartPopup.h"
#include "engine/games/features/turns/WildReelOverlays.h"

namespace solvenna::engine {

class OrvendelSymbolsFeature final : public WildReelOverlays {
public:
    static constexpr std::string_view TXT_FREESPINS_COUNT = "txtFreeSpinCount";
    static constexpr std::string_view TXT_FREESPINS_MULTIPLIER = "txtFreeSpinMultiplier";
    /// The free spins that open with the pop-up.
    static constexpr int POPUP_BONUS_ID = 3;
    static constexpr OverlayRules RULES{
        .featureClip = "OrvendelSymbolsFeature",
        .firstId = 13,
        .lastId = 22,
        .rowPrefix = "mcButterfly_",
    };

    /// Leaves the shared layer empty when it ends, whoever put the art there, as the start of a spin does.
    explicit OrvendelSymbolsFeature(const FeatureContext& context) : WildReelOverlays(context, RULES) {
        CellTurns::clearWhenEnded(layer(), *this);
    }

    int ProcessMessage(const Envelope& msg) override;

private:
    bool handlePopupMessage(const Envelope& msg);
    void showFreeSpinsPopup();

    int multiplier_ = 1;
    FreeSpinStartPopup startPopup_{*this};
};

} // namespace solvenna::engine
