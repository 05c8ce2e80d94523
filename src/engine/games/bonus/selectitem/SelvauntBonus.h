// Selvaunt's pick of the kind of free spins, which also becomes the bonus id of the spins.
#pragma once

#include "engine/games/bonus/selectitem/SelectItemGame.h"

namespace solvenna::engine {

inline constexpr SelectItemRules SELVAUNT_RULES{.delayRunFs = 3s};

/// The loop starts with the intro sound, and the background sounds stop before the hand-over.
class SelvauntBonus final : public SelectItemGame {
public:
    explicit SelvauntBonus(Clip& scene) : SelectItemGame(scene, SELVAUNT_RULES) {}

private:
    void startSounds() override;
    void onVariant(int variant) override;
    void beforeHandOver() override { stopMusic(); }
};

} // namespace solvenna::engine
