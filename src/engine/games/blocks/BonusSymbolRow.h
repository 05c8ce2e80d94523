// Both of Skedwyn's bonus scenes grow out of the symbol that won them, and have a copy of it for each row.
#pragma once

namespace solvenna {
class Container;
}

namespace solvenna::engine::skedwyn {

/// Plays "mcSymbol0", "mcSymbol1" and so on, showing only that of the topmost row in which the last reel has the
/// symbol.
void showBonusSymbolRow(Container& scene, int symbolId);

} // namespace solvenna::engine::skedwyn
