// The base of the slot's controllers: a module with the running game's session and configuration at hand.
#pragma once

#include "engine/basecore/CModule.h"

namespace solvenna::engine {

class CSlotGameServerInterface;
class GameVO;
struct GameParams;

class CSlotBaseController : public CModule {
protected:
    static CSlotGameServerInterface& serverInterface();
    static GameVO& game();
    static const GameParams& params();
};

} // namespace solvenna::engine
