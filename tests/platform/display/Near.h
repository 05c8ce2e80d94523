// Comparisons that forgive rounding.
#pragma once

#include "platform/display/Geometry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace solvenna::test {

// Comparing opposite corners covers place and size at once, each by its distance. A failure prints
// the actual rectangle, which a plain bool could not.
inline ::testing::AssertionResult near(const Rect& actual, const Rect& expected, double tolerance = 0.01) {
    if ((actual.topLeft() - expected.topLeft()).length() <= tolerance &&
        (actual.bottomRight() - expected.bottomRight()).length() <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.width << " x "
                                         << actual.height;
}

// The channel that is furthest off decides, alpha included, so a right colour with a wrong alpha
// fails.
inline ::testing::AssertionResult near(Color actual, Color expected, int tolerance = 2) {
    if (std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b),
                  std::abs(actual.a - expected.a)}) <= tolerance)
        return ::testing::AssertionSuccess();
    // The plus signs promote the channels to int, so that they print as numbers and not as
    // characters.
    return ::testing::AssertionFailure() << +actual.r << ", " << +actual.g << ", " << +actual.b << ", " << +actual.a;
}

} // namespace solvenna::test
