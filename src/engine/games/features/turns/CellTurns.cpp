/*
 * Keeps a queue of cells to turn and answers the questions that hold back a spin's end while the
 * queue has entries or the feature reports work. `mark` fills the queue from the spin's wheel, the
 * feature takes cells out and turns them, and `release` then lets the spin's end go on. Turning a
 * cell also rewrites the last spin's wheel, which other code reads.
 */
#include "engine/games/features/turns/CellTurns.h"
#include "engine/games/blocks/SpinRelease.h"

#include "engine/basecore/CModule.h"
#include "engine/core/CCasinoShared.h"
#include "engine/games/features/nudge/NudgeFeature.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "platform/core/Undo.h"
#include "platform/movie/Clip.h"

#include <algorithm>

namespace solvenna::engine {

// Only the first trigger counts: with an armed range of 6 up to 9, triggers in cells 2 and 7 give
// 2, and nothing is marked. New cells join those still queued, as nothing is cleared here.
void CellTurns::mark() {
    const std::vector<int>& wheel = slotServer().GetWheel();
    const auto found = std::ranges::find(wheel, rules_.trigger);
    triggerCell_ = found == wheel.end() ? -1 : static_cast<int>(found - wheel.begin());
    if (isArmed())
        for (int cell = 0; cell < countOf(wheel); ++cell)
            if (wheel[cell] > rules_.markedAbove)
                marked_.push_back(cell);
}

bool CellTurns::isArmed() const {
    return triggerCell_ >= rules_.armedFrom && triggerCell_ < rules_.armedTo;
}

int CellTurns::takeNext() {
    if (marked_.empty())
        throw Error("no marked cell is left to turn");
    const int cell = marked_.front();
    marked_.pop_front();
    return cell;
}

// An empty result means that the message is none of these questions and the caller goes on with
// it; 0 is a real answer, that nothing holds.
std::optional<int> CellTurns::answer(const Envelope& msg) const {
    if (msg.is(MessagesVO::IS_WIN_PAUSED) || (rules_.holdsNudge && msg.is(NudgeFeature::SKIP_NUDGE)))
        return holds() ? 1 : 0;
    if (msg.is(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE))
        return holds() ? CCollectFeaturePopupHandlerMessages::HOLD_FOR_ANIMATION : 0;
    return std::nullopt;
}

void CellTurns::turn(int cell) {
    std::vector<int>& wheel = slotServer().GetWheel();
    at(wheel, cell, "the last spin's wheel") = rules_.turnsInto;
    feature_.SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, rules_.turnsInto});
}

void CellTurns::release(bool reportBigWinFirst) {
    // The flag drops before anything is sent, so that a receiver that asks again is not held by
    // it. Cells still marked would go on holding.
    working_ = false;
    if (reportBigWinFirst)
        reportBigWin();
    resumeSpinEnd();
    if (!reportBigWinFirst)
        reportBigWin();
}

void CellTurns::resumeSpinEnd() {
    SpinRelease::resumeSpinEnd(feature_);
}

void CellTurns::reportBigWin() {
    SpinRelease::reportHeldBigWin(feature_);
}

void CellTurns::forget() {
    triggerCell_ = -1;
    marked_.clear();
    working_ = false;
}

void CellTurns::clear(Container& layer, CModule& owner) {
    // Works from the top child down until none is left; a child that is not a clip is simply
    // removed.
    while (layer.numChildren() > 0) {
        if (Clip* clip = layer.childAt(layer.numChildren() - 1).as<Clip>())
            clip->cancelCallbacks(&owner);
        layer.removeChildAt(layer.numChildren() - 1);
    }
}

void CellTurns::clearWhenEnded(Container& layer, CModule& owner) {
    // The layer may go before the feature.
    undoWith(owner, [layer = Weak<Container>(layer)] {
        if (layer)
            while (layer->numChildren() > 0)
                layer->removeChildAt(layer->numChildren() - 1);
    });
}

} // namespace solvenna::engine
