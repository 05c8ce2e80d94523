// Dasterfolk's nudge. When a winning spin stops with a stacked symbol cut by the edge of the window, on a reel that
// takes part in a win, the reel slides until the whole symbol shows, under a nudge clip, and the spin's symbols are
// completed so that the win display shows them. Reels slide one after another; the wins and the big-win notice wait.
#pragma once

#include "engine/games/blocks/RunPause.h"
#include "engine/games/features/nudge/NudgeBase.h"
#include "engine/slot/features/FeatureContext.h"

#include <optional>
#include <string_view>

namespace solvenna::engine {

class CSoundChannel;

class DasterfolkNudgeFeature final : public NudgeBase {
public:
    static constexpr std::string_view ANIMATION_NUDGE_MASK = "AnimationNudgeMask";
    /// A nudge's timings are stretched by this.
    static constexpr double NUDGE_SLOWDOWN = 1.5;

    explicit DasterfolkNudgeFeature(const FeatureContext& context) : NudgeBase(context.reelsView, *context.layer) {}

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

    /// How far the reel slides, up when negative, and the first row that its group then fills; nothing unless
    /// exactly one end of the group shows.
    struct Slide {
        int shift = 0;
        int firstRow = 0;
    };
    static std::optional<Slide> slideOf(const NudgedReel& nudged, int realHeight);

private:
    void checkReels();
    void keepWinningReels();
    void playNudgeAnimation();
    void showClip(int reel, bool downward);
    void takeClipOff();
    void endChain();
    int realHeight(int reel) const;

    Ref<Clip> mask_;
    Ref<Clip> clip_;
    Weak<CSoundChannel> ambient_;
    bool isNudgeStarted_ = false;
    RunPause pause_{*this};
};

} // namespace solvenna::engine
