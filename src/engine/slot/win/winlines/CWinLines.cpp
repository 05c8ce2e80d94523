/*
 * Builds a `CWinLine` for each win that has cells to animate, and files it under scatters when its
 * line number is 0, otherwise under lines. Cells live in one grid, so wins that cross share a cell
 * and its animations. Nothing can be played until `onAnimationLoaded` has built the animations and
 * let the lines collect them.
 */
#include "engine/slot/win/winlines/CWinLines.h"

#include "engine/core/CCasinoShared.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/win/SymbolGroups.h"
#include "engine/slot/win/winani/CWinAniCreator.h"
#include "engine/slot/win/winani/CWinAniDefiner.h"
#include "platform/core/Log.h"

namespace solvenna::engine {

namespace {

bool paysLine(int symbol, const CWinLineStat& stat) {
    const GameParams& params = gameParams();
    // With `UseWildSound` the first wild counts as paying in any line, so that its sound can be
    // found among the paying cells.
    return symbol == stat.Symbol || (params.UseWildSound && !params.Wild.empty() && symbol == params.Wild.front());
}

} // namespace

CWinLines::CWinLines(Weak<IWinLineSwitcher> switcher, CWinLineStats stats, const IWheelsAccessor& wheels,
                     IWinAniDefiner& definer, IWinAniCreator& creator)
    : switcher_(std::move(switcher)), wheels_(wheels), creator_(creator), mtx_(wheels.GetHeight(), wheels.GetWidth()) {
    // Sorts its own copy by count, so the stats must have been completed before they are passed
    // in.
    stats.sortLines();
    for (const CWinLineStat& stat : stats.lines())
        pushLine(stat, definer);
}

void CWinLines::pushLine(const CWinLineStat& stat, IWinAniDefiner& definer) {
    const auto line = make<CWinLine>(switcher_, stat);
    std::optional<CWinAniDef> last;
    for (int reel = 0; reel < wheels_->GetWidth(); ++reel) {
        // A reel outside the win has row 0, which becomes -1 here and is no cell.
        const int row = stat.rowOn(reel) - 1;
        if (!wheels_->hasCell(reel, row))
            continue;
        const bool baseSymbol = paysLine(wheels_->GetSymbol(reel, row), stat);
        for (const CWinAniDef& def : defineCell(stat, reel, definer)) {
            pushCell(*line, def, baseSymbol);
            last = def;
        }
    }
    for (const std::optional<CWinAniDef>& def : stat.FeaturePosition)
        if (def && wheels_->hasCell(def->Slot, def->Pos))
            pushCell(*line, *def, false);

    // `last` comes from the win's own cells alone, so a win with nothing but feature animations is
    // dropped. Its `ShowFirst` decides for the whole line.
    if (last)
        (stat.Line == 0 ? scatter_ : lines_).Push(*line, last->ShowFirst);
}

std::vector<CWinAniDef> CWinLines::defineCell(const CWinLineStat& stat, int reel, IWinAniDefiner& definer) const {
    const CWinAniDef own = definer.GetAniDef(stat, reel, false);
    std::vector<CWinAniDef> together;
    // When the symbol is animated together with other rows, their definitions replace the cell's
    // own.
    for (const int row : rowsAnimatedTogether(wheels_->GetSlotSymbols(reel), stat.rowOn(reel) - 1))
        together.push_back(definer.GetAniDefByPos(stat.Count, row, reel, false));
    return together.empty() ? std::vector{own} : together;
}

void CWinLines::pushCell(CWinLine& line, const CWinAniDef& def, bool baseSymbol) {
    // The row comes first, then the reel. The first win to touch a cell creates it; later ones add
    // their ids to the same object.
    Ref<CWinAniGroupStat>& cell = mtx_.cell(def.Pos, def.Slot);
    if (!cell)
        cell = make<CWinAniGroupStat>();
    cell->PushId(def);
    line.Push(*cell, def.Id, baseSymbol);
}

void CWinLines::onAnimationLoaded() {
    for (const auto& row : mtx_.Data)
        for (const Ref<CWinAniGroupStat>& cell : row)
            if (cell)
                cell->CreateAnimations(*creator_);
    // The grid can go before the lines are completed because their noted cells hold references of
    // their own. `Complete` must follow the loop above, as it asks the cells for finished groups.
    mtx_.Remove();
    lines_.Complete();
    scatter_.Complete();

    try {
        // An error here also skips the scatters' frames; those already made stay.
        lines_.CreateHilights(*creator_);
        scatter_.CreateHilights(*creator_);
    } catch (const Error& error) {
        // The wins can be shown without their frames.
        logLine(error.what());
    }
}

void CWinLines::HideAll() {
    lines_.Hide();
    scatter_.Hide();
}

void CWinLines::ResetAll() {
    lines_.Reset();
    scatter_.Reset();
}

void CWinLines::Remove() {
    lines_.Remove();
    scatter_.Remove();
}

} // namespace solvenna::engine
