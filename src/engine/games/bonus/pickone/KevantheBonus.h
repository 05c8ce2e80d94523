// Kevanthe plays Quillander's bonus with art of its own.
#pragma once

#include "engine/games/bonus/pickone/QuillanderBonus.h"

namespace solvenna::engine {

class KevantheBonus final : public PickOneBonus {
public:
    explicit KevantheBonus(Clip& scene) : PickOneBonus(scene, QUILLANDER_RULES) {}
};

} // namespace solvenna::engine
