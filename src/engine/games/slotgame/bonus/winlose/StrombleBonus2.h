// Stromble's eggs, which hatch as wins or losses, and Imbrosh's letters: two rows of one game.
#pragma once

#include "engine/games/slotgame/bonus/winlose/WinLosePickGame.h"

namespace solvenna::engine {

class StrombleBonus2 final : public WinLosePickGame {
public:
    explicit StrombleBonus2(Clip& scene);
};

class ImbroshBonus2 final : public WinLosePickGame {
public:
    explicit ImbroshBonus2(Clip& scene);
};

} // namespace solvenna::engine
