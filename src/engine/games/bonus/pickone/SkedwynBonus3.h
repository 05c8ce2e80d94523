// Skedwyn's choice of free spins. It grows out of the bonus symbol on the last reel, and leaves the start of the run
// to the game's pop-up.
#pragma once

#include "engine/games/bonus/pickone/PickOneBonus.h"

namespace solvenna::engine {

class SkedwynBonus3 final : public PickOneBonus {
public:
    static constexpr int BONUS_SYMBOL_ID = 3;
    static constexpr int FIRST_BONUS_ID = 6;

    explicit SkedwynBonus3(Clip& scene) : PickOneBonus(scene, RULES) {}

private:
    static constexpr std::string_view SOUNDS[] = {"bonus_intro", "bonus_select", "bonus_item_over", "bonus_click",
                                                  "bonus_preintro"};
    static constexpr PickOneRules RULES{.hitArea = "mcHitarea",
                                        .pickAt = "select",
                                        .introSound = "bonus_preintro",
                                        .firstBonusId = FIRST_BONUS_ID,
                                        .sounds = SOUNDS};

    void onInit() override;
    void onRevealed() override;
    void handOver();
};

} // namespace solvenna::engine
