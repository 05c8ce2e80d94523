// What the game grid needs of the slider that pages its tiles.
#pragma once

#include "platform/core/Object.h"

#include <vector>

namespace solvenna {
class DisplayObject;
}

namespace solvenna::lobby {

class ISlider {
public:
    virtual ~ISlider() = default;

    /// With `now` it moves at once and without sound.
    virtual void setPage(int page, bool now) = 0;
    /// Every two-row tile must come before every one-row tile.
    virtual void addElements(std::vector<Ref<DisplayObject>> elements) = 0;
    virtual void remove() = 0;

    virtual int elementsColumn() const = 0;
    virtual int elementsRow() const = 0;
};

} // namespace solvenna::lobby
