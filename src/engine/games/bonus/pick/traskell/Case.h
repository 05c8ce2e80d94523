// One of the six cases of TraskellBonus. It has no losing face.
#pragma once

#include "engine/games/blocks/PickTarget.h"

namespace solvenna::engine::traskell {

class Case final : public PickTarget {
public:
    Case(Clip& clip, int id);

    void setCaption(double value, bool grey);
};

} // namespace solvenna::engine::traskell
