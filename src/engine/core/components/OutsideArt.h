// Art that an owner puts into a container that is not its own, such as one of the slot's layers, and that leaves it
// when the owner ends:
//
//     shade_ = make<OutsideArt>(this, reelsView, shape);
//
// An owner that has ended puts none. The owner keeps the handle; dropping it leaves the art where it is.
#pragma once

#include "platform/core/Connection.h"

namespace solvenna {
class Container;
class DisplayObject;
} // namespace solvenna

namespace solvenna::engine {

class OutsideArt final : public Registration {
public:
    OutsideArt(Owner owner, Container& layer, DisplayObject& art);

private:
    void onCancel() override;

    Weak<DisplayObject> art_;
};

} // namespace solvenna::engine
