// Reads the children of a <game> element into its record. Elements that it does not know are passed over.
#pragma once

#include "engine/slot/vo/GameVO.h"
#include "platform/core/Xml.h"

namespace solvenna::engine {

/// Throws for a bonus of a type that the engine cannot play.
Ref<GameVO> readGame(const Xml& game, const std::string& id);

} // namespace solvenna::engine
