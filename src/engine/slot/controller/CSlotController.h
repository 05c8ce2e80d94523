// Starts the bonus that is due, as free spins or as a bonus game, and tells the lobby which.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"

namespace solvenna::engine {

class CVideoSlot;
struct BonusGameVO;

class CSlotController final : public CSlotBaseController {
public:
    /// The slot has been built and the player is logged in.
    static constexpr Message<> ON_LOGGED{"ON_LOGGED"};
    static constexpr Message<> START_FREE_SPINS_FROM_LOBBY{"START_FREE_SPINS_FROM_LOBBY"};
    /// Starts the bonus that the server reported, unless one runs already.
    static constexpr Message<> START_BONUS{"START_BONUS"};
    /// A module that answers holds either start back. It must be asked for again later.
    static constexpr Message<> PAUSE_BONUS{"PAUSE_BONUS"};
    /// The bonus host has gone.
    static constexpr Message<> END_BONUS{"END_BONUS"};

    explicit CSlotController(CVideoSlot& creator);

    int ProcessMessage(const Envelope& msg) override;

private:
    void onLogged();
    void startLobbyFreeSpins();
    void startPendingBonus();
    void start(const BonusGameVO& bonus);

    Weak<CVideoSlot> creator_;
};

} // namespace solvenna::engine
