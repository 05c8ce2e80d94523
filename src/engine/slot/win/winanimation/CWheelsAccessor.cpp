/*
 * Finds symbols in a flat list and cells in a nested one, taking the height of the first reel for
 * all reels.
 */
#include "engine/slot/win/winanimation/CWheelsAccessor.h"

#include "engine/core/EngineCore.h"
#include "platform/core/Error.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

int CWheelsAccessor::GetSymbol(int reel, int row) const {
    // With three rows, reel 2 and row 1 give 7. Widening before the product keeps a far-off reel
    // from overflowing.
    const long long index = static_cast<long long>(reel) * GetHeight() + row;
    if (hasIndex(Wheels, index))
        return Wheels[static_cast<std::size_t>(index)];
    EngineCore::ReportError("Ошибка выигрышной линии - позиция за пределом");
    return 0;
}

std::vector<int> CWheelsAccessor::GetSlotSymbols(int reel) const {
    std::vector<int> symbols;
    // A missing symbol becomes 0 without a report, so the result has one entry for each row.
    for (int index = reel * GetHeight(); index < (reel + 1) * GetHeight(); ++index)
        symbols.push_back(hasIndex(Wheels, index) ? Wheels[static_cast<std::size_t>(index)] : 0);
    return symbols;
}

Clip& CWheelsAccessor::GetItem(int reel, int row) const {
    return *at(at(Items, reel, "the reels"), row, "the reel's cells");
}

int CWheelsAccessor::GetWidth() const {
    return countOf(Items);
}

int CWheelsAccessor::GetHeight() const {
    return Items.empty() ? 0 : countOf(Items.front());
}

} // namespace solvenna::engine
