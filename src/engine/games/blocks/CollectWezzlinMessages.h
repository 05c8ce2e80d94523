// What Wezzlin's box pick tells the meters that feed it.
#pragma once

#include "platform/core/Message.h"

namespace solvenna::engine {

/// What the box pick reports to the meter.
struct WezzlinBoxReport {
    /// Boxes that the player may still open.
    int boxesLeft = 0;
    /// The value of the box just opened, or, when restored, the bank that is left.
    double amount = 0;
    /// The bonus has been resumed: the figures show full and the bank becomes the amount.
    bool restored = false;
};

struct CollectWezzlinMessages {
    /// Every box opened, and the bank that is left when the bonus is resumed.
    static constexpr Message<WezzlinBoxReport> UPDATE{"UPDATE"};
};

} // namespace solvenna::engine
