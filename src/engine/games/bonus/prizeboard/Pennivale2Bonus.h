// A prize board of apples, each of one of two sorts.
#pragma once

#include "engine/games/bonus/prizeboard/PrizeBoardGame.h"

namespace solvenna::engine {

class Pennivale2Bonus final : public PrizeBoardGame {
public:
    explicit Pennivale2Bonus(Clip& scene) : PrizeBoardGame(scene, "Pennivale2Bonus") {}

private:
    Ref<BoardTarget> makeTarget(Clip& clip, int index) override;
    std::string betText(double bet) const override;
};

} // namespace solvenna::engine
