// The layer on which added free spins fly from their cells to the counter.
#pragma once

#include "engine/basecore/CModule.h"

namespace solvenna::engine {

class CFreeRotationCollectMoveAnimation final : public CModule {
public:
    /// Whether the running game has the art for flights.
    static bool isActivated();

    void init() override;

    /// The counter rises by `addCount` when the flight lands. Both points are in this layer's space.
    void addAnimation(Point addPoint, Point targetPoint, int addCount = 1);

private:
    void onMoveComplete(DisplayObject& flight, int addCount);
};

} // namespace solvenna::engine
