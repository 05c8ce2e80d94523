// A wheel whose every sector shows a number of spins and the reels that will be wild in them.
#pragma once

#include "engine/games/bonus/wheel/FreeSpinWheelGame.h"
#include "engine/games/bonus/wheel/WheelsPartContainer.h"

namespace solvenna::engine {

class MirrowellBonus final : public FreeSpinWheelGame {
public:
    explicit MirrowellBonus(Clip& scene);

private:
    Ref<BaseContainer> makePart() override;
    void proceed() override;
    void playOutro();
};

namespace mirrowell {

/// "mcSectors" turns inside "mcWheel", whose second frame shows the win.
class WheelController final : public SingleWheel {
public:
    explicit WheelController(Container& owner);

    /// It rests one whole sector further in the direction of the turn.
    void startRotation(int stopSector, Callback onComplete, bool clockwise = true) override;

private:
    Ref<Clip> face_;
};

/// All of it lies in "mcContainer", which is also what the player presses.
class WheelsPartContainer final : public engine::WheelsPartContainer {
public:
    explicit WheelsPartContainer(Clip& scene) : engine::WheelsPartContainer(scene) {}

    void init() override;
};

} // namespace mirrowell
} // namespace solvenna::engine
