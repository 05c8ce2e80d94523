// Brimvolt Grand's choice of free spins, which has a pause in the place of an outro.
#pragma once

#include "engine/games/slotgame/bonus/pickone/SpinTableBonus.h"

namespace solvenna::engine {

class BrimvoltGrandBonus final : public SpinTableBonus {
public:
    static constexpr Seconds DELAY_RUN_FS = 2s;

    explicit BrimvoltGrandBonus(Clip& scene) : SpinTableBonus(scene) {}

private:
    std::vector<std::string> bonusSounds() const override { return {"bonus_intro", "bonus_select", "bonus_click"}; }
    void onRevealed() override {
        host().RunInTime(
            this,
            [this] {
                stopMusic();
                runFreeRotation();
            },
            DELAY_RUN_FS);
    }
};

} // namespace solvenna::engine
