// The first module of every game. It keeps the mixer in step with the options, and takes the lobby's messages about
// sound, the session and the start of play.
#pragma once

#include "engine/basecore/CModule.h"

namespace solvenna::engine {

class CGlobalModule final : public CModule {
public:
    void init() override;
    int ProcessMessage(const Envelope& msg) override;
};

} // namespace solvenna::engine
