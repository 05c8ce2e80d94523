// Ebbenhall's four chests, made by the symbol-set chooser and filled by the expansions of whole reels.
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/collect/chests/CollectEbbenhallFeature.h"
#include "engine/slot/controller/SlotHudController.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "support/engine/FeatureTest.h"

namespace solvenna::test {
namespace {

using namespace engine;

constexpr const char* CONFIG = "test/ebbenhall/config";
const std::vector<int> SEVENS{7, 7, 7};

/// Sevens over the first two reels, which expand into the arrow "7_2".
std::map<int, int> sevensOnTwoReels() {
    return {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 5}, {7, 6}, {8, 8}};
}

Value feature(const char* text) {
    return Value::object({{"feature", text}});
}

class EbbenhallMeterTest : public FeatureTest {
protected:
    /// Its chest bonus, 4, is a run of free spins too.
    void open(const char* text) {
        load(text);
        tap("typeBtn");
    }

    void load(const char* text) {
        editGame([](const Xml& game) {
            for (const char* id : {"4", "5"}) {
                const Xml entry = game["bonus_games"].append("game");
                entry.setAttribute("id", id);
                entry.setAttribute("type", "freeSpin");
            }
        });
        patchReply("bets", feature(text));
        start(CONFIG);
    }

    /// The expansion that wins the chest bonus, with the chests as the spin leaves them.
    void scriptChestBonus(const char* chests) {
        scriptSpin(
            {.cells = sevensOnTwoReels(), .bonusId = 4, .bonusRows = {}, .granted = 1, .extra = feature(chests)});
    }

    void playRunFromItsPrompt() {
        scriptStep();
        tapReels();
        finishFreeSpins();
        runUntilIdle();
        expectSettled();
    }

    CollectEbbenhallFeature& meter() { return *findModule<CollectEbbenhallFeature>(); }
    Clip& chests() { return *findAsset("CollectEbbenhallFeature"); }
    bool onScreen() { return chests().stage() != nullptr; }
    std::string counter(int chest) { return chests().child<TextField>(concat("txtCounterEbbenhall", chest)).text(); }
    TextField& highlight(int chest) { return chests().child<TextField>(concat("txtCounterEbbenhallHighlight", chest)); }
    Clip& chest(int n) { return chests().child<Clip>(concat("mcChestEbbenhall", n)); }
    std::string_view hudState() { return findModule<SlotHudController>()->stateName(); }
};

TEST_F(EbbenhallMeterTest, AnExpansionRaisesTheLowestRisenChestAndItsBonusGivesFifteenSpins) {
    open("1;4;3;4;0;4;0;4");
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(counter(2), "3/4");
    scriptChestBonus("1;4;4;4;1;4;0;4");
    startSpin();
    waitFor(CollectEbbenhallFeature::HIGHLIGHT);
    EXPECT_EQ(counter(2), "4/4");
    EXPECT_EQ(counter(3), "1/4");
    EXPECT_TRUE(chest(2).isPlaying());
    EXPECT_FALSE(chest(3).isPlaying());
    EXPECT_TRUE(isVisible("mc_fArrow_7_2"));
    // The HUD has moved to its free-spin prompt, which has started the run, and waits for the arrow.
    EXPECT_EQ(spy().count(CExtraFreeRotationMessages::INITIATED), 1);
    EXPECT_EQ(hudState(), SlotHudMessages::STATE_DISABLED);
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 15);
    waitFor([this] { return isVisible("popupCollectAlt"); }, "the chest bonus pop-up");
    EXPECT_FALSE(isVisible("mc_fArrow_7_2"));
    EXPECT_EQ(hudState(), SlotHudMessages::STATE_POPUP_PRESPIN);

    scriptStep();
    tapReels();
    runFor(0.1s);
    EXPECT_EQ(counter(2), "0/4");
    EXPECT_EQ(slotServer().GetFeatureData().text(), "0;4;0;4;0;4;0;4");
    EXPECT_FALSE(isVisible("popupCollectAlt"));
    EXPECT_FALSE(onScreen());
    finishFreeSpins();
    runUntilIdle();
    EXPECT_TRUE(onScreen());
    expectSettled();
    // The run took its fifteen spins as it began: nothing is left for the next run of the session, such as a coupon's.
    EXPECT_FALSE(CExtraFreeRotationMessages::state().FreeSpinsFromBonus);
}

TEST_F(EbbenhallMeterTest, AnExpansionWithoutARiseOnlyGivesTheHudBack) {
    open("1;4;3;4;0;4;0;4");
    scriptSpin({.cells = sevensOnTwoReels(), .extra = feature("1;4;3;4;0;4;0;4")});
    spin();
    runUntilIdle();
    EXPECT_FALSE(isVisible("mc_fArrow_7_2"));
    EXPECT_EQ(hudState(), SlotHudMessages::STATE_REGULAR_SPIN);
    expectSettled();
}

TEST_F(EbbenhallMeterTest, AChestBonusWithNoRiseStillReachesItsPrompt) {
    open("1;4;3;4;0;4;0;4");
    scriptChestBonus("1;4;3;4;0;4;0;4");
    startSpin();
    waitFor([this] { return isVisible("popupCollectAlt"); }, "the chest bonus pop-up");
    EXPECT_EQ(hudState(), SlotHudMessages::STATE_POPUP_PRESPIN);
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 15);
    playRunFromItsPrompt();
}

TEST_F(EbbenhallMeterTest, AnyOtherBonusHeldForTheArrowReachesItsPrompt) {
    open("1;4;3;4;0;4;0;4");
    scriptSpin({.cells = sevensOnTwoReels(),
                .bonusId = 5,
                .bonusRows = {},
                .granted = 1,
                .extra = feature("2;4;3;4;0;4;0;4")});
    startSpin();
    waitFor(CExtraFreeRotationMessages::INITIATED);
    EXPECT_EQ(hudState(), SlotHudMessages::STATE_DISABLED);
    waitFor([this] { return hudState() == SlotHudMessages::STATE_POPUP_PRESPIN; }, "the prompt of the run");
    EXPECT_FALSE(isVisible("popupCollectAlt"));
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 15);
    playRunFromItsPrompt();
}

TEST_F(EbbenhallMeterTest, AnExpansionWithoutItsArrowStillShowsTheChestAndReachesThePrompt) {
    removeAsset("mc_fArrow_7_2");
    open("1;4;3;4;0;4;0;4");
    scriptChestBonus("1;4;4;4;1;4;0;4");
    startSpin();
    waitFor(CollectEbbenhallFeature::HIGHLIGHT);
    EXPECT_EQ(counter(2), "4/4");
    EXPECT_TRUE(chest(2).isPlaying());
    waitFor([this] { return isVisible("popupCollectAlt"); }, "the chest bonus pop-up");
    EXPECT_EQ(hudState(), SlotHudMessages::STATE_POPUP_PRESPIN);
    EXPECT_EQ(std::ranges::count_if(
                  logLines(), [](const std::string& line) { return line.find("mc_fArrow_7_2") != std::string::npos; }),
              1);
    playRunFromItsPrompt();
}

TEST_F(EbbenhallMeterTest, ABlinkEndsAtTheNextSpinsEnd) {
    open("1;4;3;4;0;4;0;4");
    scriptSpin({.cells = sevensOnTwoReels(), .extra = feature("2;4;3;4;0;4;0;4")});
    startSpin();
    waitFor(CollectEbbenhallFeature::HIGHLIGHT);
    runFor(0.2s);
    EXPECT_TRUE(highlight(1).visible());
    scriptSpin({.extra = feature("2;4;3;4;0;4;0;4")});
    spin();
    EXPECT_FALSE(highlight(1).visible());
    expectSettled();
}

/// A chest bonus that the game reopens after a kill: before its first free spin it shows its pop-up at once and gives
/// fifteen spins; later it goes on with the spins that the server counts and shows no pop-up. The chests stay off the
/// screen for the whole run, and come back at its end.
struct Resumed {
    int step;
    bool showsPopUp;
    int spins;
    /// What the player presses to go on.
    const char* goOn;
};

class EbbenhallRestoreTest : public EbbenhallMeterTest, public testing::WithParamInterface<Resumed> {};

INSTANTIATE_TEST_SUITE_P(, EbbenhallRestoreTest,
                         testing::Values(Resumed{1, true, 15, "btnStart"}, Resumed{3, false, 4, "btnContinue"}));

TEST_P(EbbenhallRestoreTest, AReopenedChestBonusGoesOnWithoutItsArrow) {
    const Resumed& resumed = GetParam();
    scriptRestore(4, resumed.step, R"({"all": 4, "counter": 2, "summ": 20})"_value);
    load("1;4;4;4;0;4;0;4");
    scriptStep();
    scriptStep();
    tap("typeBtn");
    waitFor([this] { return spy().count(CExtraFreeRotationMessages::INITIATED) > 0; }, "the reopened run", 60s);
    EXPECT_EQ(isVisible("popupCollectAlt"), resumed.showsPopUp);
    EXPECT_FALSE(isVisible("popupCollect"));
    EXPECT_FALSE(isVisible("mc_fArrow_7_2"));
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, resumed.spins);
    waitFor([this, &resumed] { return canTap(resumed.goOn); }, resumed.goOn);
    EXPECT_FALSE(onScreen());
    tap(resumed.goOn);
    waitFor([this] { return !stepsSent().empty(); }, "the first step of the reopened run", 60s);
    EXPECT_EQ(stepsSent().front(), resumed.step);
    runFor(0.1s);
    EXPECT_FALSE(onScreen());
    EXPECT_FALSE(isVisible("popupCollectAlt"));
    finishFreeSpins();
    runUntilIdle();
    EXPECT_TRUE(onScreen());

    // A chest bonus won afterwards is a fresh one: the chests stay on screen, and the run waits for the arrow.
    scriptChestBonus("1;4;4;4;1;4;0;4");
    startSpin();
    waitFor(CollectEbbenhallFeature::HIGHLIGHT);
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(hudState(), SlotHudMessages::STATE_DISABLED);
    EXPECT_FALSE(isVisible("popupCollectAlt"));
    waitFor([this] { return isVisible("popupCollectAlt"); }, "the fresh chest bonus pop-up");
    playRunFromItsPrompt();
}

} // namespace
} // namespace solvenna::test
