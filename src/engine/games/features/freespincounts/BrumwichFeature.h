// For a game whose every run of free spins, but the lobby's gifts, has the same length.
#pragma once

#include "engine/basecore/CModule.h"

namespace solvenna::engine {

class BrumwichFeature final : public CModule {
public:
    static constexpr int COUNT_FREESPINS = 10;

    int ProcessMessage(const Envelope& msg) override;
};

} // namespace solvenna::engine
