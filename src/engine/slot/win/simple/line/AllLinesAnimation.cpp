/*
 * Lights all winning cells at once and picks the sounds to go with them. Preparing stores the clip
 * list that showing later uses, so it must come first. The step ends after two counts: the timer
 * started on showing, and the end of the sound pool. The pool is filled on showing but started
 * separately, which leaves room to measure or replace it in between.
 */
#include "engine/slot/win/simple/line/AllLinesAnimation.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/NumberText.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace solvenna::engine {

AllLinesAnimation::AllLinesAnimation(WinScene& scene)
    : CellsAnimation(scene, {REGULAR_SYMBOL_ANI_NAME, REGULAR_HIGHLIGHT_NAME, AnimationTypeEnum::REGULAR_SYMBOL_ANI,
                             AnimationTypeEnum::REGULAR_DEF_SYMBOL_ANI, AnimationTypeEnum::REGULAR_EXTENDED_ANI}) {}

void AllLinesAnimation::prepareAnimations() {
    // Set before the list is built, since the default highlight's name is made from it.
    scene().lines.animationFrame = runtime().random().below(countNumberedHighlights());
    animations_ = createAnimationsList(scene().lines.getAllWinSymbols(), TallSymbols::AfterTheReel);
    loadAnimations(animations_);
}

void AllLinesAnimation::create() {
    showAnimations(animations_);
    createSoundPool();
    delayedCall(this, MIN_TIME_SHOW_ALL_LINES, [this] { countEnd(); });
}

void AllLinesAnimation::createSoundPool() {
    soundsPool_.clear();
    const std::vector<WinCell> cells = scene().lines.getAllWinSymbols();
    for (const SymbolSoundVO& entry : shared().Game->symbolSounds) {
        const auto isListed = [&](WinCell cell) {
            return ArrayUtils::contains(entry.symbolId, cellClip(cell).currentFrame());
        };
        if (std::ranges::count_if(cells, isListed) < entry.trigger)
            continue;
        // The sound that announces the bonus plays alone.
        const bool announcesBonus = entry.bonusId == toInt(slotServer().GetBonusId());
        // Drops the sounds gathered so far; the return below also skips later symbols and the win
        // sound.
        if (announcesBonus)
            soundsPool_.clear();
        addOneOf(entry.sounds);
        if (announcesBonus)
            return;
    }

    const double ratio = slotServer().GetWin() / slotServer().GetFullBet();
    // The first entry that fits ends the search: a win of 40 on a bet of 20 gives 2, so of
    // thresholds 10, 2 and 0 the second is used.
    for (const WinSoundVO& entry : shared().Game->winSounds) {
        if (entry.betToWinRatio <= ratio) {
            addOneOf(entry.sounds);
            return;
        }
    }
}

void AllLinesAnimation::addOneOf(const std::vector<std::string>& names) {
    if (!names.empty())
        soundsPool_.push_back(runtime().random().pick(names));
}

Milliseconds AllLinesAnimation::getSoundsTime() const {
    Milliseconds total{};
    for (const std::string& name : soundsPool_)
        total += sounds().GetSoundTime(name);
    return total;
}

void AllLinesAnimation::playNextSound() {
    // The name is removed once its sound has started, which leaves the next one in front for the
    // callback. An empty pool or a sound that fails to start ends the sound half of the step.
    if (!soundsPool_.empty() && playStepSound(soundsPool_.front(), this, [this] { playNextSound(); }))
        soundsPool_.erase(soundsPool_.begin());
    else
        countEnd();
}

} // namespace solvenna::engine
