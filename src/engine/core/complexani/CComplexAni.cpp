/*
 * Plays a program of steps, each a set of items shown together. Update passes to the current
 * step's items, and an item may answer with an offset to the step that comes next. CComplexAni
 * then hides the old step and shows the new one, which rewinds its animated clips. An offset that
 * leads outside the list starts the program over.
 */
#include "engine/core/complexani/CComplexAni.h"

#include "engine/basecore/CModuleManager.h"
#include "platform/core/NumberText.h"
#include "platform/core/Runtime.h"
#include "platform/movie/Clip.h"

#include <cmath>

namespace solvenna::engine {

CComplexAniItemAni::CComplexAniItemAni(Clip& clip, double fps) : clip_(clip), duration_(clip.totalFrames() / fps) {
    clip.setVisible(false);
    clip.gotoAndStop(1);
}

void CComplexAniItemAni::setVisible(bool visible) {
    clip_->setVisible(visible);
    if (visible) {
        clip_->gotoAndStop(1);
        elapsed_ = 0;
    }
}

std::optional<int> CComplexAniItemAni::Update() {
    elapsed_ += CModuleManager::dt();
    const bool ended = elapsed_ > duration_;
    if (ended)
        elapsed_ = std::fmod(elapsed_, duration_);
    // Frames count from 1: 30 frames at 15 fps last 2, so an elapsed time of 1 gives 15 + 1 = 16.
    clip_->gotoAndStop(toInt(clip_->totalFrames() * elapsed_ / duration_) + 1);
    return ended ? std::optional(1) : std::nullopt;
}

void CComplexAniItemAni::Remove() {
    clip_->removeFromParent();
}

CComplexAniItemStop::CComplexAniItemStop(Clip& clip) : clip_(clip) {}

void CComplexAniItemStop::setVisible(bool visible) {
    clip_->setVisible(visible);
}

// Asks for a move without waiting, so its step is left at the first Update that reaches it.
std::optional<int> CComplexAniItemGotoRand::Update() {
    return runtime().random().pick(offsets_);
}

void CComplexAni::setVisible(bool visible) {
    // A repeated call changes nothing, so showing an animation that already runs does not restart
    // it.
    if (std::exchange(visible_, visible) == visible)
        return;
    if (visible)
        current_ = 0;
    showStep(visible);
}

void CComplexAni::Update() {
    // Clips shorter than a frame end at once; a program of nothing else must not go round for ever.
    for (int passes = countOf(steps_); visible_ && passes >= 0; --passes) {
        // Three steps allow at most four passes. A step entered during this call is updated in the
        // next pass, by the same dt.
        const std::optional<int> move = updateStep();
        if (!move)
            return;
        showStep(false);
        // With three steps, a move of 1 from step 2 gives 3, which is no index, so step 0 follows.
        current_ = hasIndex(steps_, current_ + *move) ? current_ + *move : 0;
        showStep(true);
    }
}

std::optional<int> CComplexAni::updateStep() {
    // The items are all updated even after one has asked for a move, and the last to ask wins.
    std::optional<int> move;
    if (hasIndex(steps_, current_))
        for (const auto& item : steps_[current_])
            if (const auto asked = item->Update())
                move = asked;
    return move;
}

void CComplexAni::showStep(bool visible) {
    if (hasIndex(steps_, current_))
        for (const auto& item : steps_[current_])
            item->setVisible(visible);
}

void CComplexAni::Remove() {
    // Emptying the list first leaves later calls with no step to touch, and a second Remove does
    // nothing.
    for (const Step& step : std::exchange(steps_, {}))
        for (const auto& item : step)
            item->Remove();
}

} // namespace solvenna::engine
