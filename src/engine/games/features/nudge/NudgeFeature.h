// When the first reel shows a whole stacked group, slides the groups on the following bonus reels fully into view, one
// reel at a time. A strip of symbols stands in for the reel while it moves.
#pragma once

#include "engine/games/features/nudge/NudgeBase.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna::engine {

class NudgeFeature final : public NudgeBase {
public:
    /// The strip. Its slots "mcSymbol0" to "mcSymbol4" lie a cell apart, and show a symbol as a reel's cells do.
    static constexpr std::string_view ANIMATION_NUDGE = "AnimationNudge";
    /// Asked when the last reel stops. An answer leaves that stop alone.
    static constexpr Message<> SKIP_NUDGE{"SKIP_NUDGE"};

    explicit NudgeFeature(const FeatureContext& context) : NudgeBase(context.reelsView, *context.layer) {}

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    void checkReels();
    void playNudgeAnimation();
    void fillStrip(const NudgedReel& nudged, int cellsUp);
    void applyNudge(const NudgedReel& nudged, int cellsUp);
    void onCompleteNudgeAni();

    /// The height of a cell.
    double _baseOffset = 0;
    Ref<Clip> strip_;
};

} // namespace solvenna::engine
