/*
 * Changes held_ before each message goes out, so a second hold, or a release without a hold, sends
 * nothing.
 */
#include "engine/games/blocks/RunPause.h"

#include "engine/basecore/CModule.h"
#include "engine/core/CCasinoShared.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"

#include <utility>

namespace solvenna::engine {

void RunPause::hold() {
    // Outside free spins held_ stays false, and a later release stays silent.
    if (shared().IsFreeRotating && !std::exchange(held_, true))
        feature_.SendMessageExclude(CExtraFreeRotationMessages::PAUSE);
}

void RunPause::release() {
    if (std::exchange(held_, false))
        feature_.SendMessageExclude(CExtraFreeRotationMessages::UNPAUSE);
}

} // namespace solvenna::engine
