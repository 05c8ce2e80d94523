// A pick-one game in which the server names the kind of free spins as well, since one target keeps that a mystery.
#pragma once

#include "engine/games/slotgame/bonus/pickone/PickOneBonus.h"

#include <span>

namespace solvenna::engine {

class MysteryPickBonus : public PickOneBonus {
protected:
    /// The bonus id is the reply's position plus this.
    static constexpr int BONUS_ID_OFFSET = 2;

    using PickOneBonus::PickOneBonus;

    std::vector<std::string> bonusSounds() const override {
        return {"bonus_intro", "bonus_select", "bonus_item_over", "bonus_click", "bonus_click_mystery"};
    }
    Award readAward(const Value& data) const override {
        return {toInt(data["spinsPosition"].number() + BONUS_ID_OFFSET), data["spins"].integer()};
    }

    /// Stops the child on the frame that stands for the value. Null, with nothing changed, without the child or frame.
    static Clip* showFrameOf(Clip& holder, std::string_view name, std::span<const int> valuesByFrame, int value);
};

} // namespace solvenna::engine
