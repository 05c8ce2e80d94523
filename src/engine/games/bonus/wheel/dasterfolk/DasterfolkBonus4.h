// Free spins by a double wheel.
#pragma once

#include "engine/games/bonus/wheel/FreeSpinWheelGame.h"

namespace solvenna::engine {

class DasterfolkBonus4 final : public FreeSpinWheelGame {
public:
    explicit DasterfolkBonus4(Clip& scene);

private:
    std::vector<std::string> bonusSounds() const override;
    Ref<BaseContainer> makePart() override;
    void proceed() override;
};

} // namespace solvenna::engine
