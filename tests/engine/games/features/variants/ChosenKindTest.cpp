// The free spins whose kind a bonus game chose: the wild over the third reel, and the wins' multiplier text.
#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/variants/ChosenKindFeatures.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/bonus/BonusGame.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "support/engine/FeatureTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using FreeSpins = CExtraFreeRotationMessages;
using testing::ElementsAre;

constexpr const char* OSTRIVAL = "games/ostrival/config";
// The wild is a child of the asset's root, so the tests read the visibility of the child and not
// of the root. Its loop runs from frame 9 to 18, after the intro and its stop at 8.
constexpr const char* WILD_ART = R"({"children": [{"name": "mc_ExtWild", "frames": 30,
    "labels": {"intro": 1, "stop": 8, "loop_start": 9, "loop_end": 18},
    "children": [{"name": "mc_ani_intro", "frames": 5}, {"name": "mc_ani_loop", "frames": 5}]}]})";

class ChosenKindTest : public FeatureTest {
protected:
    // The name must be stored before the handler runs, since the handler uses it to decide whether
    // there is a text to read. The handler is set after start(), so messages sent during the start
    // are not logged.
    void startWith(const std::string& name) {
        feature = name;
        addAsset(feature, WILD_ART);
        addAsset("QuimbrelFeatureText", R"([{"name": "txtFreeSpinsFeature", "text": "", "box": [300, 40]}])");
        start(OSTRIVAL);
        spy().onMessage = [this](const Envelope& msg) {
            if (msg.isAnyOf(FreeSpins::PAUSE, FreeSpins::UNPAUSE, CWinAnimationMessages::START_INIT))
                heard.emplace_back(msg.name());
            // The spy hears first: by the reels' stop the feature has had the spin's start and its reply.
            if (msg.is(MessagesVO::LAST_REEL_STOPED) && shared().IsFreeRotating) {
                if (feature == "QuimbrelFeature")
                    texts.push_back(featureText());
                // Adds one number for each win, so a free spin that wins nothing adds none. Reels
                // count from zero, so 2 is the third.
                for (const WinEntry& win : BonusGame::serverInterface().GetWinPosition())
                    rowsOnTheWildReel.push_back(win.rowOn(2));
            }
            return 0;
        };
    }

    // The parameter hides the member of the same name, so the clip is looked up by the argument.
    Clip& wild(const std::string& feature) { return asset(feature).child<Clip>("mc_ExtWild"); }
    std::string featureText() { return fieldText("QuimbrelFeatureText", "txtFreeSpinsFeature"); }

    // The start button is pressed only if it is showing, so this also serves a restored run that
    // was already continued.
    void playRun() {
        if (isVisible("btnStart"))
            press("btnStart");
        finishFreeSpins();
        expectSettled();
    }

    /// What the feature sent from its pause on.
    std::vector<std::string> fromThePause() const {
        // Drops what was heard before the first pause, such as the display of the spin that won
        // the run. With no pause the result is empty.
        const auto pause = std::ranges::find(heard, "PAUSE");
        return {pause, heard.end()};
    }

    std::string feature;
    std::vector<std::string> heard;
    std::vector<std::string> texts;
    std::vector<int> rowsOnTheWildReel;
};

// Kind 2 brings the wild reel. Sending the kind alone shows nothing; the reel comes with the first
// free spin, pauses the run once and stays visible until the run ends.
TEST_F(ChosenKindTest, TheWildReelComesOnTheFirstSpinAndHoldsTheRunForTwoLoops) {
    startWith("QuimbrelFeature");
    send(QuimbrelFeature::SET_SPECIAL_BONUS_ID, 2);
    EXPECT_FALSE(wild("QuimbrelFeature").visible());
    scriptSpin({.bonusId = FREE_SPINS, .granted = 3});
    for (const double win : {0, 30, 0})
        scriptStep({.win = win});
    beginFreeSpins();
    waitFor([this] { return wild("QuimbrelFeature").visible(); }, "the wild reel");
    EXPECT_THAT(fromThePause(), ElementsAre("PAUSE"));
    runFor(3s);
    EXPECT_THAT(fromThePause(), ElementsAre("PAUSE", "UNPAUSE"));
    screenshot("quimbrel-wild-reel");
    playRun();
    EXPECT_FALSE(wild("QuimbrelFeature").visible());
    EXPECT_EQ(std::ranges::count(heard, "PAUSE"), 1);
    EXPECT_EQ(stepsSent().size(), 3U);
}

// Kind 3 has a text and no wild reel. The text read at each reel stop follows min(spin, 5): the
// fourth spin shows X4, and the sixth and seventh both stay at X5.
TEST_F(ChosenKindTest, TheRisingMultiplierCountsTheSpinsUpToFive) {
    startWith("QuimbrelFeature");
    send(QuimbrelFeature::SET_SPECIAL_BONUS_ID, 3);
    scriptSpin({.bonusId = FREE_SPINS, .granted = 7});
    for (int k = 0; k < 7; ++k)
        scriptStep();
    beginFreeSpins();
    playRun();
    EXPECT_THAT(texts, ElementsAre("ALL WINS X1", "ALL WINS X2", "ALL WINS X3", "ALL WINS X4", "ALL WINS X5",
                                   "ALL WINS X5", "ALL WINS X5"));
    EXPECT_FALSE(wild("QuimbrelFeature").visible());
}

TEST_F(ChosenKindTest, ARestoredRunShowsItsWildReelAtOnceWithoutAPause) {
    // The run's bonus id is its kind.
    scriptRestore(FREE_SPINS, 4, R"({"all": 10, "counter": 2})"_value);
    startWith("QuimbrelFeature");
    scriptStep();
    scriptStep();
    press("btnContinue");
    waitFor([this] { return wild("QuimbrelFeature").visible(); }, "the wild reel");
    EXPECT_EQ(std::ranges::count(heard, "PAUSE"), 0);
    playRun();
    // Checked again after the run, because a later spin could still have paused it.
    EXPECT_EQ(std::ranges::count(heard, "PAUSE"), 0);
    EXPECT_FALSE(wild("QuimbrelFeature").visible());
}

TEST_F(ChosenKindTest, ThornquaysFirstWinDisplayWaitsAndLaterOnesLeaveTheWildReelOut) {
    startWith("ThornquayExtendedWild");
    send(ThornquayExtendedWild::SET_SPECIAL_BONUS_ID, 7);
    // Choosing the kind must not hold win displays by itself, before a free spin has begun.
    EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), 0);
    scriptSpin({.bonusId = FREE_SPINS, .granted = 2});
    scriptStep({.win = 40});
    scriptStep({.win = 40});
    beginFreeSpins();
    waitFor([this] { return wild("ThornquayExtendedWild").visible(); }, "the wild reel");
    // Here the held win display ends the wait: START_INIT follows the pause, and no UNPAUSE is
    // heard between them.
    waitFor(CWinAnimationMessages::START_INIT);
    EXPECT_THAT(fromThePause(), ElementsAre("PAUSE", "START_INIT"));
    runFor(1.5s);
    // It rests on its loop's end after the two loops.
    EXPECT_FALSE(wild("ThornquayExtendedWild").isPlaying());
    EXPECT_EQ(wild("ThornquayExtendedWild").currentFrameLabel(), "loop_end");
    playRun();
    // The first spin's win took the third reel in; the second's does not.
    ASSERT_EQ(rowsOnTheWildReel.size(), 2U);
    // A row of zero means that the win has no place on that reel. The size is asserted first, so
    // both indexes exist.
    EXPECT_NE(rowsOnTheWildReel[0], 0);
    EXPECT_EQ(rowsOnTheWildReel[1], 0);
}

} // namespace
} // namespace solvenna::test
