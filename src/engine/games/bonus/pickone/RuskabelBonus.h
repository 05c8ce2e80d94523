// Ruskabel's choice of five kinds of free spins and a mystery. The player starts the run with a button.
#pragma once

#include "engine/games/bonus/pickone/PickOneBonus.h"

namespace solvenna::engine {

class RuskabelBonus final : public PickOneBonus {
public:
    static constexpr int MYSTERY_TARGET_ID = 5;

    explicit RuskabelBonus(Clip& scene)
        : PickOneBonus(scene, {.targetsAt = "select",
                               .pickAt = "select",
                               .dimsOthers = true,
                               .awardFrom = AwardFrom::Reply,
                               .sounds = PICK_ONE_SOUNDS}) {}

private:
    std::string_view clickSound() const override {
        return picked() == MYSTERY_TARGET_ID ? "bonus_click_mystery" : PickOneBonus::clickSound();
    }
    void revealPicked(ChoiceTarget& target) override;
    void onRevealed() override;
    DisplayObject* findControl(std::string_view name) const;
};

} // namespace solvenna::engine
