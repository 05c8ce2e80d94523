// Starts the bonus that is due, as free spins or as a bonus game, and tells the lobby which.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/messages/SlotControllerMessages.h"

namespace solvenna::engine {

class CVideoSlot;
struct BonusGameVO;

class CSlotController final : public CSlotBaseController, public SlotControllerMessages {
public:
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
