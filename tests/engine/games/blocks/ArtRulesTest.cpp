/*
 * Looks up optional parts of the art by name or dotted path and checks that a part outside the
 * list throws an error naming it. A second fixture gets a clock bar for a scope, closes the scope
 * and checks that the bar, though still referenced, no longer moves its arrow.
 */
#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/features/clock/ClockFeatureBar.h"
#include "platform/core/Error.h"
#include "platform/display/Shape.h"
#include "platform/movie/Clip.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace solvenna::test {
namespace {

using namespace engine;
using testing::HasSubstr;

constexpr std::string_view OPTIONAL[] = {"spinBlast", "mcText.txtValue"};
constexpr OptionalArt ART{OPTIONAL};

TEST(ArtRules, OnlyWhatTheRulesListMayBeMissingAndTheRestThrowsNamingIt) {
    const auto hud = make<Container>();
    hud->add<Clip>().setName("spinBlast");

    EXPECT_NE(ART.find<Clip>(*hud, "spinBlast"), nullptr);
    EXPECT_EQ(ART.find<Clip>(*hud, "mcText.txtValue"), nullptr);
    try {
        std::ignore = ART.find<Clip>(*hud, "freeSpinsLabel");
        ADD_FAILURE() << "a part that the rules do not list was missing without an error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("freeSpinsLabel"));
    }
    // The helpers leave a missing optional part alone.
    stopAt(ART.find<Clip>(*hud, "mcText.txtValue"), 1);
    setText(nullptr, "5");
}

class ClockBar : public RuntimeTest {};

TEST_F(ClockBar, EndsWithTheFeatureThatMadeItThoughSomethingStillHoldsIt) {
    const auto clock = make<Container>();
    for (const char* part : {"arrow", "plus", "minus"})
        clock->add<Clip>().setName(part);
    clock->child<Clip>("plus").add<Shape>(Rect{0, 0, 40, 10}, Color{});
    Scope feature;
    const Ref<ClockFeatureBar> bar = ClockFeatureBar::find(*clock, feature);
    ASSERT_TRUE(bar);

    feature.close();
    // The test's own reference keeps the bar alive, so the call is valid; three seconds leave time
    // for a movement that must not come.
    bar->setPercent(50);
    runFor(3s);
    EXPECT_EQ(clock->child("arrow").x(), 0);
}

} // namespace
} // namespace solvenna::test
