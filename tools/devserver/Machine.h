// The arithmetic of a slot game: from the places where the reels stop to the symbols shown and what they pay.
#pragma once

#include "devserver/Money.h"

#include <functional>
#include <vector>

namespace solvenna::devserver {

/// The visible symbols, reel after reel, each from the top down.
using Window = std::vector<int>;

/// Lays symbols over those at which the reels have stopped, before anything is paid.
using Cover = std::function<void(Window&)>;

/// For each reel, the index on its strip of the symbol in the top row.
using Stops = std::vector<int>;

/// For each reel, the row (from 1) of the cell that takes part, or 0.
using Cells = std::vector<int>;

struct Symbol {
    enum class Role { None, Line, Wild, Scatter };

    Role role = Role::None;
    /// The prize for 1, 2, 3... of a kind: times the line bet or, for scatters, times the total bet.
    std::vector<int> pays;

    int paysFor(int count) const;
};

struct Stake {
    Cents lineBet = 0;
    int lines = 0;

    Cents total() const { return lineBet * lines; }
};

/// What makes a spin pay more than the pay table says.
struct Multipliers {
    int everyWin = 1;
    /// For lines with a wild, on the first, second... board of a spin; the last one holds from then on.
    std::vector<int> wilds;
};

struct Win {
    /// The pay line, from 1; 0 for scatters.
    int line = 0;
    int symbol = 0;
    int count = 0;
    Cents amount = 0;
    Cells cells;
    bool withWild = false;
};

struct Board {
    Window window;
    std::vector<Win> wins;

    Cents win() const;
};

struct Spin {
    Stops stops;
    /// One board or, in a cascading game, one more after each fall, down to a board that wins nothing.
    std::vector<Board> boards;

    Cents win() const;
};

struct Machine {
    int rows = 0;
    bool cascades = false;
    /// By symbol id.
    std::vector<Symbol> symbols;
    std::vector<std::vector<int>> strips;
    /// For each pay line, the row (from 0) on each reel.
    std::vector<std::vector<int>> lines;

    int reels() const { return static_cast<int>(strips.size()); }
    const Symbol& symbol(int id) const;

    Spin spin(const Stops& stops, const Stake& stake, const Multipliers& multipliers = {},
              const Cover& cover = {}) const;

    /// The topmost cell of each reel that shows the symbol.
    Cells find(const Window& window, int symbol) const;

    /// The middle cell of each reel that shows nothing but the symbol.
    Cells findStacks(const Window& window, int symbol) const;
};

/// How many reels take part.
int countReels(const Cells& cells);

} // namespace solvenna::devserver
