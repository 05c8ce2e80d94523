/*
 * Checks a transformation that is started by message on settled reels: scatters play first, if
 * there are any, then regular symbols change into their featured forms, and the symbols, the bonus
 * and the HUD are brought back in that order. The tests compare a log of these messages, and one
 * closes the feature midway to see what it leaves behind.
 */
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/single/haverlin/HaverlinTransformSymbols.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "probe/StageQuery.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr const char* TURNS = "test/turns/config";
const char* const FRAMES = R"({"frames": 10, "children": [{"rect": [-40, -40, 80, 80], "fill": "#48f"}]})";

class HaverlinTransformTest : public BonusTest {
protected:
    HaverlinTransformTest() {
        addAsset("HaverlinTransformSymbols");
        addAsset("SymbolScatter", R"({"frames": 20, "labels": {"start_tranform": 8}})");
        for (int symbol = 4; symbol <= 7; ++symbol)
            addAsset(concat("SymbolRegular", symbol), FRAMES);
        addAsset("FreeRotationBGFeatured", R"([{"name": "featuredBg", "rect": [0, 0, 800, 400], "fill": "#203"}])");
        addSounds({"featureAnim"});
    }

    void watch() {
        spy().onMessage = [this](const Envelope& msg) {
            if (const auto* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL))
                events.push_back(concat(change->index, "=", change->symbol));
            if (msg.isAnyOf(SlotReelsMessages::SHOW_SYMBOLS, BonusGameHolderMessages::START,
                            SlotHudMessages::RESTORE_STATE))
                events.push_back(std::string(msg.name()));
            return 0;
        };
    }

    void transformAfter(const ScriptedSpin& spin) {
        start(TURNS);
        scriptSpin(spin);
        // Qualified because the parameter named spin hides the method.
        FeatureTest::spin();
        expectSettled();
        // The watch begins once the reels have settled, so the spin's own messages stay out of the
        // log.
        watch();
        spy().SendMessageExclude(HaverlinTransformSymbols::START_TRANSFORMATION);
        spy().SendMessageExclude(HaverlinTransformSymbols::START_TRANSFORMATION); // the same spin's second is ignored
        waitFor([this] { return !events.empty() && events.back() == "RESTORE_STATE"; }, "the end", 10s);
    }

    /// Plain symbols but for these cells.
    static ScriptedSpin showing(std::map<int, int> cells) {
        // insert leaves the given cells alone and fills the others with 8, 9 or 10 by row, ids
        // that the transformation does not touch; cell 4 gets 9.
        for (int cell = 0; cell < 15; ++cell)
            cells.insert({cell, 8 + cell % 3});
        return {.cells = cells};
    }

    std::vector<std::string> events;
};

TEST_F(HaverlinTransformTest, ScattersLeadTheSymbolsIntoTheirFeaturedForms) {
    // Ids 4 to 7 become 16 to 19, each 12 higher, in the order of the cells. The scatters at 0 and
    // 7 keep their id and log no change.
    transformAfter(showing({{0, 3}, {7, 3}, {1, 4}, {5, 5}, {9, 6}, {13, 7}, {14, 4}}));
    EXPECT_THAT(events,
                ElementsAre("1=16", "5=17", "9=18", "13=19", "14=16", "SHOW_SYMBOLS", "START", "RESTORE_STATE"));
    EXPECT_TRUE(isVisible("featuredBg"));
    EXPECT_FALSE(isVisible("SymbolScatter"));
    // The server's wheel keeps the ids it sent.
    EXPECT_EQ(slotServer().GetWheel()[1], 4);
}

TEST_F(HaverlinTransformTest, ClosingMidwayEmptiesTheSharedLayerAsTheFinishWould) {
    start(TURNS);
    scriptSpin(showing({{0, 3}, {1, 4}}));
    spin();
    expectSettled();
    spy().SendMessageExclude(HaverlinTransformSymbols::START_TRANSFORMATION);
    // Short enough to catch the scatter still playing, so the feature is closed before its own
    // finish could clear the layer.
    runFor(0.05s);
    const std::vector<DisplayObject*> scatters = sim::findVisible(sim().stage(), "SymbolScatter");
    ASSERT_EQ(scatters.size(), 1U);
    // Kept from here on, since the layer can be reached through the scatter only while that clip
    // is on the stage.
    Container& layer = *scatters.front()->parent();
    // Another feature's clip on the same layer.
    layer.addChild(asset("SymbolRegular5").newInstance());
    findModule<HaverlinTransformSymbols>()->RemoveSelf();
    runFor(0.1s);
    // The layer must be empty altogether, with the other feature's clip gone as well as the
    // scatter.
    EXPECT_EQ(layer.numChildren(), 0);
}

TEST_F(HaverlinTransformTest, WithoutAScatterTheTransformRunsAtOnce) {
    transformAfter(showing({{1, 4}}));
    EXPECT_THAT(events, ElementsAre("1=16", "SHOW_SYMBOLS", "START", "RESTORE_STATE"));
}

} // namespace
} // namespace solvenna::test
