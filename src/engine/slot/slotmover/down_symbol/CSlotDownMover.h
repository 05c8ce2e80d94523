// The reel of a cascading game does not spin. Its old symbols fall out and the new ones drop in; winners vanish and the
// rest fall into the gaps, step after step of the server's reply, until a board wins nothing.
#pragma once

#include "engine/slot/slotmover/ReelMover.h"
#include "engine/slot/slotmover/down_symbol/SlotSymbols.h"

namespace solvenna::engine {

struct CascadeStep;

class CSlotDownMover final : public ReelMover {
public:
    // The drop. These are played as frames at the game's animation rate.
    static constexpr Seconds DELAY_REMOVE_REEL = 0.1s;
    static constexpr Seconds DELAY_REMOVE_SYMBOL = 0.05s;
    static constexpr Seconds TIME_REMOVE_ONE_POSITION = 0.15s;
    static constexpr Seconds DELAY_MOVE_REEL = 0.01s;
    static constexpr Seconds DELAY_MOVE_SYMBOL = 0.05s;
    static constexpr Seconds TIME_MOVE_ONE_POSITION = 0.12s;
    /// The bounce: each of its two moves, and how many pixels it goes below and above the resting place.
    static constexpr Seconds JAMP_TIME = 0.1s;
    static constexpr double JAMP_Y_DOWN = 10;
    static constexpr double JAMP_Y_UP = 2.5;

    // A cascade step: the fall by one row, and the vanishing of a winner.
    static constexpr Seconds DOWN_TIME = 0.15s;
    static constexpr Seconds REMOVE_TIME = 0.3s;

    explicit CSlotDownMover(const ReelLayout& layout);

    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

private:
    enum class State { NORMAL, STABLE_DOWN };

    void drop();
    void removeWinners();
    void fall();
    void endStep();
    void takeNextStep();
    void endDrop();
    void reportStop();
    void reportOutcome(bool hasEnded);

    void showNewSymbol(const SlotSymbol& cell, int row);
    void matchServerBoard();
    void updateWilds();
    int wildVariant() const;

    SlotSymbol& cellInRow(int row);
    std::vector<Ref<Clip>> visibleCells();
    const CascadeStep* nextStep() const;
    /// One reel speaks for all: it plays the sound of the removal, and releases the HUD after the first drop.
    bool isSpokesman() const;

    SlotSymbols symbols_;
    const double symbolHeight_;
    /// Where the artist put the cells.
    std::vector<double> drawnCellY_;
    /// The column to show, the bottom row first.
    std::vector<int> symbolsData_;
    State state_ = State::NORMAL;
    Connection motion_;
    /// The index of the next step in the server's list.
    int recursionNumber_ = 0;
    int multipleCount_ = 0;
    bool isFirstDrop_ = true;
    bool isTurbo_ = false;
};

} // namespace solvenna::engine
