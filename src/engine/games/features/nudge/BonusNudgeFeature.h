// Keeps a spin's bonus back until the stacked groups on its bonus reels have been shifted fully into view, and then
// announces the reels' stop once more, for the bonus symbols alone. Only the sequence mover can show the shifts; with
// another the symbols simply change.
#pragma once

#include "engine/games/features/nudge/NudgeBase.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna::engine {

class BonusNudgeFeature final : public NudgeBase {
public:
    explicit BonusNudgeFeature(const FeatureContext& context);

    int ProcessMessage(const Envelope& msg) override;

private:
    void checkReels();
    void start();
    void playNudgeAnimation();
    /// Says whether the reel is now moving.
    bool shift(const NudgedReel& nudged);
    void announceBonus();

    /// For each reel a row from 1, or 0.
    std::vector<int> _bonusPositions;
    bool _isNudgeStarted = false;
    std::optional<int> shiftingReel_;
};

} // namespace solvenna::engine
