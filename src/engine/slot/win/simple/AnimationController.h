// The simple win display. Its steps are reel-high clips for extended symbols, all winning cells at once, and then, in
// regular play, one line after another until it is removed. It takes the messages of the default display.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/slot/win/simple/BackgroundDimmer.h"
#include "engine/slot/win/simple/IStepAnimation.h"
#include "platform/core/Time.h"

namespace solvenna {
class Shape;
}

namespace solvenna::engine {

class AllLinesAnimation;
class CSlots;
class LineAnimation;

class AnimationController final : public IWinAnimation {
public:
    /// Names that modules append play in place of the spin's own win sounds.
    static constexpr Message<std::vector<std::string>*> THERE_IS_SPECIAL_WIN_SOUNDS{"THERE_IS_SPECIAL_WIN_SOUNDS"};
    /// An answer of 1 makes a pending bonus wait the full delay.
    static constexpr Message<> NEED_ADD_DELAY_AFTER_ALL_LINES_ANIMATION_STEP{
        "NEED_ADD_DELAY_AFTER_ALL_LINES_ANIMATION_STEP"};

    static constexpr Seconds DELAY_BEFORE_TRYING_TO_START_BONUS = 1.2s;

    AnimationController(ReelCells items, CSlots& reelsView);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

private:
    bool playPreWinSound();
    void setUp();

    void nextStep();
    void showStep();
    /// Says whether single lines follow.
    bool finishLineStep();
    void retireSteps();
    void run(IStepAnimation& step);
    bool showExtendedAnimation();
    std::vector<int> getReelsWithoutExtendedAnimation();
    void prepareAnimations();
    void onAnimationsPrepared();
    void showAllLines();
    void showSingleLine();
    void tryStartBonus();
    void addAnimationBackgroundShape();

    int onFreeSpinsCollected();
    void onVisibility(bool visible);

    Ref<WinScene> scene_;
    Weak<CSlots> reelsView_;
    BackgroundDimmer dimmer_;
    std::vector<Ref<IStepAnimation>> stepAnimations_;
    Ref<AllLinesAnimation> allLinesAnimation_;
    Ref<LineAnimation> lineAnimation_;
    /// Over the reels, while the display lasts.
    Ref<Shape> shade_;
    /// What `nextStep` shows next.
    AnimationStepEnum step_ = AnimationStepEnum::EXTENDED_SYMBOLS;
    int lineId_ = 0;
    int animationsToPrepare_ = 0;
    bool isInited_ = false;
    bool preWinSoundTried_ = false;
    bool moreFreespinsCollected_ = false;
    bool allLinesWereShown_ = false;
};

} // namespace solvenna::engine
