// Quimbrel's pick of the kind of free spins, over the reels that held its bonus symbols.
#pragma once

#include "engine/games/slotgame/bonus/selectitem/SelectItemGame.h"

namespace solvenna::engine {

inline constexpr SelectItemRules QUIMBREL_RULES{.silentWhilePicked = true, .delayRunFs = 4s, .grayKeepsLooping = true};

class QuimbrelBonus final : public SelectItemGame {
public:
    explicit QuimbrelBonus(Clip& scene) : SelectItemGame(scene, QUIMBREL_RULES) {}
};

} // namespace solvenna::engine
