// A wheel whose number of spins also names their variant. It fades away before they begin.
#pragma once

#include "engine/games/slotgame/bonus/wheel/FreeSpinWheelGame.h"
#include "engine/games/slotgame/bonus/wheel/WheelsPartContainer.h"

namespace solvenna::engine {

class DundelarkBonus : public FreeSpinWheelGame {
public:
    explicit DundelarkBonus(Clip& scene, WheelPress press = WheelPress::Anywhere)
        : FreeSpinWheelGame(scene), press_(press) {}

    /// -1 for a number that no variant has.
    static int bonusIdOf(int spins);

private:
    Ref<BaseContainer> makePart() override;
    void proceed() override;

    WheelPress press_;
};

class DundelarkBonus2 final : public DundelarkBonus {
public:
    explicit DundelarkBonus2(Clip& scene) : DundelarkBonus(scene, WheelPress::Button) {}
};

} // namespace solvenna::engine
