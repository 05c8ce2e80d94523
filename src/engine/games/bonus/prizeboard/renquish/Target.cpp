/*
 * Reveals a target in two layers: the base opens the clip, and a watch at each frame end waits for
 * the child "mcWinType" to start the prize's own run on it.
 */
#include "engine/games/bonus/prizeboard/renquish/Target.h"

#include "engine/games/bonus/prizeboard/Target.h"
#include "platform/core/Loop.h"

namespace solvenna::engine::renquish {

Target::Target(Clip& clip, int index) : BoardTarget(clip, index, {""}, prizeboard::Target::HIT_AREA) {}

void Target::showResult(double value, int winType, Callback callback, bool isOther) {
    BoardTarget::showResult(value, winType, std::move(callback), isOther);
    // The run and the caption are stored before the watch starts, because `showPrizeIfPresent`
    // reads both.
    prizeRun_ = resultRun(prizeboard::suffixOf(winType), isOther);
    caption_ = prizeboard::captionOf(value, winType);
    // The child may enter only part of the way through the run.
    prizeWatch_.cancel();
    prizeWatch_ = onFrameEnd(this, [this] { showPrizeIfPresent(); });
}

void Target::showPrizeIfPresent() {
    Clip* prize = clip().find<Clip>("mcWinType");
    if (prize == nullptr)
        return;
    // Ended at the first sighting, or the run would start afresh at every frame end.
    prizeWatch_.cancel();
    prize->playFromTo(prizeRun_.from, prizeRun_.to);
    showText("mcWinType.mcText.txtValue", caption_);
}

} // namespace solvenna::engine::renquish
