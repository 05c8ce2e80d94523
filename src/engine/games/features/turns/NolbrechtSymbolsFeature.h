// Nolbrecht's wild reel: its overlays lie in a layer of the feature's own, under a mask, and the clip across the reels
// follows an intro. All overlays are made as the clip starts and wait on their first frame until it passes them. A
// spin is looked at only while the reels turn, and the spins that it adds show once the clip has ended.
#pragma once

#include "engine/games/features/turns/WildReelOverlays.h"

namespace solvenna::engine {

class NolbrechtSymbolsFeature final : public WildReelOverlays {
public:
    static constexpr std::string_view MC_FEATURE_MASK = "FeatureMask";
    static constexpr std::string_view MC_NOLBRECHT_FEATURE_POPUP = "NolbrechtFeaturePopup";
    static constexpr OverlayRules RULES{
        .featureClip = "NolbrechtSymbolsFeature",
        .firstId = 15,
        .lastId = 18,
        .rowPrefix = "mcNolbrecht_",
    };

    explicit NolbrechtSymbolsFeature(const FeatureContext& context);

private:
    std::optional<int> answer(const Envelope& msg) const override;
    bool readsSpin() const override;
    void start() override;
    void onClipStarted() override;
    std::string_view clipSound() const override;
    void passCell(int cell) override;
    void onFeatureEnd() override;
    bool resumesRun() const override { return isArmed(); }
    /// Its picks hold the free spins from each spin's start, and a pause of the clip's own would let them go as the
    /// clip ends.
    bool pausesFreeSpins() const override { return false; }
};

} // namespace solvenna::engine
