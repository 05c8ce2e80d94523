// What the default win display asks of the meter that collects days and free spins from winning cells.
#pragma once

#include "engine/basecore/GameState.h"

#include <string>

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

class CWinLineStats;
struct CWinAniDef;

class IDaysMeter {
public:
    virtual ~IDaysMeter() = default;

    /// The running game's meter, if it has one. The meter enters itself, and leaves when it is disposed of.
    static Weak<IDaysMeter>& instance() { return gameState<Weak<IDaysMeter>>(); }

    /// Chooses the cell that is to show a day or a spin. The wins are still in the server's order.
    virtual void generateReplaceSymbolsPos(const CWinLineStats& stats) = 0;
    /// The animation for that cell: the meter's own, or `def.Id`.
    virtual std::string getSymbolId(const CWinAniDef& def, int row, int reel) = 0;
    /// Makes a new win clip show the symbol that it covers.
    virtual void UpdateSymbol(Clip& animation, int symbol) = 0;
};

} // namespace solvenna::engine
