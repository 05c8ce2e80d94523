// The usual wheel, started by a button.
#pragma once

#include "engine/games/bonus/wheel/FreeSpinWheelGame.h"

namespace solvenna::engine {

class OblundeBonus final : public FreeSpinWheelGame {
public:
    explicit OblundeBonus(Clip& scene) : FreeSpinWheelGame(scene, {.press = WheelPress::Button}) {}
};

} // namespace solvenna::engine
