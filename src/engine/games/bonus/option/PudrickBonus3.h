// Pudrick's curtain wheel: the server chooses one of six runs of free spins at once, the curtain opens on a spin
// button, and the scene's own animation turns a wheel whose disc the game has set so that a sector of the won run
// comes to rest under the pointer. The curtain closes on the caption and the free spins begin.
#pragma once

#include "engine/games/bonus/option/ServerChosenOption.h"

namespace solvenna::engine {

class PudrickBonus3 final : public ServerChosenOption {
public:
    explicit PudrickBonus3(Clip& scene);

    /// How far the disc is turned for the sector, before the scene's animation turns the wheel.
    static double discTurnOf(int sector);

private:
    void setUp() override;

    void openCurtain();
    void showAllBut(const DisplayObject& kept, bool shown);
    void offerSpin();
    void spin();
    void turnWheel();
    void setDisc();
    void onStopped();
    void closeCurtain();
    void handOver();

    Clip& curtain() const;
    DisplayObject& spinButton() const;

    Connection spinClick_;
};

} // namespace solvenna::engine
