// Kevanthe plays Quillander's bonus with art of its own.
#pragma once

#include "engine/games/slotgame/bonus/quillander/QuillanderBonus.h"

namespace solvenna::engine {

class KevantheBonus final : public QuillanderBonus {
public:
    using QuillanderBonus::QuillanderBonus;
};

} // namespace solvenna::engine
