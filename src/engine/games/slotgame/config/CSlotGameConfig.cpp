/*
 * Builds the configuration by handing the game's XML and id to readGame and keeping the result.
 */
#include "engine/games/slotgame/config/CSlotGameConfig.h"

#include "engine/games/slotgame/config/GameReader.h"

namespace solvenna::engine {

CSlotGameConfig::CSlotGameConfig(const Xml& game, const std::string& id) {
    game_ = readGame(game, id);
}

} // namespace solvenna::engine
