// Nauvrel's five helmets: one pick, and the others show the runs of free spins that they might have held. The free
// spins run under Nauvrel's variant 4.
#pragma once

#include "engine/games/bonus/decoy/ItemDecoyGame.h"

namespace solvenna::engine {

class NauvrelBonus3 final : public ItemDecoyGame {
public:
    explicit NauvrelBonus3(Clip& scene);

    /// The count followed by the game's text "free_spins", or by " FREE SPINS" without one.
    std::string captionOf(int count) const override;
};

} // namespace solvenna::engine
