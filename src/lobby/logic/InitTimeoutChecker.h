// Turns a start that does not complete in time into LOBBY_INIT_FAILED.
#pragma once

#include "lobby/Framework.h"
#include "platform/core/Time.h"

namespace solvenna::lobby {

class InitTimeoutChecker : public Module {
public:
    static constexpr Seconds initTimeout = 40s;

    void init() override;

private:
    void onMessage(const Envelope& msg);

    Connection timer_;
};

} // namespace solvenna::lobby
