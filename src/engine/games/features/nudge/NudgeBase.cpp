/*
 * Keeps the reels that wait for a nudge and a working copy of the spin's symbols, which derived
 * features fill and then work through one reel at a time. While a reel waits, the pause check is
 * answered with a hold. The effect clip and its looped sound start and end as a pair.
 */
#include "engine/games/features/nudge/NudgeBase.h"

#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/view/CSlots.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

NudgeBase::NudgeBase(CSlots& reelsView, Container& effectLayer)
    : reelsView_(reelsView), effectLayer_(effectLayer), groups_(game()) {}

int NudgeBase::ProcessMessage(const Envelope& msg) {
    using Hold = CCollectFeaturePopupHandlerMessages;
    return msg.is(Hold::UPDATE_AND_CHECK_PAUSE) && !queue_.empty() ? Hold::HOLD_FOR_ANIMATION : 0;
}

// The queue must not be empty, as front() has no element to move from then; callers test it first.
NudgedReel NudgeBase::takeNextReel() {
    NudgedReel next = std::move(queue_.front());
    queue_.pop_front();
    return next;
}

std::vector<int> NudgeBase::writeGroup(const NudgedReel& nudged, int firstRow) {
    std::vector<int> cells;
    // Rows outside the window are skipped at both ends. In a window of four, a group of four from
    // row -1 fills rows 0 to 2 with group[1] to group[3].
    const int endRow = std::min(firstRow + nudged.groupHeight(), CSlots::Height());
    for (int row = std::max(firstRow, 0); row < endRow; ++row) {
        cells.push_back(nudged.reel * CSlots::Height() + row);
        at(_wheel, cells.back(), "the spin's symbols") = nudged.group[row - firstRow];
    }
    return cells;
}

void NudgeBase::startEffect(int reel, bool upward) {
    ambient_ = sounds().PlayInGroup2(this, CSoundsList::GROUP_FEATURE, CSoundsList::LOOP_AMBIENT, true);
    effect_ = asset(upward ? ANIMATION_UP : ANIMATION_DOWN);
    effect_->setPosition(reelsView_->reelsPositions().at(reel));
    place(this, *effectLayer_, effect_).gotoAndPlay(1);
}

void NudgeBase::endEffect() {
    stopAmbient();
    if (effect_)
        effect_->stop();
    takeDown(effect_);
}

void NudgeBase::stopAmbient() {
    if (ambient_)
        ambient_->Stop(false);
    ambient_ = nullptr;
}

} // namespace solvenna::engine
