// Pobstrake plays Quillander's bonus with art of its own.
#pragma once

#include "engine/games/slotgame/bonus/quillander/QuillanderBonus.h"

namespace solvenna::engine {

class PobstrakeBonus final : public QuillanderBonus {
public:
    using QuillanderBonus::QuillanderBonus;
};

} // namespace solvenna::engine
