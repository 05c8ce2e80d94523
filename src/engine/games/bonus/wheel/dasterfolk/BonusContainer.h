// Two wheels that turn against each other: the small one for the number of spins and the big one for their variant.
#pragma once

#include "engine/games/blocks/BaseContainer.h"
#include "engine/games/blocks/SectorWheel.h"

namespace solvenna::engine::dasterfolk {

class WheelController final : public SectorWheel {
public:
    explicit WheelController(Container& wheel);

    /// `randValue`, from 0 to 1, says where in the sector's middle third it rests.
    void startRotation(int stopSector, Callback onComplete, double randValue, bool clockwise = true);
};

class BonusContainer final : public BaseContainer {
public:
    using BaseContainer::BaseContainer;

    void init() override;
    void gotResponse(const Value& reply) override;

private:
    void onPress();
    void onFirstTurn();
    void onWheelStopped();
    void showWin();

    Ref<Clip> part_;
    Ref<Clip> wheels_;
    Ref<WheelController> smallWheel_;
    Ref<WheelController> bigWheel_;
    Connection click_;
    Connection startSignal_;
};

} // namespace solvenna::engine::dasterfolk
