// Pobstrake plays Quillander's bonus with art of its own.
#pragma once

#include "engine/games/bonus/pickone/QuillanderBonus.h"

namespace solvenna::engine {

class PobstrakeBonus final : public PickOneBonus {
public:
    explicit PobstrakeBonus(Clip& scene) : PickOneBonus(scene, QUILLANDER_RULES) {}
};

} // namespace solvenna::engine
