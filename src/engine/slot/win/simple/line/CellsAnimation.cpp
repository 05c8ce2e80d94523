/*
 * Turns winning cells into clip names, gets enough instances ready and lays them over the reels. A
 * list is built from the cells plus the rest of any tall symbols, then loaded, then shown. Clip
 * names depend on the scene, namely the reels under reel-high clips and the highlight number, so
 * both must be set before a list is built.
 */
#include "engine/slot/win/simple/line/CellsAnimation.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/win/SymbolGroups.h"
#include "engine/slot/win/WinArt.h"
#include "engine/slot/win/winanimation/CWheelsAccessor.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

Clip& CellsAnimation::cellClip(WinCell cell) const {
    return *at(at(scene_->cells, cell.reel, "the reels"), cell.row, "the reel's cells");
}

// Counts up from 0 to the first gap: with 0, 1 and 3 present the result is 2.
int CellsAnimation::countNumberedHighlights() const {
    int count = 0;
    while (hasAsset(concat(style_.highlight, count)))
        ++count;
    return count;
}

std::vector<AnimationVO> CellsAnimation::createAnimationsList(const std::vector<WinCell>& cells,
                                                              TallSymbols order) const {
    std::vector<AnimationVO> list;
    for (const WinCell cell : withTallSymbols(cells, order))
        list.push_back(describe(cell));
    return list;
}

/// The last clip of the list sets the length of a line, and the clips lie over one another in its order.
std::vector<WinCell> CellsAnimation::withTallSymbols(const std::vector<WinCell>& cells, TallSymbols order) const {
    const auto wheels = make<CWheelsAccessor>(slotServer().GetWheel(), scene_->cells);
    std::vector<WinCell> lit;
    std::vector<WinCell> restOfReel;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const WinCell cell = cells[index];
        std::vector<WinCell> tall;
        for (const int row : rowsAnimatedTogether(wheels->GetSlotSymbols(cell.reel), cell.row))
            tall.push_back({cell.reel, row});
        // If row 1 wins and rows 0 to 2 belong together, InPlace gives 0, 1, 2, while AfterTheReel
        // gives 1, 0, 1, 2 before duplicates go.
        if (order == TallSymbols::InPlace && !tall.empty()) {
            lit.insert(lit.end(), tall.begin(), tall.end());
        } else {
            lit.push_back(cell);
            restOfReel.insert(restOfReel.end(), tall.begin(), tall.end());
        }
        // The held-back rows are added when the reel changes or the list ends, so cells of one
        // reel must stand together.
        if (index + 1 == cells.size() || cells[index + 1].reel != cell.reel) {
            lit.insert(lit.end(), restOfReel.begin(), restOfReel.end());
            restOfReel.clear();
        }
    }
    VectorUtils::removeDuplicates(lit);
    return lit;
}

AnimationVO CellsAnimation::describe(WinCell cell) const {
    Clip& clip = cellClip(cell);
    if (ArrayUtils::contains(scene_->extendedReels, cell.reel))
        return {clip, std::string(style_.highlight), style_.extendedType};

    const std::vector<int>& wheel = slotServer().GetWheel();
    const int index = cell.reel * CSlots::Height() + cell.row;
    // With 3 rows, reel 2, row 1 is wheel index 7. Outside the wheel, or when the game does not
    // ask for it, the frame of the cell's clip names the symbol.
    const bool fromWheel = gameParams().symbolIdFromWheels && hasIndex(wheel, index);
    const std::string own =
        concat(style_.symbolPrefix, fromWheel ? at(wheel, index, "the wheel") : clip.currentFrame());
    if (hasAsset(own))
        return {clip, own, style_.symbolType};
    return {clip, defaultHighlight(), style_.defaultType};
}

std::string CellsAnimation::defaultHighlight() const {
    const int count = countNumberedHighlights();
    if (count == 0)
        return std::string(style_.highlight);
    // The number was drawn for the all-lines step's highlights. If this step has only 3 and the
    // number is 5, it uses 0.
    const int chosen = scene_->lines.animationFrame;
    return concat(style_.highlight, chosen >= 0 && chosen < count ? chosen : 0);
}

void CellsAnimation::loadAnimations(const std::vector<AnimationVO>& list) {
    // On the web every lookup makes its own instance, so there is no pool to fill.
    if (shared().isWeb()) {
        // Raised before the call returns, so listeners must be attached beforehand.
        announce(EVENT_ANIMATIONS_PREPARED);
        return;
    }
    // Cells that share a name each need an instance: three of one symbol count as 3.
    ClipCounts counts;
    for (const AnimationVO& animation : list)
        ++counts[animation.name];
    prepareClips(this, counts, PoolSizing::Grow, [this] { announce(EVENT_ANIMATIONS_PREPARED); });
}

void CellsAnimation::showAnimations(const std::vector<AnimationVO>& list) {
    // A cell for which no clip can be had is passed over and stays as it is.
    for (const AnimationVO& animation : list)
        if (const Ref<Clip> clip = obtainSpareClip(animation.name))
            shown_.emplace_back(add<SymbolAnimation>(*animation.symbol, *clip, animation.animationType))->create();
}

void CellsAnimation::dispose() {
    // Cancelled but not closed, because the step can be created again.
    scope().cancelAll();
    for (const Ref<SymbolAnimation>& animation : std::exchange(shown_, {}))
        animation->dispose();
}

} // namespace solvenna::engine
