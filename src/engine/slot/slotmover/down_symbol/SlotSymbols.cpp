/*
 * Finds the cells of a cascading reel by the row they carry, and hides single ones until all are
 * shown again.
 */
#include "engine/slot/slotmover/down_symbol/SlotSymbols.h"

#include <algorithm>

namespace solvenna::engine {

void SlotSymbol::show(int symbol) const {
    mc->setVisible(true);
    if (mc->currentFrame() != symbol)
        mc->gotoAndStop(symbol);
}

SlotSymbol* SlotSymbols::getSymbol(int position) {
    const auto found = std::ranges::find(symbols_, position, &SlotSymbol::position);
    return found == symbols_.end() ? nullptr : &*found;
}

// The clip itself is remembered, so it can be shown again even after its row has changed.
void SlotSymbols::hideSymbol(int position) {
    if (const SlotSymbol* symbol = getSymbol(position))
        hidden_.emplace_back(symbol->mc)->setVisible(false);
}

void SlotSymbols::showHiddenSymbols() {
    for (const Ref<Clip>& cell : std::exchange(hidden_, {}))
        cell->setVisible(true);
}

} // namespace solvenna::engine
