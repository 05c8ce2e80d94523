// Starts the game's idle loop, once, when the configured idle time has passed.
#pragma once

#include "engine/basecore/Updatable.h"

namespace solvenna::engine {

class CIdleSoundStarter final : public Updatable {
public:
    /// True stops the sound and holds the count at 0; false lets it run again.
    static constexpr Message<bool> FREEZE{"FREEZE"};

    CIdleSoundStarter();

    void Update() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    double maxSeconds_;
    double seconds_ = 0;
    bool waiting_ = true;
    bool frozen_ = false;
};

} // namespace solvenna::engine
