/*
 * Draws an index by first choosing a side of the last one, below or above, and then a value within
 * that side.
 */
#include "engine/basecore/utils/CSmartRandom.h"

#include "platform/core/Runtime.h"

namespace solvenna::engine {

int CSmartRandom::GetRandom() {
    Random& random = runtime().random();
    // With no last index `last_` equals the length, so the first draw goes below it and can give
    // any index.
    const bool nothingAbove = last_ >= length_ - 1;
    // The sides weigh the same whatever their size: with length 5 and last 3, the indices 0 to 2
    // share one half of the chance and 4 has the other.
    const bool goBelow = nothingAbove || (last_ > 0 && random.unit() < 0.5);
    last_ = goBelow ? random.below(last_) : random.between(last_ + 1, length_ - 1);
    return last_;
}

void CSmartRandom::Push(int value) {
    if (value >= 0 && value < length_)
        last_ = value;
}

} // namespace solvenna::engine
