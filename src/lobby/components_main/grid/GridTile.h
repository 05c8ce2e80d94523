// The base of the grid's game and promotion tiles.
#pragma once

#include "entityengine/BaseDisplayObject.h"
#include "lobby/Framework.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

class GridTile : public BaseDisplayObject {
public:
    /// Whether it is two rows high.
    virtual bool isBig() const { return true; }
    /// The clip that the slider stops when it moves; null until it is loaded.
    Clip* animation() const { return animation_.get(); }

protected:
    Ref<Clip> animation_;
};

} // namespace solvenna::lobby
