// Wendrophe's choice of free spins. The third target shows what it held in the middle of its reveal.
#pragma once

#include "engine/games/slotgame/bonus/pickone/MysteryPickBonus.h"

namespace solvenna::engine {

class WendropheBonus final : public MysteryPickBonus {
public:
    static constexpr int MYSTERY_ID = 2;

    explicit WendropheBonus(Clip& scene)
        : MysteryPickBonus(scene, {.resumesAtPick = true, .musicFollowsIntroSound = true}) {}

private:
    void revealPicked(ChoiceTarget& target) override;
    void revealOther(ChoiceTarget& target) override;
    void onRevealed() override;
    void showMystery(Clip& target);
};

} // namespace solvenna::engine
