// The usual wheel: "mcWheel" with its sectors, and beside it "mcWinSectors", which lights the winner.
#pragma once

#include "engine/games/blocks/SectorWheel.h"

namespace solvenna::engine {

class WheelController final : public SingleWheel {
public:
    explicit WheelController(Container& owner);

    /// It rests somewhere in the first third of the sector.
    void startRotation(int stopSector, Callback onComplete, bool clockwise = true) override;

private:
    void highlight(int position);

    Ref<Clip> highlight_;
};

} // namespace solvenna::engine
