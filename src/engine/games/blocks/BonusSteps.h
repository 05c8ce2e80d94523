// The requests of a feature that spins the reels by itself. Each spin is a numbered step of the pending bonus; inside
// free spins the steps continue the run's own numbers. Messages go out in the feature's name.
//
//     steps_.follow();                       // at each GOT_SPIN that belongs to the feature
//     steps_.spin([this](const Value& reply) { steps_.announce(reply); });
//     ...
//     steps_.resumeFreeSpins();              // when the feature ends inside free spins
//     steps_.process(msg);                   // first in the feature's ProcessMessage
#pragma once

#include "engine/games/blocks/RefusedStep.h"
#include "platform/core/Value.h"

#include <functional>

namespace solvenna::engine {

class CModule;

class BonusSteps {
public:
    static constexpr int FIRST_STEP = 1;

    explicit BonusSteps(CModule& feature) : feature_(feature) {}

    /// The number of the next request.
    int step() const { return step_; }

    /// Takes the last spin's bonus key. At the first step inside free spins it also pauses them and takes their number.
    void follow();
    /// Takes the key and the step of a bonus that was left unfinished.
    void restore();
    void reset();

    /// Starts the reels and sends the next step. When `onReply` runs, the reply's spin is the session's last one. A
    /// step refused for want of money is sent again, the reels still turning, once the lobby's alert has gone.
    void spin(std::function<void(const Value& reply)> onReply);
    void process(const Envelope& msg) { refused_.process(msg); }
    /// Hands the reply to the free spins, if they run, and then has every module, the feature too, hear of the spin.
    void announce(const Value& reply);

    /// Lets the free spins go on from the step after the feature's last, and resets. The next one may start at once.
    void resumeFreeSpins();

private:
    void send(int step, const std::function<void(const Value& reply)>& onReply);

    CModule& feature_;
    RefusedStep refused_;
    std::string bonusKey_;
    int step_ = FIRST_STEP;
};

} // namespace solvenna::engine
