/*
 * Plays scripted respins and free spins and checks how the symbol is frozen in single cells or as
 * a stack over a full reel, and how the reels get their symbols back. What the game sends is
 * recorded in seen, which the tests empty before the closing spin so that its changes stand alone.
 * In respins the frozen cells last until that spin, while in free spins nothing is left of them at
 * the end.
 */
#include "engine/games/features/freeze/RespinFreezeTest.h"
#include "engine/games/features/freeze/YarvessaFreezeSymbolsFeature.h"
#include "probe/StageQuery.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* CONFIG = "test/yarvessa/config";
constexpr int FROZEN = YarvessaFreezeSymbolsFeature::ID_SYMBOL;
constexpr int RESPINS = 3;

class YarvessaFreezeTest : public RespinFreezeTest {
protected:
    void startWith() { startRecording(CONFIG, {"FeatureSymbolStop"}, MessagesVO::LAST_REEL_STOPED); }

    YarvessaFreezeSymbolsFeature& feature() { return *findModule<YarvessaFreezeSymbolsFeature>(); }
    std::vector<int> held() { return feature().heldCells().cells(); }
    // Keeps the "cell=symbol" entries and drops others such as "release 0". The order stays as
    // recorded, since the tests compare it.
    std::vector<std::string> changes() {
        std::vector<std::string> changed;
        std::ranges::copy_if(seen, std::back_inserter(changed),
                             [](const std::string& entry) { return entry.find('=') != std::string::npos; });
        return changed;
    }
    // Counts what is visible on the stage, so a clip that exists but is hidden does not count.
    int shownStacks() { return static_cast<int>(sim::findVisible(sim().stage(), "SymbolStackIntro4").size()); }
};

TEST_F(YarvessaFreezeTest, FreezeAndStackThroughTheRespinsAndGiveTheSymbolsBackAtTheNextSpin) {
    startWith();
    scriptSpin({.cells = {{1, FROZEN}, {6, FROZEN}, {7, FROZEN}, {8, FROZEN}}, .bonusId = RESPINS, .bonusRows = {}});
    // This reply names cell 13 alone, yet cell 1 and the stack must still be there at the end, so
    // the feature has to carry them from one reply to the next.
    scriptStep({.cells = {{13, FROZEN}}, .bonusId = RESPINS, .bonusRows = {}});
    scriptStep();
    startSpin();
    waitFor(RespinFeatureMessages::END);
    runUntilIdle();
    EXPECT_THAT(feature().stackReels(), ElementsAre(2));
    EXPECT_THAT(held(), ElementsAre(1, 13)) << "the stack covers its own reel";
    EXPECT_EQ(send(YarvessaFreezeSymbolsFeature::IS_ACTIVE), 1);
    // Two replies bring the symbol, but the sound is heard once.
    EXPECT_EQ(std::ranges::count(playedSounds, "FeatureSymbolStop"), 1);
    EXPECT_EQ(std::ranges::count(seen, "release 0"), 1);
    EXPECT_EQ(shownStacks(), 1) << "on the last frame of its end";

    seen.clear();
    scriptSpin({});
    spin();
    // The stack's cells 6 to 8 change back before the single cells 1 and 13.
    EXPECT_THAT(changes(), ElementsAre("6=4", "7=4", "8=4", "1=4", "13=4"));
    EXPECT_THAT(held(), IsEmpty());
    EXPECT_EQ(shownStacks(), 0);
    EXPECT_THAT(stepsSent(), ElementsAre(1, 1));
    expectSettled();
}

TEST_F(YarvessaFreezeTest, GiveBackTheFrozenCellsOfRespinsWithoutAStack) {
    startWith();
    scriptSpin({.cells = {{1, FROZEN}}, .bonusId = RESPINS, .bonusRows = {}});
    scriptStep();
    startSpin();
    waitFor(RespinFeatureMessages::END);
    runUntilIdle();
    EXPECT_THAT(held(), ElementsAre(1));
    seen.clear();
    scriptSpin({});
    spin();
    EXPECT_THAT(changes(), ElementsAre("1=4"));
    EXPECT_THAT(held(), IsEmpty());
    expectSettled();
}

TEST_F(YarvessaFreezeTest, ComeBackWithTheFrozenCellsAndStacksOfUnfinishedRespins) {
    // Has to come before the start, which then opens the game inside the round.
    openInRespins(RESPINS, {{6, FROZEN}, {7, FROZEN}, {8, FROZEN}, {13, FROZEN}});
    startWith();
    runFor(1s);
    EXPECT_THAT(feature().stackReels(), ElementsAre(2));
    EXPECT_THAT(held(), ElementsAre(13));
    scriptStep();
    press("ButtonStart");
    waitFor(RespinFeatureMessages::END);
    expectSettled();
}

TEST_F(YarvessaFreezeTest, PlayAFirstReelFullOfTheSymbolOnceInFreeSpins) {
    startWith();
    scriptSpin({.bonusId = FREE_SPINS, .granted = 1});
    scriptStep({.cells = {{0, FROZEN}, {1, FROZEN}, {2, FROZEN}}});
    beginFreeSpins();
    // Without this wait the checks below would also pass if the stack had never been shown.
    waitFor([this] { return shownStacks() == 1; }, "the stack of the first reel");
    finishFreeSpins();
    EXPECT_EQ(shownStacks(), 0);
    EXPECT_THAT(held(), IsEmpty());
    // The reel was full, but outside respins it must not stay listed as a stack.
    EXPECT_THAT(feature().stackReels(), IsEmpty());
    expectSettled();
}

} // namespace
} // namespace solvenna::test
