// Where the pieces of a win go. A piece waits in its bottom layer, and is lifted to its top layer while its line shows.
#pragma once

#include "platform/core/Object.h"

namespace solvenna {
class Container;
}

namespace solvenna::engine {

class IWinLinesLayout : public Object {
public:
    /// For the frames around winning cells.
    virtual Container& GetHilightLayer() const = 0;

    // For the three kinds of piece that <anis> knows. A symbol's own clip is a "base" piece.
    virtual Container& GetHilightTopLayer() const = 0;
    virtual Container& GetHilightBottomLayer() const = 0;
    virtual Container& GetExtTopLayer() const = 0;
    virtual Container& GetExtBottomLayer() const = 0;
    virtual Container& GetBaseTopLayer() const = 0;
    virtual Container& GetBaseBottomLayer() const = 0;

    /// The space in which every piece is placed.
    virtual Container& GetCoordSysLayer() const = 0;
    virtual void Remove() = 0;
};

} // namespace solvenna::engine
