// The base of the slot's controllers: a module with the running game's services at hand.
#pragma once

#include "engine/basecore/CModule.h"

namespace solvenna::engine {

class CCasinoShared;
class CCasinoSounds;
class CSlotGameServerInterface;
class GameVO;
struct GameParams;

class CSlotBaseController : public CModule {
public:
    explicit CSlotBaseController(CCasinoShared& casinoShared);

    CCasinoShared& casinoShared() const { return *casinoShared_; }
    CSlotGameServerInterface& serverInterface() const;
    GameVO& game() const;
    const GameParams& params() const;
    CCasinoSounds& sounds() const;

private:
    Weak<CCasinoShared> casinoShared_;
};

} // namespace solvenna::engine
