// Ruskabel's sticky wilds. On the desktop a wild turns into its cover; a phone covers it at once. The movers hear of
// new cells only then, and the server says how long a resumed run is.
#pragma once

#include "engine/games/features/sticky/StickyWildsFeature.h"

namespace solvenna::engine {

class RuskabelStickyWildsFeature final : public StickyWildsFeature {
public:
    static constexpr std::string_view MC_TO_STICKY_WILD = "ToStickyWild";
    static constexpr std::string_view MC_ANIM_MASK = "AnimMask";
    static constexpr StickyWildsRules RULES{
        .bonusId = "6",
        .sticky = 19,
        .soundsOnce = true,
        .needsFreeSpinsRunning = false,
        .hidesFeaturePanel = true,
    };

    explicit RuskabelStickyWildsFeature(const FeatureContext& context) : StickyWildsFeature(RULES, context) {}

    int ProcessMessage(const Envelope& msg) override;

private:
    void startRun(const std::string& bonusId) override;
    void showChosenRun(int bonusId) override { showFreeRotationPopup(bonusId); }
    void showFreeRotationPopup(int bonusId) override;
    void restoreCell(int cell) override { held_.cover(cell, MC_STICKY_WILD); }
    Clip* coverNewCell(int cell) override;
    void onCellsFound() override;
    void resumePlay() override;
    void fillIgnoreSymbolsArrays();

    /// The last batch of new cells, also those that found no cover to spare: the movers leave them be all the same.
    std::vector<int> listed_;
};

} // namespace solvenna::engine
