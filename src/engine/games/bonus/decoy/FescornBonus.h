// Fescorn's seven skulls: one pick, and the others show the runs of free spins that they might have held.
#pragma once

#include "engine/games/bonus/decoy/ItemDecoyGame.h"

namespace solvenna::engine {

class FescornBonus final : public ItemDecoyGame {
public:
    explicit FescornBonus(Clip& scene);

    std::string captionOf(int count) const override;
};

} // namespace solvenna::engine
