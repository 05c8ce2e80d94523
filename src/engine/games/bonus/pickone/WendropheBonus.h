// Wendrophe's choice of free spins. The third target shows what it held in the middle of its reveal.
#pragma once

#include "engine/games/bonus/pickone/PickOneBonus.h"

namespace solvenna::engine {

class WendropheBonus final : public PickOneBonus {
public:
    static constexpr int MYSTERY_ID = 2;

    explicit WendropheBonus(Clip& scene)
        : PickOneBonus(scene, {.resumesAtPick = true,
                               .musicFollowsIntroSound = true,
                               .awardFrom = AwardFrom::Reply,
                               .sounds = PICK_ONE_SOUNDS}) {}

private:
    void revealPicked(ChoiceTarget& target) override;
    void revealOther(ChoiceTarget& target) override;
    void onRevealed() override;
    void showMystery(Clip& target);
};

} // namespace solvenna::engine
