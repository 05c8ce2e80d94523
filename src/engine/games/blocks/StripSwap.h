// What a feature or a bonus game changes on the reel strips: symbols that the strips carry in another form from now on,
// and symbols that the spinning reels leave out until the free spins end. A mover that loads fresh strips drops the
// swaps, so a feature that must keep them sends them again when a mover reports its new strips:
//
//     if (strips_.keepAcross(msg))
//         return 1;
//     ...
//     strips_.swap(GOLD_SYMBOL, GOLD_SYMBOL + OFFSET);
//     if (!strips_.skip({4, 5}))           // no reels took the symbols: the choice goes no further
//         return;
#pragma once

#include "engine/slot/messages/SlotMoverMessages.h"
#include "platform/core/Message.h"

#include <functional>
#include <vector>

namespace solvenna::engine {

class CModule;
class IBaseGame;

class StripSwap {
public:
    using SymbolSwap = SlotMoverMessages::SymbolSwap;

    /// Messages go out in the feature's name, to every other module.
    explicit StripSwap(CModule& feature);
    /// Messages go out through the bonus game's host, to every other module.
    explicit StripSwap(IBaseGame& host);

    /// Every `from` on the strips, and among a mover's fillers, becomes `to`. The swap is kept for `keepAcross`.
    void swap(int from, int to);
    void swap(const SymbolSwap& change) { swap(change.from, change.to); }
    /// True for a mover's report of fresh strips, after which every kept swap goes out again in its order.
    bool keepAcross(const Envelope& msg);
    /// The kept swaps are not sent again.
    void forget() { swaps_.clear(); }
    const std::vector<SymbolSwap>& swaps() const { return swaps_; }

    /// The spinning reels leave these symbols out of what they show until the free spins end. False when no module
    /// took the message, so that there is nothing to spin without them.
    bool skip(const std::vector<int>& symbols) const;

private:
    std::function<int(const Envelope&)> send_;
    std::vector<SymbolSwap> swaps_;
};

} // namespace solvenna::engine
