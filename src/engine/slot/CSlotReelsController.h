// Spins the reels and stops them, one after another, on the server's symbols. It is the one way from the other modules
// to the reel movers, and takes the messages that edit symbols on the reels.
//
// Reels and rows count from 0, rows from the top. A cell index is reel * rows + row.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/view/IReelsViewHolder.h"
#include "platform/core/Connection.h"

namespace solvenna::engine {

class CSlots;
class SlotFires;
struct CReelMotion;

class CSlotReelsController final : public CSlotBaseController, public SlotReelsMessages, public IReelsViewHolder {
public:
    explicit CSlotReelsController(CSlots& view);
    ~CSlotReelsController() override;

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

    CSlots& GetView() const override { return *view_; }

private:
    // Each says whether the message was one of its own.
    bool handleSpin(const Envelope& msg);
    bool handleMoverReport(const Envelope& msg);
    bool handleMode(const Envelope& msg);
    bool handleQuery(const Envelope& msg);
    bool handleSymbolEdit(const Envelope& msg);
    bool handleViewCommand(const Envelope& msg);
    bool relayToMovers(const Envelope& msg);

    static std::optional<std::vector<int>> knownReels(const std::optional<std::vector<int>>& reels);
    void startSpin(const std::optional<std::vector<int>>& reels);
    void showWheels();
    void onSpinReply();
    void onStopPressed();
    void setTurbo(bool on);
    void stopAllReels();
    void stopReel(int reel);
    void stopReelAfterItsDelay(int reel);
    void onReelGoingToStop(int reel);
    bool tryFire(int reel);
    void onReelStopped(int reel, bool endOfSpin);
    void onLastReelStopped(bool endOfSpin);
    void onCascadeReport(bool ended);
    void continueCascade();
    void endCascade();
    void runSecondWinPass(bool showAllFirst);
    void showWins(bool showAllFirst, Container* parent);
    void fillItems(ReelCells& cells);
    void changeSymbol(const SymbolChange& change);

    bool moves(int reel) const;
    const CReelMotion& motion() const;

    Ref<CSlots> view_;
    Ref<SlotFires> fires_;
    Weak<CModule> winDisplay_;
    Connection wheelStart_;
    /// By reel: its spin-blur clip is still to be shown in this spin.
    std::vector<bool> wheelsDue_;
    /// Nothing when all reels move.
    std::optional<std::vector<int>> movingReels_;
    int stoppedCount_ = 0;
    int cascadeReports_ = 0;
    bool awaitsReply_ = false;
    bool stopPressed_ = false;
    bool turbo_ = false;
    bool jointStop_ = false;
    bool nudging_ = false;
    bool skipStopAnimations_ = false;
};

} // namespace solvenna::engine
