// The pick chooses the kind of free spins, and the server says how many there are.
#pragma once

#include "engine/games/slotgame/bonus/pickone/PickOneBonus.h"

namespace solvenna::engine {

class QuillanderBonus : public PickOneBonus {
public:
    static constexpr int FIRST_BONUS_ID = 3;

    explicit QuillanderBonus(Clip& scene) : PickOneBonus(scene, {.resumesAtPick = true, .dimsOthers = true}) {}

private:
    std::vector<std::string> bonusSounds() const override {
        return {"bonus_intro", "bonus_select", "bonus_item_over", "bonus_click", "bonus_click_mystery"};
    }
    Award readAward(const Value& data) const override { return {FIRST_BONUS_ID + picked(), data["spins"].integer()}; }
    void onRevealed() override { runFreeRotation(); }
};

} // namespace solvenna::engine
