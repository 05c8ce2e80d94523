/*
 * Keeps a refused step until FROM_CLIENT_UNLOCK_SPACE arrives, and empties the slot before
 * sending, so that another refusal can fill it again.
 */
#include "engine/games/blocks/RefusedStep.h"

#include "engine/shared/MessagesVO.h"

#include <utility>

namespace solvenna::engine {

Callback RefusedStep::askAgainLater(Callback askAgain) {
    return [this, askAgain = std::move(askAgain)] { askAgain_ = askAgain; };
}

void RefusedStep::process(const Envelope& msg) {
    if (msg.is(MessagesVO::FROM_CLIENT_UNLOCK_SPACE) && askAgain_)
        std::exchange(askAgain_, {})();
}

} // namespace solvenna::engine
