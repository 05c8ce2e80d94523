// Quimbrel's pick of the kind of free spins, over the reels that held its bonus symbols.
#pragma once

#include "engine/games/bonus/selectitem/SelectItemGame.h"

namespace solvenna::engine {

inline constexpr SelectItemRules QUIMBREL_RULES{.delayRunFs = 4s};

/// The items that were not chosen go on looping as they turn grey, and the background sounds stop at the click until
/// the reply's outro.
class QuimbrelBonus final : public SelectItemGame {
public:
    explicit QuimbrelBonus(Clip& scene) : SelectItemGame(scene, QUIMBREL_RULES) {}

private:
    void grayOut(selectitem::Item& item) override { item.makeGray(true); }
    void onPicked() override { stopMusic(); }
};

} // namespace solvenna::engine
