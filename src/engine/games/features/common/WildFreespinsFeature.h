// For games whose free spins are granted by wilds: their number is the sum of the wilds' values on the outer reels.
#pragma once

#include "engine/basecore/CModule.h"

namespace solvenna::engine {

class WildFreespinsFeature final : public CModule {
public:
    int ProcessMessage(const Envelope& msg) override;

private:
    static void prepareFreeSpins();
};

} // namespace solvenna::engine
