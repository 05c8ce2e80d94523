/*
 * Looks up the configured bonus for the id that the server interface holds, or makes a fixed
 * free-spins entry without any lookup.
 */
#include "engine/slot/utils/Generator.h"

#include "engine/core/CCasinoShared.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/vo/GameVO.h"

namespace solvenna::engine {

const BonusGameVO* Generator::generateBonusGame() {
    const auto* server = shared().ServerInterface.as<CSlotGameServerInterface>();
    // Without a server of this type or without an id, nothing is searched.
    return server && !server->GetBonusId().empty() ? shared().Game->findBonusGame(server->GetBonusId()) : nullptr;
}

BonusGameVO Generator::generateFreeSpinsFromLobby() {
    return {.Id = "0", .Type = std::string(BonusGameTypes::FREESPIN)};
}

} // namespace solvenna::engine
