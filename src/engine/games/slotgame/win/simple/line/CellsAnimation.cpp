/*
 * Plays clips over winning cells in three steps. createAnimationsList chooses a clip name and type
 * for each cell, loadAnimations prepares the clips and announces EVENT_ANIMATIONS_PREPARED, and
 * showAnimations takes spare clips and starts them. The last two steps should get the same list,
 * since clips are prepared by name and number.
 */
#include "engine/games/slotgame/win/simple/line/CellsAnimation.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"
#include "engine/games/slotgame/utils/ArrayUtils.h"
#include "engine/games/slotgame/view/CSlots.h"
#include "engine/games/slotgame/vo/GameVO.h"
#include "engine/games/slotgame/win/SymbolGroups.h"
#include "engine/games/slotgame/win/WinArt.h"
#include "engine/games/slotgame/win/winanimation/CWheelsAccessor.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

Clip& CellsAnimation::cellClip(WinCell cell) const {
    return *at(at(scene_->cells, cell.reel, "the reels"), cell.row, "the reel's cells");
}

int CellsAnimation::countNumberedHighlights() const {
    // Stops at the first gap: with highlights 0, 1 and 3 the count is 2.
    int count = 0;
    while (hasAsset(concat(style_.highlight, count)))
        ++count;
    return count;
}

std::vector<AnimationVO> CellsAnimation::createAnimationsList(const std::vector<WinCell>& cells) const {
    const auto wheels = make<CWheelsAccessor>(slotServer().GetWheel(), scene_->cells);
    std::vector<WinCell> lit = cells;
    // Walks `cells` rather than `lit`, because growing a vector while iterating over it can
    // invalidate the iterators.
    for (const WinCell cell : cells)
        for (const int row : rowsAnimatedTogether(wheels->GetSlotSymbols(cell.reel), cell.row))
            lit.push_back({cell.reel, row});
    // Cells animated together may name each other; without this, one cell would get several
    // animations.
    VectorUtils::removeDuplicates(lit);

    std::vector<AnimationVO> list;
    for (const WinCell cell : lit)
        list.push_back(describe(cell));
    return list;
}

AnimationVO CellsAnimation::describe(WinCell cell) const {
    Clip& clip = cellClip(cell);
    // An extended reel takes the unnumbered highlight, whatever symbol the cell shows.
    if (ArrayUtils::contains(scene_->extendedReels, cell.reel))
        return {clip, std::string(style_.highlight), style_.extendedType};

    const std::vector<int>& wheel = slotServer().GetWheel();
    // The wheel is stored reel by reel: with a height of 3, reel 2, row 1 is index 7.
    const int index = cell.reel * CSlots::Height() + cell.row;
    const bool fromWheel = gameParams().symbolIdFromWheels && hasIndex(wheel, index);
    // Without a usable wheel entry, the clip's current frame serves as the symbol's number.
    const std::string own =
        concat(style_.symbolPrefix, fromWheel ? at(wheel, index, "the wheel") : clip.currentFrame());
    if (hasAsset(own))
        return {clip, own, style_.symbolType};
    return {clip, defaultHighlight(), style_.defaultType};
}

std::string CellsAnimation::defaultHighlight() const {
    // Tries the line's own number, then 0; the bare name is the last resort and is returned
    // unchecked.
    for (const int number : {scene_->lines.animationFrame, 0})
        if (std::string name = concat(style_.highlight, number); hasAsset(name))
            return name;
    return std::string(style_.highlight);
}

void CellsAnimation::loadAnimations(const std::vector<AnimationVO>& list) {
    // Two cells with the same name need two clips, as each shown animation takes one.
    ClipCounts counts;
    for (const AnimationVO& animation : list)
        ++counts[animation.name];
    prepareClips(this, counts, PoolSizing::Grow, [this] { announce(EVENT_ANIMATIONS_PREPARED); });
}

void CellsAnimation::showAnimations(const std::vector<AnimationVO>& list) {
    // An entry for which no spare clip is obtained is skipped.
    for (const AnimationVO& animation : list)
        if (const Ref<Clip> clip = obtainSpareClip(animation.name))
            shown_.emplace_back(add<SymbolAnimation>(*animation.symbol, *clip, animation.animationType))->create();
}

void CellsAnimation::dispose() {
    scope().cancelAll();
    // The list is emptied before the loop, so a repeated call finds nothing to dispose of twice.
    for (const Ref<SymbolAnimation>& animation : std::exchange(shown_, {}))
        animation->dispose();
}

} // namespace solvenna::engine
