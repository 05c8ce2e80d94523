// Ruskabel's choice of five kinds of free spins and a mystery. The player starts the run with a button.
#pragma once

#include "engine/games/slotgame/bonus/pickone/MysteryPickBonus.h"

namespace solvenna::engine {

class RuskabelBonus final : public MysteryPickBonus {
public:
    static constexpr int MYSTERY_TARGET_ID = 5;

    explicit RuskabelBonus(Clip& scene)
        : MysteryPickBonus(scene, {.targetsAt = "select", .pickAt = "select", .dimsOthers = true}) {}

private:
    std::string_view clickSound() const override {
        return picked() == MYSTERY_TARGET_ID ? "bonus_click_mystery" : MysteryPickBonus::clickSound();
    }
    void revealPicked(ChoiceTarget& target) override;
    void onRevealed() override;
    DisplayObject* findControl(std::string_view name) const;
};

} // namespace solvenna::engine
