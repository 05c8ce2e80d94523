/*
 * Plays scripted spins through the engine and checks features that hold a stopped spin, change
 * cells of the board and then let the spin go on. A typical test adds its art, starts the game,
 * sets a spy that logs cell changes, win displays and spin ends in order, then scripts a board and
 * spins. That log is one list shared by the helpers, so it must be emptied before a second spin,
 * or old entries would satisfy the next wait. A parameterised suite repeats three of the features
 * inside free spins, where the next spin has to wait for the feature.
 */
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/turns/OmbreskSymbolsFeature.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "probe/StageQuery.h"
#include "support/engine/BonusTest.h"

#include <map>
#include <tuple>

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* TURNS = "test/turns/config";
const char* const SQUARE = R"({"rect": [-40, -40, 80, 80], "fill": "#48f"})";

// Labels are a whole JSON object, but children are bare items without brackets, because they are
// joined to the square's list. With no children the comma is left out too, which keeps the JSON
// valid.
std::string clip(int frames, const std::string& labels = "{}", const std::string& children = "") {
    return concat(R"({"frames": )", frames, R"(, "labels": )", labels, R"(, "children": [)", SQUARE,
                  children.empty() ? "" : ", ", children, "]}");
}

/// The wheel of twelve signs, each on its label.
std::string signWheel() {
    std::string labels = "{";
    std::string signs;
    for (int sign = 1; sign <= 12; ++sign) {
        // Each sign's label stands four frames after the one before: sign_1 is at frame 4 and
        // sign_12 at 48, inside the wheel's 50 frames.
        labels += concat(sign > 1 ? ", " : "", R"("sign_)", sign, R"(": )", 4 * sign);
        signs += concat(sign > 1 ? ", " : "", R"({"name": "mcSign_)", sign,
                        R"(", "frames": 12, "labels": {"show": 1, "show_end": 5, "hide": 6, "hide_end": 12},
                            "children": [{"name": "mcSign", "frames": 12}]})");
    }
    return concat(R"({"name": "mc_wheel", "frames": 50, "labels": )", labels, "}, \"children\": [", signs, "]}");
}

// Without the wheel the clip keeps its labels and its three intro rows, so a test can tell what
// depends on the wheel child alone.
std::string ombreskFeature(bool withWheel) {
    std::string children;
    for (int row = 0; row < 3; ++row)
        children += concat(row > 0 ? ", " : "", R"({"name": "mcIntro_)", row, R"(", "frames": 10})");
    if (withWheel)
        children += ", " + signWheel();
    return clip(30, R"({"prepare_wheel": 5, "stop": 10})", children);
}

class CellTurnsTest : public BonusTest {
protected:
    CellTurnsTest() {
        addSounds({"featureAnim", "AngelFly", "FeatureSymbolWin", "featureCollected", "reelCharging", "ArrowHit"});
    }

    // Replaces the spy's message handler. Call it after start() and before the spin; a test that
    // needs its own handler must call this one from it, or the log stays empty.
    void watch() {
        spy().onMessage = [this](const Envelope& msg) {
            if (const auto* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL))
                events.push_back(concat(change->index, "=", change->symbol));
            if (msg.isAnyOf(CWinAnimationMessages::START_INIT, MessagesVO::END_SLOTS))
                events.push_back(std::string(msg.name()));
            return 0;
        };
    }

    // Hands over the log and leaves it empty, so that the next spin in the same test is waited for
    // and compared by its own messages.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    /// The cells that were changed, and whether the win display was started after the last of them and the HUD then
    /// heard that the spin ended. The scatters of this game start a display of their own.
    std::vector<std::string> changedThenReleased() {
        // The first END_SLOTS comes at the last reel stop, before the feature has played, so the
        // second one is awaited. Both are counted over the whole log, which must hold nothing from
        // an earlier spin.
        waitFor([this] { return std::ranges::count(events, "END_SLOTS") >= 2; }, "the release of the spin", 30s);
        std::vector<std::string> changed;
        for (const std::string& event : events)
            if (event.find('=') != std::string::npos)
                changed.push_back(event);
        // Searching backwards finds the last change. If nothing changed, this is rend() and the
        // search below covers the whole log.
        const auto lastChange = std::ranges::find_if(events.rbegin(), events.rend(), [](const std::string& event) {
            return event.find('=') != std::string::npos;
        });
        // Only entries after the last change count. A log of END_SLOTS, 4=16, 10=17, START_INIT,
        // END_SLOTS gives 4=16, 10=17, released; a START_INIT that came only before 10=17 would
        // not add the last word.
        const bool released = std::find(events.rbegin(), lastChange, "START_INIT") != lastChange;
        events.clear();
        if (released)
            changed.push_back("released");
        return changed;
    }
    /// The feature has let the spin go on.
    void waitForRelease() {
        // One START_INIT anywhere in the log ends the wait, so this suits boards without scatters,
        // whose own display would end it too early.
        waitFor([this] { return std::ranges::count(events, "START_INIT") > 0; }, "the release of the spin", 30s);
    }
    int timesPlayed(const std::string& sound) { return static_cast<int>(std::ranges::count(playedSounds, sound)); }

    // Cell changes, written as index=symbol, and message names in the order sent. The equals sign
    // is what tells the two apart.
    std::vector<std::string> events;
};

// Cells are numbered down each reel, three to a reel, from zero: index 7 is 2 * 3 + 1, the third
// reel's middle row. A mark is its sign plus 12, and a turned cell becomes symbol 2.
TEST_F(CellTurnsTest, OmbreskLightsTheMarkedElementAndTurnsItsCellsWild) {
    addAsset("OmbreskSymbolsFeature", ombreskFeature(true));
    addAsset("SymbolToWild", clip(10), 3);
    start(TURNS);
    watch();
    // The super wild on the third reel's middle row; marks 17, 21 and 25 stand for the signs 5, 9 and 13.
    scriptSpin({.cells = {{7, 3}, {1, 17}, {9, 21}, {13, 25}}, .win = 40});
    spin();
    waitForRelease();
    // The first END_SLOTS is the win controller's, at the last reel stop.
    EXPECT_THAT(events, ElementsAre("END_SLOTS", "1=2", "9=2", "13=2", "START_INIT", "END_SLOTS"));
    // The change must reach the server's board as well as the reels: cell 9 was scripted as 21 and
    // now reads 2.
    EXPECT_THAT(slotServer().GetWheel()[9], 2);
    EXPECT_EQ(timesPlayed("FeatureSymbolWin"), 1);
    EXPECT_EQ(timesPlayed("reelCharging"), 1);
    // The signs of the element with 5, 9 and 13 are lit, and the others are not.
    const Clip& wheel = asset("OmbreskSymbolsFeature").child<Clip>("mc_wheel");
    for (int sign = 1; sign <= 12; ++sign) {
        SCOPED_TRACE(sign);
        // The wheel's labels count from 1 and the signs from 4, so signs 5, 9 and 13 are labels 2,
        // 6 and 10.
        const bool lit = sign == 2 || sign == 6 || sign == 10;
        EXPECT_EQ(wheel.child<Clip>(concat("mcSign_", sign)).currentLabel(), lit ? "show_end" : "hide_end");
    }
    expectSettled();
}

TEST_F(CellTurnsTest, OmbreskWithNothingMarkedStopsOnASignAndLightsNone) {
    addAsset("OmbreskSymbolsFeature", ombreskFeature(true));
    addAsset("SymbolToWild", clip(10));
    start(TURNS);
    watch();
    // Every element stands on the reels: no sign is free to say that none has won.
    scriptSpin({.cells = {{6, 3}, {0, 4}, {3, 5}, {1, 6}, {4, 7}}});
    spin();
    waitForRelease();
    EXPECT_THAT(events, ElementsAre("END_SLOTS", "START_INIT", "END_SLOTS"));
    const Clip& wheel = asset("OmbreskSymbolsFeature").child<Clip>("mc_wheel");
    EXPECT_TRUE(wheel.currentLabel().starts_with("sign_"));
    // The label show is on a sign's first frame. A sign still there has been neither lit nor
    // hidden.
    for (int sign = 1; sign <= 12; ++sign)
        EXPECT_EQ(wheel.child<Clip>(concat("mcSign_", sign)).currentLabel(), "show");
    expectSettled();
}

// Signs fall into four elements by (sign - 4) % 4, so 5, 9 and 13 all give 1. An element of -1
// means that nothing was marked, and the second argument then lists the signs on the reels.
TEST_F(CellTurnsTest, OmbreskSignChoiceFollowsTheMarkedElementOrAnAbsentOne) {
    // Any of the three signs is a right answer, so the choice is repeated to give a wrong one the
    // chance to show.
    for (int round = 0; round < 20; ++round) {
        EXPECT_THAT((std::vector{5, 9, 13}), testing::Contains(OmbreskSymbolsFeature::chooseSign(1, {})));
        // Elements 0 and 1 stand on the wheel; 2 does not.
        EXPECT_THAT((std::vector{6, 10, 14}), testing::Contains(OmbreskSymbolsFeature::chooseSign(-1, {4, 9})));
    }
}

// In index order the super wild in cell 1, on the first reel, comes before the one in cell 7, on
// the third. The feature then stays out and the mark in cell 9 is not turned.
TEST_F(CellTurnsTest, OmbreskPlaysOnlyForASuperWildFirstFoundOnTheThirdReel) {
    addAsset("OmbreskSymbolsFeature", ombreskFeature(false));
    addAsset("SymbolToWild", clip(10));
    start(TURNS);
    watch();
    scriptSpin({.cells = {{1, 3}, {7, 3}, {9, 21}}});
    spin();
    waitForRelease();
    EXPECT_THAT(takeEvents(), ElementsAre("END_SLOTS", "START_INIT", "END_SLOTS"));
    EXPECT_EQ(timesPlayed("featureAnim"), 0);
    expectSettled();

    // Without its wheel the feature clip plays through, and the marked cell still turns.
    scriptSpin({.cells = {{8, 3}, {9, 21}}});
    spin();
    waitForRelease();
    EXPECT_THAT(takeEvents(), ElementsAre("END_SLOTS", "9=2", "START_INIT", "END_SLOTS"));
    expectSettled();
}

// The head is symbol 20, here on the first reel's middle row. Cells turn in index order whatever
// their mark: cell 9 with 23 goes before cell 13 with 22.
TEST_F(CellTurnsTest, FenwarrowsCupidShootsTheMarkedCellsOneAfterAnother) {
    addAsset("FenwarrowSymbolsFeature");
    addAsset("AnimationCupid", clip(20, R"({"arrow": 8})"));
    addAsset("AnimationArrow", clip(16, R"({"swap": 6})", R"({"name": "mcSymbol", "frames": 30, "stop": 1})"));
    start(TURNS);
    watch();
    scriptSpin({.cells = {{1, 20}, {4, 21}, {9, 23}, {13, 22}}, .win = 30});
    spin();
    waitForRelease();
    EXPECT_THAT(takeEvents(), ElementsAre("END_SLOTS", "4=2", "9=2", "13=2", "START_INIT", "END_SLOTS"));
    EXPECT_EQ(timesPlayed("AngelFly"), 3);
    EXPECT_EQ(timesPlayed("ArrowHit"), 3);
    EXPECT_EQ(slotServer().GetWheel()[13], 2);
    expectSettled();

    // The head below the first reel's two top cells marks nothing.
    scriptSpin({.cells = {{2, 20}, {4, 21}}});
    spin();
    waitForRelease();
    EXPECT_THAT(takeEvents(), ElementsAre("END_SLOTS", "START_INIT", "END_SLOTS"));
    expectSettled();
}

// The label of a reel is at frame 4 * (reel + 1), from 4 to 20, and there is one child for each
// row, named by the prefix and the row from zero.
std::string acrossTheReels(const std::string& rowPrefix) {
    std::string rows;
    for (int row = 0; row < 3; ++row)
        rows += concat(row > 0 ? ", " : "", R"({"name": ")", rowPrefix, row, R"(", "frames": 10})");
    return clip(32, R"({"reel0": 4, "reel1": 8, "reel2": 12, "reel3": 16, "reel4": 20})", rows);
}

// The change 4=16 sets a cell to the symbol it already has, so only the message shows that it was
// set. The wild in cell 13 is in row 1, which is why child 1 is the visible one.
TEST_F(CellTurnsTest, NolbrechtsClipPlaysEachReelsOverlaysAndSetsTheirCellsAgain) {
    addSounds({"featurePrepare"});
    addAsset("NolbrechtSymbolsFeature", acrossTheReels("mcNolbrecht_"));
    addAsset("NolbrechtFeaturePopup", clip(10));
    addAsset("mcToTransform_16", clip(8));
    addAsset("mcToTransform_17", clip(8));
    start(TURNS);
    watch();
    int addedSpinsShown = 0;
    // Keeps a copy of the handler set by watch(), so that the new one can count its message and
    // still fill the log.
    const auto noteEvents = spy().onMessage;
    spy().onMessage = [&](const Envelope& msg) {
        addedSpinsShown += msg.is(CExtraFreeRotationMessages::MANUAL_SHOW_MORE_SPINS);
        return noteEvents(msg);
    };
    // The wild in the last reel's middle row.
    scriptSpin({.cells = {{13, 1}, {4, 16}, {10, 17}}, .win = 20});
    spin();
    EXPECT_THAT(changedThenReleased(), ElementsAre("4=16", "10=17", "released"));
    EXPECT_EQ(timesPlayed("featurePrepare"), 1);
    EXPECT_GE(addedSpinsShown, 1);
    const Clip& feature = asset("NolbrechtSymbolsFeature");
    EXPECT_TRUE(feature.child("mcNolbrecht_1").visible());
    EXPECT_FALSE(feature.child("mcNolbrecht_0").visible());
    expectSettled();

    // A wild on the first reel comes first, so the one on the last arms nothing.
    scriptSpin({.cells = {{0, 1}, {13, 1}, {4, 16}}});
    spin();
    // No release is awaited, as the feature should not play. The fixed time lets a wrong change
    // turn up; the log was emptied after the first spin, so its 4=16 is not counted here.
    runFor(3s);
    expectSettled();
    EXPECT_EQ(std::ranges::count_if(events, [](const std::string& event) { return event == "4=16"; }), 0);
}

TEST_F(CellTurnsTest, OrvendelGivesEachCellOfItsRangeAnOverlayOfItsOwn) {
    addAsset("OrvendelSymbolsFeature", acrossTheReels("mcButterfly_"));
    // Both cells are covered at the same time, so one copy of the overlay would not be enough.
    addAsset("mcToTransform_15", clip(8), 2);
    start(TURNS);
    watch();
    scriptSpin({.cells = {{12, 1}, {3, 15}, {4, 15}}});
    spin();
    // The overlays have to be caught while the feature plays, hence before the wait for the
    // release.
    waitFor([this] { return sim::findVisible(sim().stage(), "mcToTransform_15").size() == 2; }, "both overlays", 20s);
    EXPECT_THAT(changedThenReleased(), ElementsAre("3=15", "4=15", "released"));
    expectSettled();
}

// One case of the free spin suite. The feature's own clip is not in the art, because the test
// builds it from the name.
struct FreeSpinTurns {
    std::string feature;
    /// Further art, by name, with the number of copies.
    std::vector<std::tuple<std::string, std::string, int>> art;
    /// A free spin that arms the feature.
    std::map<int, int> cells;

    // GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
    // struct.
    friend void PrintTo(const FreeSpinTurns& turns, std::ostream* out) { *out << turns.feature; }
};

std::vector<FreeSpinTurns> freeSpinTurns() {
    return {
        {"OrvendelSymbolsFeature", {{"mcToTransform_15", clip(8), 1}}, {{12, 1}, {3, 15}}},
        {"FenwarrowSymbolsFeature",
         {{"AnimationCupid", clip(20, R"({"arrow": 8})"), 1},
          {"AnimationArrow", clip(16, R"({"swap": 6})", R"({"name": "mcSymbol", "frames": 30, "stop": 1})"), 1}},
         {{1, 20}, {4, 21}, {9, 23}, {13, 22}}},
        {"OmbreskSymbolsFeature", {{"SymbolToWild", clip(10), 3}}, {{7, 3}, {1, 17}, {9, 21}, {13, 25}}},
    };
}

class CellTurnsInFreeSpinsTest : public CellTurnsTest, public testing::WithParamInterface<FreeSpinTurns> {};

// The feature name becomes the test's suffix, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(, CellTurnsInFreeSpinsTest, testing::ValuesIn(freeSpinTurns()),
                         [](const auto& info) { return info.param.feature; });

// Only the first free spin arms the feature; the second is there to show whether it starts too
// early.
TEST_P(CellTurnsInFreeSpinsTest, TheGameGivenBackWhileTheFeaturePlaysWaitsForIt) {
    const FreeSpinTurns& turns = GetParam();
    if (turns.feature == "OrvendelSymbolsFeature")
        addAsset(turns.feature, acrossTheReels("mcButterfly_"));
    else if (turns.feature == "OmbreskSymbolsFeature")
        addAsset(turns.feature, ombreskFeature(true));
    else
        addAsset(turns.feature);
    for (const auto& [name, json, copies] : turns.art)
        addAsset(name, json, copies);
    start(TURNS);
    scriptSpin({.bonusId = FREE_SPINS, .granted = 2});
    scriptStep({.cells = turns.cells});
    scriptStep();
    spin();
    press("ButtonStart");
    waitFor([this] { return stepsSent().size() == 1; }, "the first free spin", 30s);
    waitFor(MessagesVO::LAST_REEL_STOPED, 30s);
    // If the feature held nothing here, the unlock below would prove nothing, so the test stops at
    // once.
    ASSERT_EQ(send(MessagesVO::IS_WIN_PAUSED), 1) << "the feature plays";
    ASSERT_THAT(stepsSent(), ElementsAre(1));
    // The lobby gives the game back as a window closes.
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
    EXPECT_THAT(stepsSent(), ElementsAre(1));
    finishFreeSpins();
    expectSettled();
    // The second step goes out only after the feature has ended, and just once.
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2));
}

TEST_F(CellTurnsTest, OrvendelOpensItsFreeSpinsWithTheirCountAndTheBonusGamesMultiplier) {
    addAsset("OrvendelSymbolsFeature", acrossTheReels("mcButterfly_"));
    addAsset("popupCollect", R"([
        {"name": "txtFreeSpinCount", "text": "", "box": [80, 30]},
        {"name": "txtFreeSpinMultiplier", "text": "", "box": [80, 30], "y": 40},
        {"name": "btnStart", "rect": [0, 0, 80, 40], "fill": "#48f", "x": 300, "y": 300}
    ])");
    start(TURNS);
    scriptSpin({.bonusId = 3, .granted = 2});
    scriptStep();
    scriptStep();
    // Sent before the spin, so the multiplier is known when the free spins open. The popup's field
    // starts empty, so a 3 in it must have been set by the game.
    spy().SendMessageExclude(OrvendelSymbolsFeatureMessages::SET_FREESPINS_MULTIPLIER, 3);
    spin();
    waitFor(MessagesVO::START_FREE_ROTAION, 20s);
    runFor(1s);
    EXPECT_EQ(fieldText("popupCollect", "txtFreeSpinMultiplier"), "3");
    press("btnStart");
    finishFreeSpins();
    expectSettled();
}

} // namespace
} // namespace solvenna::test
