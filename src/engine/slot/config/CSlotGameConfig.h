// A slot game's entry in the casino configuration.
#pragma once

#include "engine/core/config/CGameConfig.h"

namespace solvenna::engine {

class CSlotGameConfig : public CGameConfig {
public:
    static constexpr Type TYPE = Type::SlotGame;

    /// Reads a <game> element. Throws for one that the engine cannot play.
    explicit CSlotGameConfig(const Xml& game, const std::string& id = "");
};

} // namespace solvenna::engine
