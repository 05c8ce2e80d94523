/*
 * Runs the same tests on two games whose free spins swap chosen symbols on the reel strips. The
 * granted number is a bit mask: bit 0 stands for symbol 2, bit 3 for symbol 5, and an active
 * symbol is replaced by the one 12 higher. A test starts the game, listens for swaps, wins a run,
 * checks the pop-up and the spin counts, then plays the run out.
 */
#include "engine/games/features/freespincounts/ElementSpins.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/vo/GameParams.h"
#include "platform/core/Strings.h"
#include "probe/StageQuery.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* TURNS = "test/turns/config";

struct ElementGame {
    std::string feature;
    /// The pop-up's own start, or the HUD's.
    std::string startButton;
    /// It answers the slot's questions of the win sound and of the free-spin count.
    bool answersTheSlot;

    // The parameter's printed form becomes the test's name, so a feature may hold only letters,
    // digits and underscores.
    friend void PrintTo(const ElementGame& game, std::ostream* out) { *out << game.feature; }
};

class ElementSpinsTest : public BonusTest, public testing::WithParamInterface<ElementGame> {
protected:
    ElementSpinsTest() {
        addAsset(GetParam().feature);
        addSounds({"WildFrame"});
    }

    // Call it after the start and before the run is won, as swaps are sent only once and recorded
    // as "from>to".
    void watchStrips() {
        spy().onMessage = [this](const Envelope& msg) {
            if (const auto* swap = msg.as(SlotMoverMessages::CHANGE_REEL_SYMBOLS))
                swaps.push_back(concat(swap->from, ">", swap->to));
            return 0;
        };
    }

    /// Wins a run in which the symbols of the mask are active, and waits for its pop-up.
    void winRun(int mask) {
        swaps.clear();
        scriptSpin({.bonusId = FREE_SPINS, .granted = mask});
        // The mask is also the number of steps scripted: mask 5 prepares five replies.
        for (int spin = 0; spin < mask; ++spin)
            scriptStep();
        spin();
        waitFor(CExtraFreeRotationMessages::INITIATED, 20s);
        runFor(1s);
    }

    void playRun() {
        press(GetParam().startButton);
        finishFreeSpins();
        expectSettled();
    }

    // The path may go down several levels, as in "popup.symbol1".
    int popupFrame(std::string_view path) { return asset("popupCollect").child<Clip>(path).currentFrame(); }

    std::vector<std::string> swaps;
};

INSTANTIATE_TEST_SUITE_P(, ElementSpinsTest,
                         testing::Values(ElementGame{"TarrowmeldFeature", "ButtonStart", true},
                                         ElementGame{"LumbriskFeature", "btnStart", false}),
                         testing::PrintToStringParamName());

TEST_P(ElementSpinsTest, EachRunSwapsAndShowsOnlyItsOwnSymbols) {
    start(TURNS);
    watchStrips();
    winRun(5);
    // 5 is binary 101, so symbols 2 and 4 are active. Two symbols give 10 spins and frame 2 of the
    // pop-up; the symbol clips stand on frames 1 and 3, each one below its symbol.
    EXPECT_THAT(swaps, ElementsAre("2>14", "4>16"));
    EXPECT_THAT(gameParams().FreeSpinCount, ElementsAre(10, 10, 10));
    EXPECT_TRUE(isVisible("popupCollect"));
    EXPECT_EQ(popupFrame("popup"), 2);
    EXPECT_EQ(popupFrame("popup.symbol1"), 1);
    EXPECT_EQ(popupFrame("popup.symbol2"), 3);
    playRun();

    // What the first run chose is not shown again.
    winRun(8);
    // 8 sets only bit 3: symbol 5, frame 4 and 5 spins. The swaps of the first run would show here
    // if they were kept.
    EXPECT_THAT(swaps, ElementsAre("5>17"));
    EXPECT_THAT(gameParams().FreeSpinCount, ElementsAre(5, 5, 5));
    EXPECT_EQ(popupFrame("popup"), 1);
    EXPECT_EQ(popupFrame("popup.symbol1"), 4);
    playRun();
}

// Of the two, only Tarrowmeld keeps the win sound quiet in its own fresh run and holds the free-spin count; Lumbrisk
// empties the bonus options instead.
TEST_P(ElementSpinsTest, OnlyOneGameAnswersTheSlotsQuestions) {
    const int answer = GetParam().answersTheSlot ? 1 : 0;
    start(TURNS);
    EXPECT_EQ(send(FeatureQuestions::HOLDS_FREE_SPIN_COUNT), answer);
    EXPECT_EQ(send(FeatureQuestions::SILENCES_WIN_SOUND), 0) << "outside its run";
    // The run is won but not yet started, and the question is already answered.
    winRun(5);
    EXPECT_EQ(send(FeatureQuestions::SILENCES_WIN_SOUND), answer);
    playRun();
}

TEST_P(ElementSpinsTest, ARunOfNoSymbolShowsTheArtOfOneAndOtherRunsGetFive) {
    start(TURNS);
    watchStrips();
    winRun(16); // past the four bits
    EXPECT_THAT(swaps, IsEmpty());
    EXPECT_EQ(popupFrame("popup"), 1);
    playRun();

    // A run under another bonus id is no mask: the 2 granted here would otherwise activate symbol
    // 3 and send a swap.
    scriptSpin({.bonusId = 3, .granted = 2});
    scriptStep();
    scriptStep();
    spin();
    waitFor(CExtraFreeRotationMessages::INITIATED, 20s);
    EXPECT_THAT(gameParams().FreeSpinCount, ElementsAre(5, 5, 5));
    EXPECT_THAT(swaps, IsEmpty());
    press("ButtonStart");
    finishFreeSpins();
    expectSettled();
}

TEST_P(ElementSpinsTest, AReelFullOfWildsIsFramedUntilTheNextSpin) {
    start(TURNS);
    // Cells 6 to 8 fill the third reel, while 9 and 10 cover just two cells of the fourth, so one
    // frame and one sound are expected.
    scriptSpin({.cells = {{6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}});
    spin();
    runFor(2s);
    EXPECT_EQ(sim::findVisible(sim().stage(), "wildFrame").size(), 1u);
    EXPECT_EQ(std::ranges::count(playedSounds, "WildFrame"), 1);
    scriptSpin({});
    spin();
    EXPECT_TRUE(sim::findVisible(sim().stage(), "wildFrame").empty());
}

TEST_P(ElementSpinsTest, AResumedRunSwapsItsSymbolsButShowsNoPopup) {
    // The options "3" set bits 0 and 1, hence symbols 2 and 3. A new run with two symbols would
    // get 10 spins, but the resumed one has 5.
    scriptRestore(FREE_SPINS, 2, R"({"all": 3, "counter": 2, "summ": 0, "bonus": {"options": "3"}})"_value);
    start(TURNS);
    scriptStep();
    scriptStep();
    press("btnContinue");
    // The swaps went out before the test could listen.
    EXPECT_THAT(findModule<ElementSpins>()->activeSymbols(), ElementsAre(2, 3));
    EXPECT_THAT(gameParams().FreeSpinCount, ElementsAre(5, 5, 5));
    EXPECT_FALSE(isVisible("popupCollect"));
    finishFreeSpins();
}

} // namespace
} // namespace solvenna::test
