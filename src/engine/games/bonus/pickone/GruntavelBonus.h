// Gruntavel's choice of free spins, with an outro for each of the three.
#pragma once

#include "engine/games/bonus/pickone/PickOneBonus.h"

namespace solvenna::engine {

class GruntavelBonus final : public PickOneBonus {
public:
    explicit GruntavelBonus(Clip& scene);

private:
    std::vector<std::string> bonusSounds() const override {
        return {"bonus_intro", "bonus_select", "bonus_click", "bonus_outro1", "bonus_outro2", "bonus_outro3"};
    }
    ChoiceTarget& makeTarget(Clip& clip, int index) override;
    void onRevealed() override;
};

} // namespace solvenna::engine
