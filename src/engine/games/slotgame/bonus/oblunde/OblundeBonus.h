// Dundelark's wheel, started by a button.
#pragma once

#include "engine/games/slotgame/bonus/dundelark/DundelarkBonus.h"

namespace solvenna::engine {

class OblundeBonus final : public DundelarkBonus {
public:
    explicit OblundeBonus(Clip& scene) : DundelarkBonus(scene, WheelPress::Button) {}
};

} // namespace solvenna::engine
