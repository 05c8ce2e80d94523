// Selvaunt's pick of the kind of free spins, which also becomes the bonus id of the spins.
#pragma once

#include "engine/games/slotgame/bonus/selectitem/SelectItemGame.h"

namespace solvenna::engine {

inline constexpr SelectItemRules SELVAUNT_RULES{
    .loopWithIntro = true, .setsBonusId = true, .delayRunFs = 3s, .silentAtHandOver = true};

class SelvauntBonus final : public SelectItemGame {
public:
    explicit SelvauntBonus(Clip& scene) : SelectItemGame(scene, SELVAUNT_RULES) {}
};

} // namespace solvenna::engine
