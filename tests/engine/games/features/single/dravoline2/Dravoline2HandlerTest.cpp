/*
 * Checks handlers that are created per symbol id from the configuration: they write words on the
 * stage as the symbols appear and animate, and take them back when the reels change.
 */
#include "engine/games/blocks/BaseSymbolHandler.h"
#include "engine/games/features/single/dravoline2/Dravoline2SymbolsHandler.h"
#include "platform/core/Strings.h"
#include "probe/StageQuery.h"
#include "support/engine/FeatureTest.h"

namespace solvenna::test {
namespace {

using namespace engine;

constexpr const char* TURNS = "test/turns/config";

class Dravoline2HandlerTest : public FeatureTest {
protected:
    Dravoline2HandlerTest() {
        // Added before start(), which reads the configuration. The name listed for symbol 5
        // belongs to no handler, and the game has to start and spin regardless.
        addElement(R"(<handle_symbols>
            <symbol symbolId="3" handlerClassName="Dravoline2SymbolsHandler"/>
            <symbol symbolId="4" handlerClassName="Dravoline2SymbolsHandler"/>
            <symbol symbolId="5" handlerClassName="NoSuchHandler"/>
        </handle_symbols>)");
    }

    // Text on the stage is found under its content with "text=" in front, and hidden text does not
    // count.
    std::size_t shown(std::string_view words) { return sim::findVisible(sim().stage(), concat("text=", words)).size(); }
};

TEST_F(Dravoline2HandlerTest, EachListedHandlerWritesItsWordsAndTakesThemBackWithTheReels) {
    start(TURNS);
    const std::size_t initial = shown("init");
    EXPECT_GT(initial, 0u);
    scriptSpin({.win = 40});
    spin();
    runFor(3s);
    EXPECT_GT(shown("animation"), 0u);
    expectSettled();
    // A shift of every reel takes the words of the cells away, once.
    for (int reel = 0; reel < 5; ++reel)
        spy().SendMessageExclude(BaseSymbolHandlerMessages::CHANGING_SYMBOLS_ON_REEL, reel);
    EXPECT_EQ(shown("init"), 0u);
    unload();
}

} // namespace
} // namespace solvenna::test
