// Takes over when the reels have stopped: starts the display of the wins that the server reported, tells the lobby the
// new totals, coupons and badges, and ends the spin.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "platform/core/Connection.h"

namespace solvenna::engine {

class CSlots;

class CSlotWinController final : public CSlotBaseController {
public:
    /// Starts the second set of wins, which follows an expanding symbol.
    static constexpr Message<> CREATE_NEW_WIN_LINES{"CREATE_NEW_WIN_LINES"};

    /// The running game's flag that the second set is due or being started. A new default display clears it.
    static bool& isAnimRemove();

    CSlotWinController(CSlots& reelsView, Container& extraAniLayer);

    int ProcessMessage(const Envelope& msg) override;

private:
    void lastReelStoped(bool endOfSpin);
    void announceBigWin();
    bool presentResult();
    bool awaitsGoSignal() const;
    void awaitGoSignal();
    bool createWinAnimation(const ReelCells& cells);
    void show(const Ref<CModule>& display);
    void CreatePseudoLines();
    void updateMultipleFuture();
    void reportToLobby();

    Weak<CSlots> reelsView_;
    Weak<Container> extraAniLayer_;
    Weak<CModule> winDisplay_;
    Connection expandingPassStart_;
    Connection goSignal_;
    int multiplier_ = 1;
};

} // namespace solvenna::engine
