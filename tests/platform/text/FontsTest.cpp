/*
 * Checks that fonts asked for ahead are loaded one per frame, beginning with the next frame, and
 * only once for each look.
 */
#include "platform/text/Fonts.h"

#include "support/RuntimeTest.h"

namespace solvenna::test {
namespace {

class Fonts : public RuntimeTest {};

TEST_F(Fonts, AreLoadedAheadOnceForEachLookOneAFrameFromTheNext) {
    // The tests compare differences, so loads made earlier do not matter.
    const std::size_t before = fonts::loadedAhead();
    const TextFormat looks[] = {
        {.font = "Lobster", .size = 31},
        {.font = "Lobster", .size = 32},
        {.font = "Lobster", .size = 31, .bold = true},
        {.font = "League Spartan", .size = 31},
        {.font = "Open Sans", .size = 17},
    };
    for (const TextFormat& look : looks) {
        fonts::loadAhead("Big win", look);
        fonts::loadAhead("Another text of that look", look);
    }
    // An empty text asks for nothing, so the total stays at five looks, not six.
    fonts::loadAhead("", {.font = "Open Sans", .size = 18});
    EXPECT_EQ(fonts::loadedAhead() - before, 0) << "none in the frame that asks";
    runFrames(1);
    EXPECT_EQ(fonts::loadedAhead() - before, 1);
    runFrames(3);
    EXPECT_EQ(fonts::loadedAhead() - before, 4);
    runFrames(3);
    // Four were loaded before these three frames; only the fifth was left.
    EXPECT_EQ(fonts::loadedAhead() - before, std::size(looks)) << "and each look once";
}

} // namespace
} // namespace solvenna::test
