// Solvenna's own row-climbing games: the first reads the level reply, the second the items reply.
#pragma once

#include "engine/games/slotgame/bonus/rowclimb/RowClimbGame.h"

namespace solvenna::engine {

class SolvennaSlotBonus final : public RowClimbGame {
public:
    explicit SolvennaSlotBonus(Clip& scene);
};

class SolvennaSlotBonus2 final : public RowClimbGame {
public:
    explicit SolvennaSlotBonus2(Clip& scene);
};

} // namespace solvenna::engine
