// The moving part of the scenery. It is hidden while the device does not keep up.
#pragma once

#include "engine/basecore/CModule.h"

namespace solvenna::engine {

class CAnimatedBackground final : public CModule {
public:
    static constexpr std::string_view ANIMATED_BG_CLASS_NAME = "AnimatedBackground";

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
};

} // namespace solvenna::engine
