/*
 * Finds the animation id and anchor row of a winning cell by trying rules in a fixed order, where
 * the first id found wins: extended symbol, full stack, symbol group, meter, wild line, then the
 * symbol's default. Both public calls meet in define, but a cell given by position has no line, so
 * the meter and wild line rules are passed over. Results depend on earlier calls, since
 * claimMeterCell records in plusMarked_ and minusMarked_ what has been handed out. Outside free
 * rotation a days meter, if there is one, has the last word on ids that are neither extended nor
 * stack.
 */
#include "engine/slot/win/winani/CWinAniDefiner.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/win/winani/IDaysMeter.h"
#include "engine/slot/win/winlines/CWinLineStats.h"
#include "platform/core/Error.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

/// A meter that certain wins move. One cell of such a win plays a clip that says so.
struct Meter {
    std::string_view art;
    std::string_view idSuffix;
};

constexpr Meter METERS[] = {{"ClockFeature", "_time"}, {"CollectSpinsMovesFeature", "Add"}};
constexpr int METER_SYMBOLS[] = {4, 5};
constexpr std::string_view GROUP_ANI_PREFIX = "SlotGroupAni";

const GameVO& game() {
    return *shared().Game;
}

/// A game with several wilds has no such symbol.
bool isTheWild(int symbol) {
    return gameParams().Wild == std::vector{symbol};
}

/// The window's height when the symbol is not in it.
int topmostRow(const std::vector<int>& window, int symbol) {
    return static_cast<int>(std::ranges::find(window, symbol) - window.begin());
}

/// The row on which the whole group stands. Only the first appearance of its top symbol is tried.
std::optional<int> findGroup(const std::vector<int>& window, const std::vector<int>& bottomUp) {
    if (bottomUp.empty())
        return std::nullopt;
    const int top = topmostRow(window, bottomUp.back());
    // Keeps the comparison inside the window. A missing symbol gives the window's height as top,
    // which cannot fit either. The sequence is read backwards because it runs from the bottom up:
    // for {7, 6, 5} and the window {2, 5, 6, 7}, top is 1 and the rows from there read 5, 6, 7, so
    // the result is 1.
    const bool fits = top + countOf(bottomUp) <= countOf(window);
    if (fits && std::equal(bottomUp.rbegin(), bottomUp.rend(), window.begin() + top))
        return top;
    return std::nullopt;
}

} // namespace

CWinAniDefiner::CWinAniDefiner(const IWheelsAccessor& wheels, std::string_view spinKind, int extraWild,
                               int extraScatter, const CWinLineStats& stats)
    : wheels_(wheels), spinKind_(spinKind), extraWild_(extraWild), extraScatter_(extraScatter) {
    // Runs once for each definer, before define asks the meter for ids.
    if (IDaysMeter* meter = IDaysMeter::instance().get())
        meter->generateReplaceSymbolsPos(stats);
}

CWinAniDef CWinAniDefiner::GetAniDef(const CWinLineStat& stat, int reel, bool isBonus) {
    const int row = stat.rowOn(reel) - 1;
    return define({.Priority = stat.Count, .Slot = reel, .Pos = row, .HPos = row}, &stat, isBonus);
}

CWinAniDef CWinAniDefiner::GetAniDefByPos(int count, int row, int reel, bool isBonus) {
    return define({.Priority = count, .Slot = reel, .Pos = row, .HPos = row}, nullptr, isBonus);
}

CWinAniDef CWinAniDefiner::define(CWinAniDef def, const CWinLineStat* line, bool isBonus) {
    const int symbol = wheels_->GetSymbol(def.Slot, def.HPos);
    if (!isBonus)
        def.Id = extendedId(def.Slot);
    if (def.Id.empty())
        def.Id = stackId(def.Slot, symbol);
    if (!def.Id.empty()) {
        // These animations are anchored at the top of the reel, while HPos still names the winning
        // cell. Returning here also keeps the days meter from replacing the id.
        def.Pos = 0;
        return def;
    }

    def.Id = groupId(def, symbol);
    if (def.Id.empty() && line)
        def.Id = meterId(def, *line, symbol);
    if (def.Id.empty() && line && gameParams().HasWildsOnlyAni && isTheWild(line->Symbol))
        def.Id = concat(SYMBOL_ANI_PREFIX, symbol, "_extra");
    if (def.Id.empty())
        def.Id = defaultId(symbol);

    if (IDaysMeter* meter = IDaysMeter::instance().get(); meter && !shared().IsFreeRotating)
        def.Id = meter->getSymbolId(def, def.Pos, def.Slot);
    return def;
}

std::string CWinAniDefiner::extendedId(int reel) const {
    const std::vector<int> window = wheels_->GetSlotSymbols(reel);
    for (const ExtSymbolVO& entry : game().ExtSymbols) {
        const int row = topmostRow(window, entry.Symbol);
        // Only the symbol's topmost appearance is compared with the entry's row, and -1 accepts
        // any row. Col counts reels from 1, so reel 0 is looked up as 1.
        const bool landed = hasIndex(window, row) && (entry.Row == -1 || entry.Row == row);
        if (landed && ArrayUtils::contains(entry.Types, spinKind_) && ArrayUtils::contains(entry.Col, reel + 1))
            return entry.Ani;
    }
    return {};
}

std::string CWinAniDefiner::stackId(int reel, int symbol) const {
    // The symbol has to fill the whole reel; one other symbol in the window rules the stack out.
    if (std::ranges::count(wheels_->GetSlotSymbols(reel), symbol) != wheels_->GetHeight())
        return {};
    for (const ExtSymbolVO& entry : game().StackSymbols)
        if (entry.Symbol == symbol && ArrayUtils::contains(entry.Types, spinKind_))
            return entry.Ani;
    return {};
}

std::string CWinAniDefiner::groupId(CWinAniDef& def, int symbol) const {
    const std::vector<int> window = wheels_->GetSlotSymbols(def.Slot);
    // If a symbol appears more than once on the reel, only its topmost cell can carry a group.
    if (topmostRow(window, symbol) != def.HPos)
        return {};
    for (std::size_t index = 0; index < game().Groups.size(); ++index) {
        const std::vector<int>& sequence = game().Groups[index].sequence;
        const std::optional<int> top = findGroup(window, sequence);
        // A group shorter than the window belongs to its top cell alone, so its other cells do not
        // start it again. One that fills the window can be reached from a lower cell too: in a
        // window of three, a win on row 2 gets the group anchored at row 0.
        if (!top || (*top != def.HPos && sequence.size() != window.size()))
            continue;
        std::string id = concat(GROUP_ANI_PREFIX, index);
        if (!hasAsset(id))
            break;
        def.Pos = *top;
        return id;
    }
    return {};
}

std::string CWinAniDefiner::meterId(CWinAniDef& def, const CWinLineStat& line, int symbol) {
    if (shared().IsFreeRotating || !ArrayUtils::contains(METER_SYMBOLS, line.Symbol))
        return {};
    for (const Meter& meter : METERS) {
        // The art is checked first, because a successful claim uses up the mark for the rest of
        // the showing.
        if (hasAsset(meter.art) && claimMeterCell(line, def.Slot)) {
            def.ShowFirst = true;
            return concat(SYMBOL_ANI_PREFIX, symbol, meter.idSuffix);
        }
    }
    return {};
}

bool CWinAniDefiner::claimMeterCell(const CWinLineStat& line, int reel) {
    // On a line of wilds the last cell is the one: with a Count of 4 that is reel 3. The reel is
    // tested before the exchange, so cells that do not qualify leave the mark unset.
    if (isTheWild(line.Symbol))
        return reel == line.Count - 1 && !std::exchange(minusMarked_, true);
    return isLastNonWildCell(line, reel) && !std::exchange(plusMarked_, true);
}

bool CWinAniDefiner::isLastNonWildCell(const CWinLineStat& line, int reel) const {
    // Walks back from the line's end to the first cell that is not wild. With a Count of 5 and a
    // wild on reel 4 only, reel 3 gives true, and reels 4 and 2 give false. A row that the wheels
    // do not have counts as not wild.
    for (int each = line.Count - 1; each >= reel; --each) {
        const int row = line.rowOn(each) - 1;
        if (!wheels_->hasCell(each, row) || !isTheWild(wheels_->GetSymbol(each, row)))
            return each == reel;
    }
    return false;
}

std::string CWinAniDefiner::defaultId(int symbol) const {
    const GameParams& params = gameParams();
    // The mapping comes first, so the extra symbols are compared with the mapped number. An extra
    // scatter or wild then takes the animation of the game's first regular one.
    if (const auto mapped = game().AnisMapping.find(concat(symbol)); mapped != game().AnisMapping.end())
        symbol = toInt(mapped->second);
    if (symbol == extraScatter_ && !params.Scatter.empty())
        symbol = params.Scatter.front();
    else if (symbol == extraWild_ && !params.Wild.empty())
        symbol = params.Wild.front();
    return concat(SYMBOL_ANI_PREFIX, symbol, shared().symbolPostfix);
}

} // namespace solvenna::engine
