/*
 * Plays scripted respin rounds and checks which reels the wild-freezing feature counts as stacks,
 * which cells it holds, and what the reels are told to show. Replies are queued before the spin
 * starts, the first for the spin and the later ones for its respins. Stacks and held cells outlast
 * the end of the respins, so they are read there, and a further plain spin then shows them being
 * cleared. A round restored at the start and a missing intro clip take the same path.
 */
#include "engine/games/features/freeze/RespinFreezeTest.h"
#include "engine/games/features/freeze/VormandaSymbolFeature.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Cells = std::map<int, int>;

constexpr const char* CONFIG = "test/vormanda-respins/config";
constexpr int W = VormandaSymbolFeature::SYMBOL_WILD;
constexpr int FROZEN = VormandaSymbolFeature::SYMBOL_FREEZED_WILD;
constexpr int RESPINS = 2;

/// Reel 3 (cells 9 to 11) all wild, and single wilds on cells 0 and 13, away from the winning line's cells 1, 4 and 7.
const Cells TRIGGER{{0, W}, {9, W}, {10, W}, {11, W}, {13, W}};

// Works on its own copy, so TRIGGER stays as it is for the other tests.
Cells with(Cells cells, std::initializer_list<int> wilds) {
    for (const int cell : wilds)
        cells[cell] = W;
    return cells;
}

class VormandaTest : public RespinFreezeTest {
protected:
    // Comes after patchReply and removeAsset in the tests that use them, so that the start already
    // meets the changed reply or art.
    void startWith() { startRecording(CONFIG, {"featureToWild", "stack1Intro"}, MessagesVO::LAST_REEL_STOPED); }

    VormandaSymbolFeature& feature() { return *findModule<VormandaSymbolFeature>(); }
    std::vector<int> held() { return feature().heldCells().cells(); }
    // Asks by message instead of through the feature's own methods; the answer is 1 while the
    // stack is shown and 0 once it is gone.
    int isStackShown() { return send(FeatureQuestions::SHOWS_FROZEN_STACK); }
    long soundsOf(std::string_view name) { return std::ranges::count(playedSounds, name); }
};

TEST_F(VormandaTest, StackAndFreezeThroughTheRespinsAndClearAtTheNextSpin) {
    startWith();
    scriptSpin({.cells = TRIGGER, .bonusId = RESPINS, .bonusRows = {}});
    scriptStep({.cells = with(TRIGGER, {5}), .bonusId = RESPINS, .bonusRows = {}});
    // The last respin wins, so its new wild freezes before the held win display starts.
    scriptStep({.cells = with(TRIGGER, {5, 6}), .win = 30});
    startSpin();
    waitFor(RespinFeatureMessages::END);
    runUntilIdle();

    EXPECT_THAT(feature().stackReels(), ElementsAre(3));
    // Cells 9 to 11 are wild too but belong to the stack on reel 3, so they are not held one by
    // one.
    EXPECT_THAT(held(), ElementsAre(0, 5, 6, 13));
    EXPECT_EQ(isStackShown(), 1) << "until the next spin takes the clips away";
    // Stops the test here if a wheel is missing, because the lines below index into the list.
    ASSERT_EQ(wheels.size(), 3U);
    EXPECT_EQ(wheels[0][0], FROZEN) << "the win display reads the frozen wild";
    EXPECT_EQ(wheels[0][13], FROZEN);
    EXPECT_EQ(wheels[0][9], W) << "a stack's own cells keep their wilds";
    EXPECT_EQ(wheels[2][6], FROZEN);
    EXPECT_EQ(soundsOf("stack1Intro"), 1);
    // Once for each reply that brings new single wilds: cells 0 and 13 together, then 5, then 6.
    EXPECT_EQ(soundsOf("featureToWild"), 3);
    EXPECT_THAT(seenButHolds(), ElementsAre("mute 3", "release 0", "release 1", "release 2", "release 3", "release 4"));
    // Both respins go out as step 1; the number does not count up.
    EXPECT_THAT(stepsSent(), ElementsAre(1, 1));

    seen.clear();
    scriptSpin({});
    spin();
    // The single cells change first, to 12 wherever they are, and then the stack's three cells to
    // 13, 14 and 15 by row.
    EXPECT_THAT(seenButHolds(), ElementsAre("0=12", "5=12", "6=12", "13=12", "9=13", "10=14", "11=15", "sound"));
    EXPECT_THAT(held(), IsEmpty());
    EXPECT_EQ(isStackShown(), 0);
    expectSettled();
}

TEST_F(VormandaTest, FreezeWildsInRespinsThatBeginWithoutAStack) {
    startWith();
    scriptSpin({.cells = {{4, W}}, .bonusId = RESPINS, .bonusRows = {}});
    scriptStep({.cells = {{4, W}}});
    startSpin();
    // Waiting for this before the end makes sure that the wild is held while the round still runs.
    waitFor([this] { return held() == std::vector{4}; }, "the frozen wild of the trigger");
    waitFor(RespinFeatureMessages::END);
    expectSettled();
    EXPECT_THAT(feature().stackReels(), IsEmpty());
    EXPECT_THAT(stepsSent(), ElementsAre(1));
}

TEST_F(VormandaTest, ComeBackWithTheStacksAndFrozenWildsOfUnfinishedRespins) {
    const Value bonus = Value::object({{"hash", RESPINS},
                                       {"guid", "restored"},
                                       {"version", 1},
                                       {"lines", 20},
                                       {"restore", R"({"counter": 0})"_value}});
    // Reel 2 (cells 6 to 8) mixes plain and frozen wilds and still counts as a stack. Of the
    // single cells, 0 comes frozen and 13 plain, and both must end up held.
    const Cells shown{{0, FROZEN}, {6, W}, {7, FROZEN}, {8, W}, {13, W}};
    patchReply("bets", Value::object({{"bonus", bonus}, {"wheels", windowOf({.cells = shown})}}));
    startWith();
    runFor(1s);
    EXPECT_THAT(feature().stackReels(), ElementsAre(2));
    EXPECT_THAT(held(), ElementsAre(0, 13)) << "the stack covers its own reel";
    EXPECT_EQ(isStackShown(), 1);

    // No spin is scripted first, because the round is already open and the button plays its next
    // respin.
    scriptStep({.cells = shown});
    press("ButtonStart");
    waitFor(RespinFeatureMessages::END);
    scriptSpin({});
    spin();
    EXPECT_THAT(held(), IsEmpty());
    EXPECT_THAT(stepsSent(), ElementsAre(1));
    expectSettled();
}

TEST_F(VormandaTest, EndTheStackStepAtOnceWhenItsIntroIsMissing) {
    removeAsset("StackAniIntro1");
    startWith();
    scriptSpin({.cells = TRIGGER, .bonusId = RESPINS, .bonusRows = {}});
    scriptStep({.cells = TRIGGER});
    startSpin();
    waitFor(RespinFeatureMessages::END);
    expectSettled();
    EXPECT_EQ(std::ranges::count_if(
                  logLines(),
                  [](const std::string& line) { return line.ends_with("can not find resource: StackAniIntro1"); }),
              2)
        << "the reel stays all wild, so each reply tries again";
    EXPECT_THAT(feature().stackReels(), IsEmpty());
    // The reel whose intro failed is not frozen cell by cell instead: 9 to 11 stay out of the
    // list.
    EXPECT_THAT(held(), ElementsAre(0, 13));
}

} // namespace
} // namespace solvenna::test
