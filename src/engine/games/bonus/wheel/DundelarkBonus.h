// Dundelark's wheels: the usual one, pressed anywhere, and a second one with a button.
#pragma once

#include "engine/games/bonus/wheel/FreeSpinWheelGame.h"

namespace solvenna::engine {

class DundelarkBonus final : public FreeSpinWheelGame {
public:
    explicit DundelarkBonus(Clip& scene) : FreeSpinWheelGame(scene) {}
};

class DundelarkBonus2 final : public FreeSpinWheelGame {
public:
    explicit DundelarkBonus2(Clip& scene) : FreeSpinWheelGame(scene, {.press = WheelPress::Button}) {}
};

} // namespace solvenna::engine
