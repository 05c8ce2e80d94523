/*
 * Looks the running game up in shared state on each call and keeps nothing, so shared().Game must
 * be set before game() or params() is used.
 */
#include "engine/slot/controller/CSlotBaseController.h"

#include "engine/core/CCasinoShared.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/vo/GameVO.h"

namespace solvenna::engine {

CSlotGameServerInterface& CSlotBaseController::serverInterface() {
    return slotServer();
}

GameVO& CSlotBaseController::game() {
    return *shared().Game;
}

const GameParams& CSlotBaseController::params() {
    return game().Params;
}

} // namespace solvenna::engine
