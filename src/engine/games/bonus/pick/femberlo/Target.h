// One of the chests of FemberloBonus.
#pragma once

#include "engine/games/blocks/PickTarget.h"

namespace solvenna::engine::femberlo {

class Target final : public PickTarget {
public:
    Target(Clip& clip, int number) : PickTarget(clip, number, statesWith("good"), "mcHitZone") {}

    /// Opens on a gem and the amount, or on the losing face for an amount below 0.
    void setCaption(double value, bool grey, bool bigWin);

private:
    void showGem(bool bigWin);
};

} // namespace solvenna::engine::femberlo
