/*
 * Moves the clips of the two levels by running their timelines from label to label. The picked
 * targets go through `runResult`, which enters a state, jumps to the result's label and tweens to
 * its "_end" label, where the caller's callback follows. Baskets add a step hook to that run,
 * which fills in their number of lives. The big jar and the row of lives have no states: they turn
 * a count into a label and run or jump to it.
 */
#include "engine/games/bonus/staged/wistrane/bonus3/WistraneTargets.h"

#include "engine/Tweens.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <array>
#include <cstdlib>

namespace solvenna::engine::wistrane3 {
namespace {

constexpr std::string_view MC_HITAREA = "mcHitarea";
constexpr std::string_view MC_VALUE = "mcValue";
constexpr std::string_view MC_JAR = "mcJar";
constexpr std::string_view MC_UP = "mcUp";
constexpr std::string_view MC_LIVES = "mcLives";
constexpr std::string_view LABEL_UP = "up";
constexpr std::string_view LABEL_END = "_end";
constexpr std::string_view LABEL_OTHER = "_other";
constexpr std::string_view LABEL_LEVEL = "level";
constexpr std::string_view LABEL_LIVES = "lives_";
constexpr std::string_view OTHER = "other";
/// The lives that a basket can hold, in the order of the frames of its "mcValue".
constexpr std::array BASKET_LIVES{2, 3, 4};

// The duration is the distance in frames, so the speed is the same for long and short runs. From
// frame 12 to 20 takes 8 display frames, and `abs` keeps the duration positive when the target
// lies behind.
void tweenFrame(Object& owner, Clip& clip, int frame) {
    tween(&owner, clip, Frames{static_cast<double>(std::abs(frame - clip.currentFrame()))}).frame(frame).linear();
}

} // namespace

Target::Target(Clip& clip, int index)
    : FrameTweenTarget(clip, index, {.up = std::string(LABEL_UP), .over = OVER}, std::string(MC_HITAREA)) {
    clip.gotoAndStop(std::string(LABEL_UP));
}

// When the target cannot enter "over", `onRaised` is dropped and no event goes out.
void Target::showTapped(Callback onRaised) {
    if (!enter(OVER))
        return;
    raise(std::move(onRaised));
    clip().raise(EVENT_OVER);
}

bool Target::runResult(std::string_view state, const std::string& label, Callback onEnd, Callback onStep) {
    if (!enter(state))
        return false;
    const std::string end = concat(label, LABEL_END);
    for (const std::string& needed : {label, end})
        if (!clip().hasLabel(needed)) {
            logLine(concat(clip().path(), " has no label \"", needed, "\""));
            // The wait ends through a delayed call and not directly, so `onEnd` never runs before
            // this method has returned. The result is still true, because the state was entered
            // and the callback will come.
            delayedCall(this, 0s, [onEnd = std::move(onEnd)] {
                if (onEnd)
                    onEnd();
            });
            return true;
        }
    clip().gotoAndStop(label);
    tweenFrameTo(end, Ease::Linear, std::move(onEnd), std::move(onStep));
    return true;
}

// Frames count from 1 and the array from 0: 3 lives are found at index 1 and give frame 2, while 5
// lives are not found and give frame 1.
int TargetBacket::valueFrameOf(int lives) {
    for (std::size_t frame = 0; frame < BASKET_LIVES.size(); ++frame)
        if (BASKET_LIVES[frame] == lives)
            return static_cast<int>(frame) + 1;
    return 1;
}

void TargetBacket::showWin(int lives, Callback onEnd) {
    show(WIN, lives, std::move(onEnd));
}

bool TargetBacket::showLose(int lives, Callback onEnd) {
    return show(LOSE, lives, std::move(onEnd));
}

bool TargetBacket::show(std::string_view state, int lives, Callback onEnd) {
    lives_ = lives;
    return runResult(state, std::string(state), std::move(onEnd), [this] { showValue(); });
}

// Runs after each step of the result and touches "mcValue" just on the two labelled frames.
void TargetBacket::showValue() {
    const std::string& label = clip().currentFrameLabel();
    if (label == "set_win" || label == "set_lose")
        clip().child<Clip>(MC_VALUE).gotoAndStop(valueFrameOf(lives_));
}

std::string TargetJars::resultLabel(bool good) {
    return good ? WIN : LOSE;
}

void TargetJars::showResult(bool good, Callback onEnd) {
    runResult(resultLabel(good), resultLabel(good), std::move(onEnd));
}

// Both outcomes share the state `OTHER`, and the label alone tells them apart.
bool TargetJars::showOther(bool good, Callback onEnd) {
    return runResult(OTHER, concat(resultLabel(good), LABEL_OTHER), std::move(onEnd));
}

// The listeners go first, so that an opened jar no longer reacts. It then jumps to the frame where
// `showResult` would have ended.
void TargetJars::restore(bool good) {
    removeListeners();
    enter(RESTORE);
    clip().gotoAndStop(concat(resultLabel(good), LABEL_END));
}

Jar::Jar(Clip& level) : clip_(level.child<Clip>(MC_JAR)), splash_(clip_->child<Clip>(MC_UP)) {
    clip_->stop();
    splash_->gotoAndStop(1);
}

void Jar::update(int fillLevel, bool animated) {
    // Levels above `MAX_LEVEL` share its label: a fill level of 12 gives "level9".
    const std::string label = concat(LABEL_LEVEL, std::min(fillLevel, MAX_LEVEL));
    if (!animated) {
        if (clip_->hasLabel(label))
            clip_->gotoAndStop(label);
        return;
    }
    splash_->gotoAndPlay(1);
    splash_->onLastFrame(this, [this] { splash_->gotoAndStop(1); });
    tweenFrame(*this, *clip_, clip_->hasLabel(label) ? clip_->frameOf(label) - 1 : clip_->totalFrames());
}

Lives::Lives(Clip& level, int total) : clip_(level.child<Clip>(MC_LIVES)), total_(total) {
    clip_->stop();
}

std::string Lives::labelFor(int total, int left) const {
    return concat(LABEL_LIVES, total, "_", left);
}

void Lives::update(int left, bool animated) {
    const std::string label = labelFor(total_, left);
    if (animated && left <= 0) {
        // With a total of 3 the label sought is "lives_2_2", and the run stops one frame before
        // it.
        const std::string fewer = labelFor(total_ - 1, total_ - 1);
        return tweenFrame(*this, *clip_, clip_->hasLabel(fewer) ? clip_->frameOf(fewer) - 1 : clip_->totalFrames());
    }
    if (!clip_->hasLabel(label))
        return;
    if (animated)
        tweenFrame(*this, *clip_, clip_->frameOf(label));
    else
        clip_->gotoAndStop(label);
}

} // namespace solvenna::engine::wistrane3
