/*
 * Hands the element to readGame on construction and lets its errors through.
 */
#include "engine/slot/config/CSlotGameConfig.h"

#include "engine/slot/config/GameReader.h"

namespace solvenna::engine {

CSlotGameConfig::CSlotGameConfig(const Xml& game, const std::string& id) {
    game_ = readGame(game, id);
}

} // namespace solvenna::engine
