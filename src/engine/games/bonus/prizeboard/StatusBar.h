// The coins won, the picks left and the multiplier of a prize board.
#pragma once

#include "engine/games/blocks/StatusFigure.h"

namespace solvenna::engine::prizeboard {

class StatusBar final : public Object {
public:
    explicit StatusBar(Container& bar);

    void initValues(int picks = 5, int multiplier = 1, double win = 0);
    /// With `ani`, the figure's boom plays. This one rounds the coins, which `initValues` does not.
    void setWin(double val, bool ani = true);
    void setMultiplier(int val, bool ani = true);
    void setPicks(int val, bool ani = true);

private:
    StatusFigure win_;
    StatusFigure picks_;
    StatusFigure multiplier_;
};

} // namespace solvenna::engine::prizeboard
