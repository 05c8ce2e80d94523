// Polls the progressive jackpot and passes it on to the running game.
#pragma once

#include "lobby/Framework.h"
#include "platform/core/Time.h"

namespace solvenna {
class Value;
}

namespace solvenna::lobby {

class JackpotModule : public Module {
public:
    static constexpr Seconds TIMEOUT = 10s;

    void init() override;

    /// 0 until the first reply.
    double jackpot() const { return jackpot_; }

private:
    void onMessage(const Envelope& msg);
    void poll();
    void take(const Value& result);
    void forward() const;

    double jackpot_ = 0;
    bool waiting_ = false;
};

} // namespace solvenna::lobby
