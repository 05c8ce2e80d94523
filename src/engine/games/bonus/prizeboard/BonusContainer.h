// The board of a prize game. The server states coins and jackpots as money, and the board shows them in line bets.
#pragma once

#include "engine/games/blocks/PickBoard.h"
#include "engine/games/bonus/prizeboard/Target.h"

namespace solvenna::engine::prizeboard {

class BonusContainer final : public PickBoard {
public:
    BonusContainer(Clip& scene, double bet) : PickBoard(scene), bet_(bet) {}

private:
    double shownValue(const LevelItem& item) const override {
        return item.type == WIN_TYPE_COINS || item.type == WIN_TYPE_JACKPOT ? item.value / bet_ : item.value;
    }

    double bet_;
};

} // namespace solvenna::engine::prizeboard
