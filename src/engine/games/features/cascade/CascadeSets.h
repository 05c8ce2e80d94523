// The winning sets of a cascading spin. The server sends the whole chain with the spin: the spin's own wins are the
// first set, and each fall that follows is one entry of `recursion`, the last of which is the board that no longer
// wins. The reels settle once on the first board and again after every fall, each time with that board's wins.
//
//     sets_.reset();                                   // a spin begins
//     if (sets_.settle(slotServer().GetWinPosition()))  // the reels rest
//         meter_.show(sets_.count());
#pragma once

#include "engine/slot/vo/WinEntry.h"

#include <vector>

namespace solvenna::engine {

class CascadeSets {
public:
    /// The count stops at `most`.
    explicit CascadeSets(int most) : most_(most) {}

    void reset() { count_ = 0; }
    /// The reels rest on a board with these wins. A board that wins is one more set; one that does not ends the chain.
    /// Says whether it was a new set.
    bool settle(const WinEntries& wins);

    int count() const { return count_; }
    bool isFull() const { return count_ >= most_; }

    /// The sets of a chain that is read whole, as after a reconnect: one for each entry.
    int ofChain(const std::vector<CascadeStep>& chain) const;

private:
    int most_;
    int count_ = 0;
};

} // namespace solvenna::engine
