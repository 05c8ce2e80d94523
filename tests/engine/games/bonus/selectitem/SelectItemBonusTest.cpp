// The games of one pick over the reels, played from the spin that shows the bonus symbols into their free spins.
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/SpecialBonusMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* CONFIG = "test/select/config";
// The id of the bonus in the config. Both games run under it, since the fixture gives it the class
// name of the current parameter.
constexpr int SELECT = 5;

struct Member {
    const char* className;
    // From the "end" label of the picked item to the exit into the free spins.
    Seconds delayRunFs;
    /// Whether the chosen kind becomes the bonus id of the spins.
    bool setsBonusId;
    /// Whether the loop plays while the reply is awaited.
    bool loopsWhilePicked;
};

class SelectItemBonusTest : public BonusTest, public testing::WithParamInterface<Member> {
protected:
    // The class name has to be in place before a test calls start().
    SelectItemBonusTest() {
        addSounds({"bonus_intro", "bonus_outro", "bonus_loop"}, 0.5s);
        setBonusAttribute(SELECT, "class_name", member.className);
    }

    // `bonusRows` has one entry for each reel, and 0 means no bonus symbol there. {2, 0, 1, 0, 3}
    // puts symbols on reels 1, 3 and 5, so items 1, 3 and 5 are offered.
    void enter(std::vector<int> bonusRows) {
        start(CONFIG);
        // Listens before the bonus opens and keeps each variant that is sent, so a second one
        // would show up in the list.
        spy().onMessage = [this](const Envelope& msg) {
            if (const int* variant = msg.as(QuimbrelFeatureMessages::SET_SPECIAL_BONUS_ID))
                variants.push_back(*variant);
            return 0;
        };
        // `granted`, the reply's `freespin` and the number of steps in playRun() are all 3 and
        // have to change together.
        scriptSpin({.bonusId = SELECT, .bonusRows = std::move(bonusRows), .granted = 3});
        answer(R"({"data": {"selected": 3, "freespin": 3}})"_value);
        enterBonus();
    }

    // Scripts all three spins before it presses anything, because they may follow one another
    // without a pause. The start button is pressed only if the game shows one.
    void playRun() {
        for (const double win : {0, 40, 0})
            scriptStep({.win = win});
        if (isVisible("btnStart"))
            press("btnStart");
        finishFreeSpins();
        expectSettled();
    }

    Clip& item(int n) { return scene().child<Clip>("item_" + std::to_string(n)); }

    const Member& member = GetParam();
    std::vector<int> variants;
};

TEST_P(SelectItemBonusTest, ShowsTheItemsOfTheBonusReelsAndHandsTheChosenKindToTheFreeSpins) {
    enter({2, 0, 1, 0, 3});
    EXPECT_TRUE(item(1).visible());
    EXPECT_FALSE(item(2).visible());
    EXPECT_FALSE(item(2).isPlaying());
    EXPECT_TRUE(item(3).visible());
    EXPECT_FALSE(item(4).visible());
    tap("item_5"); // still in its intro
    runFor(0.5s);
    EXPECT_THAT(choicesSent(), ElementsAre());

    press("item_5");
    EXPECT_EQ(item(1).currentFrameLabel(), "disabled");
    // Looked at right after the press, before more time is run. Comparing with the flag also
    // demands that the loop is absent in the game that does not play it.
    EXPECT_EQ(std::ranges::count(playingSounds(), "bonus_loop") == 1, member.loopsWhilePicked);
    runFor(0.2s);
    EXPECT_THAT(choicesSent(), ElementsAre("5@0"));
    EXPECT_THAT(variants, ElementsAre(3));
    EXPECT_EQ(BonusGame::serverInterface().GetBonusId() == "3", member.setsBonusId);
    // Runs just up to the "end" label, since `delayRunFs` is counted from there.
    ASSERT_TRUE(runUntil([this] { return item(5).currentFrameLabel() == "end"; }, 3s));
    EXPECT_EQ(fieldText("mc_result", "mc_featureTxt.tfFSCount"), "3");
    screenshot("select-result");
    // Stops 0.2s before the delay is over, at 3.8s of 4s for example. The bonus must still be
    // there, and must be gone within another second.
    runFor(member.delayRunFs - 0.2s);
    ASSERT_TRUE(findBonusGame());
    waitForExit(1s);

    playRun();
    // The pick of item 5 goes out with version 0, and the three spins follow with versions 1 to 3.
    EXPECT_THAT(choicesSent(), ElementsAre("5@0", "1@1", "1@2", "1@3"));
}

TEST_P(SelectItemBonusTest, AlwaysOffersTheThirdReelAndTakesOneClick) {
    // Reels 3 and 5 both lack a bonus symbol here, yet item 3 is offered and item 5 is not.
    enter({1, 3, 0, 2, 0});
    EXPECT_TRUE(item(3).visible());
    EXPECT_FALSE(item(5).visible());
    runFor(0.5s);
    press("item_3");
    EXPECT_FALSE(canTap("item_2"));
    runFor(0.5s);
    EXPECT_THAT(choicesSent(), ElementsAre("3@0"));
    waitForExit();
    playRun();
}

TEST_P(SelectItemBonusTest, StartsAfreshWhenResumed) {
    // The stored data names no choice, so the items are offered again and the pick goes out with
    // version 0, as on a first entry.
    resumeBonus(CONFIG, SELECT, 1, R"({"counter": 3, "data": {}})"_value);
    answer(R"({"data": {"selected": 2, "freespin": 3}})"_value);
    runFor(0.5s);
    press("item_3");
    waitForExit();
    playRun();
    // Contains() and not ElementsAre(), as the free spins add choices of their own.
    EXPECT_THAT(choicesSent(), Contains("3@0"));
}

TEST_P(SelectItemBonusTest, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] {
            enter({2, 0, 1, 0, 3});
        },
        [&] {
            // The intro takes no clicks, so it has to pass before the press.
            runFor(0.5s);
            press("item_1");
        },
        [&] { runFor(0.6s); },
        [&] { runFor(member.delayRunFs); },
    });
}

TEST_P(SelectItemBonusTest, TheFreeSpinFeatureShowsTheChosenKind) {
    addAsset("QuimbrelFeature", R"({"children": [{"name": "mc_ExtWild", "frames": 20,
        "labels": {"intro": 1, "stop": 5, "loop_start": 6, "loop_end": 12}}]})");
    start(CONFIG);
    scriptSpin({.bonusId = SELECT, .granted = 3});
    // enter() is not used here: its reply chooses kind 3, this one chooses 2.
    answer(R"({"data": {"selected": 2, "freespin": 3}})"_value);
    enterBonus();
    runFor(0.5s);
    press("item_1");
    waitForExit();
    // The steps of playRun() are written out, because the wild reel has to be checked after the
    // spins begin and before finishFreeSpins() ends them.
    for (const double win : {0, 40, 0})
        scriptStep({.win = win});
    if (isVisible("btnStart"))
        press("btnStart");
    waitFor([this] { return engine::asset("QuimbrelFeature").child<Clip>("mc_ExtWild").visible(); }, "the wild reel");
    finishFreeSpins();
    expectSettled();
    EXPECT_FALSE(engine::asset("QuimbrelFeature").child<Clip>("mc_ExtWild").visible());
}

// The class name becomes the suffix of the test names, so it has to be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(, SelectItemBonusTest,
                         testing::Values(Member{"QuimbrelBonus", 4s, false, false},
                                         Member{"SelvauntBonus", 3s, true, true}),
                         [](const auto& test) { return test.param.className; });

} // namespace
} // namespace solvenna::test
