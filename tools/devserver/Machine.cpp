/*
 * Turns reel stops into a window of symbols, finds what the window pays and, in a cascading game,
 * repeats this on the board left after each fall. Machine::spin drives it: windowAt reads the
 * strips, score collects line wins and then scatter wins, and fall builds the next window. A
 * window is one flat list, so a cell sits at reel * rows + row, while the rows in Cells count from
 * 1. Nothing is kept between spins.
 */
#include "devserver/Machine.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace solvenna::devserver {
namespace {

using Role = Symbol::Role;

/// Strips can be laid out so that a cascade feeds itself for ever.
constexpr std::size_t MOST_BOARDS = 200;

constexpr std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// The index may run past either end of the strip. % keeps the sign of the dividend, so the length
// is added and % taken again: on a strip of 30, index -1 gives -1, then 29. The strip must not be
// empty.
int stripSymbol(const Machine& machine, int reel, int index) {
    const auto& strip = machine.strips[at(reel)];
    const int length = static_cast<int>(strip.size());
    return strip[at((index % length + length) % length)];
}

Window windowAt(const Machine& machine, const Stops& stops) {
    Window window;
    for (int reel = 0; reel < machine.reels(); ++reel)
        for (int row = 0; row < machine.rows; ++row)
            window.push_back(stripSymbol(machine, reel, stops[at(reel)] + row));
    return window;
}

/// The run from the leftmost reel pays as its first symbol that is not wild.
std::optional<Win> lineWin(const Machine& machine, const Window& window, int line, Cents lineBet, int wildFactor) {
    const auto& rows = machine.lines[at(line - 1)];
    // Id 0 means that no symbol has been found yet, so line and wild symbols need ids from 1. With
    // wild 1, a line showing 1, 5, 5, 7, 5 stops at the 7 with symbol 5 and count 3.
    int symbol = 0;
    int count = 0;
    int wild = 0;
    for (; count < machine.reels(); ++count) {
        const int shown = window[at(count * machine.rows + rows[at(count)])];
        const Role role = machine.symbol(shown).role;
        if (role == Role::Wild)
            wild = shown;
        else if (role == Role::Line && (symbol == 0 || symbol == shown))
            symbol = shown;
        else
            break;
    }
    // A run of wilds alone pays by the wild's own table.
    if (symbol == 0)
        symbol = wild;
    const int prize = count == 0 ? 0 : machine.symbol(symbol).paysFor(count);
    if (prize == 0)
        return std::nullopt;

    Cells cells(rows.size());
    std::transform(rows.begin(), rows.begin() + count, cells.begin(), [](int row) { return row + 1; });
    return Win{line, symbol, count, lineBet * prize * (wild ? wildFactor : 1), std::move(cells), wild != 0};
}

Board score(const Machine& machine, Window window, const Stake& stake, int wildFactor) {
    Board board{std::move(window), {}};
    for (int line = 1; line <= stake.lines; ++line)
        if (auto win = lineWin(machine, board.window, line, stake.lineBet, wildFactor))
            board.wins.push_back(std::move(*win));

    for (int id = 0; id < static_cast<int>(machine.symbols.size()); ++id) {
        if (machine.symbol(id).role != Role::Scatter)
            continue;
        // Scatters count reels, not cells, need no run from the left and take no wild factor.
        auto cells = machine.find(board.window, id);
        const int count = countReels(cells);
        if (const int prize = machine.symbol(id).paysFor(count))
            board.wins.push_back({0, id, count, stake.total() * prize, std::move(cells)});
    }
    return board;
}

/// Takes the winners out, lets the rest fall and refills each reel from its strip; `tops` moves up with it.
Window fall(const Machine& machine, const Board& board, Stops& tops) {
    Window next;
    for (int reel = 0; reel < machine.reels(); ++reel) {
        std::vector<int> column;
        for (int row = 0; row < machine.rows; ++row) {
            const auto takesCell = [&](const Win& win) { return win.cells[at(reel)] == row + 1; };
            if (std::none_of(board.wins.begin(), board.wins.end(), takesCell))
                column.push_back(board.window[at(reel * machine.rows + row)]);
        }
        // The top moves one place up the strip for each gap. With three rows, a top of 10 and the
        // middle cell taken, strip places 10 and 12 stay, place 9 goes above them and the top
        // becomes 9.
        while (column.size() < at(machine.rows))
            column.insert(column.begin(), stripSymbol(machine, reel, --tops[at(reel)]));
        next.insert(next.end(), column.begin(), column.end());
    }
    return next;
}

} // namespace

int Symbol::paysFor(int count) const {
    return count >= 1 && at(count) <= pays.size() ? pays[at(count - 1)] : 0;
}

Cents Board::win() const {
    Cents sum = 0;
    for (const auto& win : wins)
        sum += win.amount;
    return sum;
}

Cents Spin::win() const {
    Cents sum = 0;
    for (const auto& board : boards)
        sum += board.win();
    return sum;
}

const Symbol& Machine::symbol(int id) const {
    return symbols.at(at(id));
}

Spin Machine::spin(const Stops& stops, const Stake& stake, const Multipliers& multipliers, const Cover& cover) const {
    // Raising the line bet raises scatter wins too, since they pay on lineBet * lines.
    const Stake raised{stake.lineBet * multipliers.everyWin, stake.lines};
    Spin spin{stops, {}};
    Stops tops = stops;
    Window window = windowAt(*this, stops);
    if (cover)
        cover(window);
    while (spin.boards.size() < MOST_BOARDS) {
        const auto& wilds = multipliers.wilds;
        // The size is the index of the board about to be scored: with wilds {1, 2, 5}, the third
        // board and all later ones use 5.
        const int wildFactor = wilds.empty() ? 1 : wilds[std::min(spin.boards.size(), wilds.size() - 1)];
        spin.boards.push_back(score(*this, std::move(window), raised, wildFactor));
        if (!cascades || spin.boards.back().wins.empty())
            return spin;
        window = fall(*this, spin.boards.back(), tops);
    }
    throw std::runtime_error("a cascade does not end");
}

Cells Machine::find(const Window& window, int symbol) const {
    Cells cells;
    // The window must hold whole reels of `rows` cells, or the iterator would step past the end.
    for (auto column = window.begin(); column != window.end(); column += rows) {
        const auto row = static_cast<int>(std::find(column, column + rows, symbol) - column);
        cells.push_back(row < rows ? row + 1 : 0);
    }
    return cells;
}

Cells Machine::findStacks(const Window& window, int symbol) const {
    Cells cells;
    // The middle row counts from 1: 2 of 3 rows, 3 of 4.
    for (auto column = window.begin(); column != window.end(); column += rows)
        cells.push_back(std::count(column, column + rows, symbol) == rows ? rows / 2 + 1 : 0);
    return cells;
}

int countReels(const Cells& cells) {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](int row) { return row != 0; }));
}

} // namespace solvenna::devserver
