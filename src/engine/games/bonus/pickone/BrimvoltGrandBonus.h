// Brimvolt Grand's choice of free spins, which has a pause in the place of an outro.
#pragma once

#include "engine/Tweens.h"
#include "engine/games/bonus/pickone/PickOneBonus.h"

namespace solvenna::engine {

class BrimvoltGrandBonus final : public PickOneBonus {
public:
    static constexpr Seconds DELAY_RUN_FS = 2s;

    explicit BrimvoltGrandBonus(Clip& scene) : PickOneBonus(scene, SPIN_TABLE_RULES) {}

private:
    std::vector<std::string> bonusSounds() const override { return {"bonus_intro", "bonus_select", "bonus_click"}; }
    void onRevealed() override {
        delayedCall(this, DELAY_RUN_FS, [this] {
            stopMusic();
            runFreeRotation();
        });
    }
};

} // namespace solvenna::engine
