// Items that a game lays over cells of the stopped reel window: which cells they stand on, how they are numbered, and
// hiding the reel symbols under them while they show. The pick games played on the reels use it, and so do the
// choosers that put one item over each reel that holds a bonus symbol.
//
//     items_.build(cellsHolding(serverInterface().GetWheel(), ROWS, SYMBOL_BONUS, MAX_ITEMS), allCells(REELS, ROWS),
//                  [this](const ReelCell& cell, int number) -> Symbol& { return addPart<Symbol>(cellClip(cell),
//                  number); }, [this](const ReelCell& cell) { removeCell(cell); });
//     items_.hideSymbolsUnder([this](const auto& hidden) { host().sendMessageExclude(Reels::HIDE_ALONE_SYMBOL, hidden);
//     });
#pragma once

#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Error.h"

#include <algorithm>
#include <concepts>
#include <limits>
#include <vector>

namespace solvenna::engine {

/// A cell of the reel window. Reels and rows count from 0, row 0 at the top.
struct ReelCell {
    int reel = 0;
    int row = 0;

    bool operator==(const ReelCell&) const = default;
    /// Where the cell stands in a list of symbols that runs reel by reel.
    int indexIn(int rows) const { return reel * rows + row; }
};

/// Every cell of a window, reel by reel and within a reel from the top.
std::vector<ReelCell> allCells(int reels, int rows);
/// The cells of `symbols` (reel by reel, `rows` to a reel) that hold `symbol`, in the same order, at most `limit`.
std::vector<ReelCell> cellsHolding(const std::vector<int>& symbols, int rows, int symbol,
                                   std::size_t limit = std::numeric_limits<std::size_t>::max());
/// The cells of a win entry's positions, which give per reel the row from 1, or 0 where the reel has none. A reel in
/// `alwaysShown` that has none gets a cell in its top row, so that its item shows.
std::vector<ReelCell> cellsOfPositions(const std::vector<int>& positions, const std::vector<int>& alwaysShown = {});

/// The items of one board, numbered from 1 in the order of their cells. The game makes them, so that they are its
/// parts and end with it; this keeps them in order and finds them by number.
template <class Item>
class ReelWindowItems {
public:
    /// Makes `make(cell, number)` an item on each of `cells`, and hands each other cell of `window` to `leave`.
    template <class Make, class Leave>
    requires std::invocable<Leave, const ReelCell&>
    void build(const std::vector<ReelCell>& cells, const std::vector<ReelCell>& window, Make make, Leave leave) {
        for (const ReelCell& cell : window)
            if (std::ranges::find(cells, cell) == cells.end())
                leave(cell);
        build(cells, std::move(make));
    }

    template <class Make>
    requires std::same_as<std::invoke_result_t<Make, const ReelCell&, int>, Item&> void
    build(const std::vector<ReelCell>& cells, Make make) {
        for (const ReelCell& cell : cells) {
            cells_.push_back(cell);
            items_.push_back(&make(cell, countOf(items_) + 1));
        }
    }

    int count() const { return countOf(items_); }
    bool empty() const { return items_.empty(); }
    /// Throws for a number that is not on the board, such as one that came from a reply.
    Item& item(int number) const { return *at(items_, number - 1, "the items on the reels"); }
    bool has(int number) const { return number >= 1 && number <= count(); }
    const ReelCell& cellOf(int number) const { return at(cells_, number - 1, "the items on the reels"); }
    const std::vector<ReelCell>& cells() const { return cells_; }

    /// Calls `visit(item)` for each, in number order.
    template <std::invocable<Item&> Visit>
    void forEach(Visit visit) const {
        for (Item* item : items_)
            visit(*item);
    }

    /// Has `send` take a hidden cell for the symbol under each item, in number order. The reels show them again on
    /// `SHOW_SYMBOLS`, and when the bonus host is removed.
    template <std::invocable<const SlotReelsMessages::HiddenCell&> Send>
    void hideSymbolsUnder(Send send) const {
        for (const ReelCell& cell : cells_)
            send(SlotReelsMessages::HiddenCell{.reel = cell.reel, .k = cell.row + 1});
    }

private:
    std::vector<ReelCell> cells_;
    /// Not owned: each item is a part of the game that made it, and ends with the game, as this list does.
    std::vector<Item*> items_;
};

} // namespace solvenna::engine
