// The filters that lie between two others, for tweens and timelines.
#pragma once

#include "platform/display/Filter.h"

namespace solvenna {

/// Amount 0 gives the numbers of `from` and 1 those of `to`. What is not a number comes from `to`, as does everything
/// when the two differ in kind.
Filter mix(const Filter& from, const Filter& to, double amount);

/// The filter turned down until it changes nothing.
Filter faded(Filter filter);

} // namespace solvenna
