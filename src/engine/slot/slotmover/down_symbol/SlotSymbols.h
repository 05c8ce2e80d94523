// The cells of a cascading reel. They move freely, so each carries the row that it stands for at the moment.
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna::engine {

struct SlotSymbol {
    /// The position of cells that wait above the top row.
    static constexpr int ABOVE = 0;

    Ref<Clip> mc;
    /// The rows count from 1 at the top.
    int position = ABOVE;

    /// Makes the cell visible as well.
    void show(int symbol) const;
};

class SlotSymbols {
public:
    void addSymbol(SlotSymbol symbol) { symbols_.push_back(std::move(symbol)); }
    /// The first one at that position, or null.
    SlotSymbol* getSymbol(int position);
    std::vector<SlotSymbol>& symbols() { return symbols_; }

    void hideSymbol(int position);
    void showHiddenSymbols();

private:
    std::vector<SlotSymbol> symbols_;
    std::vector<Ref<Clip>> hidden_;
};

} // namespace solvenna::engine
