/*
 * Finds cells by their path inside the "Slots" clip and converts their positions. The lookups
 * share one clip, fetched on first use and kept in the running game's state. Without a game, clip
 * or cell, findCell gives null, which callers pass on as an empty result.
 */
#include "engine/slot/utils/CSlotSymbolsUtils.h"

#include "engine/basecore/GameState.h"
#include "engine/core/loader/ResourcesManager.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr int WIN_ROWS = 3;

struct CachedSlots {
    Ref<Clip> clip;
};

Clip* slotsClip() {
    if (!RunningGame::find())
        return nullptr;
    Ref<Clip>& clip = gameState<CachedSlots>().clip;
    // A failed search leaves the reference empty, so the next call tries again.
    if (!clip)
        clip = findAsset("Slots");
    return clip.get();
}

Clip* findCell(int reel, int position) {
    const Clip* slots = slotsClip();
    // Names count from 1, so reel 0 and position 1 give "Slot1.C2".
    return slots ? slots->find<Clip>(concat("Slot", reel + 1, ".C", position + 1)) : nullptr;
}

} // namespace

std::optional<Point> CSlotSymbolsUtils::getSymbolInSlotsCoordinate(int reel, int position) {
    const Clip* cell = findCell(reel, position);
    return cell ? std::optional(cell->localTo(*slotsClip())) : std::nullopt;
}

std::optional<Point> CSlotSymbolsUtils::getSymbolAbsoluteCoordinate(int reel, int position, double marginX,
                                                                    double marginY) {
    const std::optional<Point> point = getSymbolInSlotsCoordinate(reel, position);
    if (!point)
        return std::nullopt;
    const Clip& slots = *slotsClip();
    // A cell at (100, 50) with "Slots" at (10, 20) and a margin of (5, 0) is converted from (95,
    // 30).
    return slots.localToGlobal(*point - slots.position() + Point{marginX, marginY});
}

Clip* CSlotSymbolsUtils::getSymbolImage(int reel, int position, int symbolId) {
    Clip* cell = findCell(reel, position);
    if (cell) {
        cell->gotoAndStop(symbolId);
        cell->moveBy(cell->parent()->x(), cell->parent()->y());
    }
    return cell;
}

std::vector<Clip*> CSlotSymbolsUtils::getSlotReelSymbolsForWin(int reel) {
    std::vector<Clip*> cells;
    // Starts at 1 to pass over the spare cell.
    for (int position = 1; position <= WIN_ROWS; ++position)
        cells.push_back(findCell(reel, position));
    // All or nothing: if one of the three cells is missing, the list is empty.
    return std::erase(cells, nullptr) == 0 ? cells : std::vector<Clip*>{};
}

} // namespace solvenna::engine
