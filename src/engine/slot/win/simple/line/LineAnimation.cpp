/*
 * Shows one winning line at a time, chosen by index before each showing, and asks for the next
 * step when its time has run out.
 */
#include "engine/slot/win/simple/line/LineAnimation.h"

#include "engine/Tweens.h"
#include "platform/core/Error.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"

namespace solvenna::engine {

LineAnimation::LineAnimation(WinScene& scene)
    : CellsAnimation(scene, {FAST_SYMBOL_ANI_NAME, FAST_HIGHLIGHT_NAME, AnimationTypeEnum::FAST_SYMBOL_ANI,
                             AnimationTypeEnum::FAST_DEF_SYMBOL_ANI, AnimationTypeEnum::FAST_EXTENDED_ANI}) {}

void LineAnimation::prepareAnimations() {
    // Readies clips for the cells of all wins, so one preparation serves every line.
    loadAnimations(createAnimationsList(scene().lines.getAllWinSymbols(), TallSymbols::AfterTheReel));
}

void LineAnimation::create() {
    const WinLineVO& line = at(scene().lines.lines, lineIndex_, "the winning lines");
    showAnimations(createAnimationsList(WinLinesVO::cellsOf(line), TallSymbols::InPlace));
    delayedCall(this, duration(), [this] { announce(EVENT_SHOW_NEXT_STEP); });
}

Seconds LineAnimation::duration() const {
    if (symbolsAnimations().empty() || !stage())
        return SHOW_FAST_LINE_TIME;
    // Read after the clips are shown: the last one decides, and 60 frames at 30 per second give 2
    // seconds.
    return Seconds(symbolsAnimations().back()->animation().totalFrames() / runtime().loop().frameRate());
}

} // namespace solvenna::engine
