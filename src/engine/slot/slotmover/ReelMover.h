// What every kind of reel mover has: one reel's clip and cells, and its column of the server's symbols.
#pragma once

#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/slotmover/ReelMovers.h"

#include <span>

namespace solvenna::engine {

class GameVO;
struct GameParams;

class ReelMover : public Updatable, protected SlotMoverMessages {
public:
    void dispose() override;

protected:
    /// A reel has a cell for each row, and `spareCells` more that are out of sight while it rests.
    ReelMover(const ReelLayout& layout, int spareCells);

    static GameVO& game();
    static const GameParams& params();

    bool isMine(const ReelFilter& filter) const { return !filter || *filter == reel_; }
    /// This reel's symbols, the bottom row first. Empty if the wheel is too short to hold them all.
    std::vector<int> columnOf(const std::vector<int>& wheel) const;
    void fillItems(ReelCells* table, std::span<const Ref<Clip>> visibleCells) const;
    /// Hides and shows the reel for its spin-blur clip. Says whether the message was one of those two.
    bool handleVisibility(const Envelope& msg);
    /// Tells where the reel would be had it never wrapped round, for art that travels with it.
    void publishTravel(double pixels) const;
    /// Tells the reels controller.
    void report(const Message<int>& progress) { SendOwnModuleMessage(progress, reel_); }

    const int reel_;
    const int rows_;
    /// From one cell to the next, in whole pixels.
    const double pitch_;
    const Ref<Clip> clip_;
    /// Where the artist put the reel. At rest it sits one cell higher, which hides the top cell.
    const double drawnY_;
    /// From the top down.
    std::vector<Ref<Clip>> cells_;
};

} // namespace solvenna::engine
