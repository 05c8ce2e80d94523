// One sector of the wheel: bankrupt, the jackpot, or a prize in the colours of its type.
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna::lobby::wheel {

class WheelSector {
public:
    WheelSector(Clip& clip, int type, double value) : clip_(clip) { setData(type, value); }

    void setData(int type, double value) const;

private:
    Ref<Clip> clip_;
};

} // namespace solvenna::lobby::wheel
