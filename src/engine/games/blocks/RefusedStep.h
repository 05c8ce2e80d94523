// A bonus step that the server refused for want of money, asked for again once the lobby's alert has gone, as the bonus
// host asks for its own: the server took nothing of it, and the feature still waits for its answer.
//
//     sendBonusRequest(key, step, options, this, onReply, refused_.askAgainLater([this, step] { send(step); }));
//     ...
//     refused_.process(msg);                 // first in the feature's ProcessMessage
//     if (refused_.isWaiting()) return;      // first in every other path that sends the step
#pragma once

#include "platform/core/Time.h"

namespace solvenna {
class Envelope;
}

namespace solvenna::engine {

class RefusedStep {
public:
    /// The refusal handler of a step that `askAgain` sends once more.
    Callback askAgainLater(Callback askAgain);
    /// Sends the refused step again when the lobby gives play back.
    void process(const Envelope& msg);
    /// A refused step waits for the alert to go: nothing else sends it meanwhile, or it would go out twice.
    bool isWaiting() const { return static_cast<bool>(askAgain_); }

private:
    Callback askAgain_;
};

} // namespace solvenna::engine
