// Nolbrecht's pick of a multiplier before each free spin, played in Ostrival's free spins.
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/single/nolbrecht/NolbrechtFreespinsFeature.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "platform/core/Strings.h"
#include "support/engine/FeatureTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr const char* OSTRIVAL = "games/ostrival/config";
/// Ostrival whose free spins are bonus 3, with which a resumed run starts with a spin.
constexpr const char* SPINS3 = "test/spins3/config";
constexpr int DIRECT_START = 3;
// Free spins under this bonus id are played without the panel of boxes.
constexpr int GIFT = 10;

// Builds one box with its states on 15 frames; a finished win rests on frame 11 and a finished
// loss on frame 15, the labels that the tests compare. Box n stands at 200 + n * 120, so box 4 is
// at 680, and with a hit area 80 wide a gap of 40 keeps a press from meeting the next box.
std::string boxJson(int n) {
    return concat(R"({"name": "mcBox)", n, R"(", "x": )", 200 + n * 120,
                  R"(, "y": 300, "frames": 15, "labels": {"up": 1, "rolling_over": 2, "over": 4,
        "rolling_out": 5, "out": 7, "win": 8, "win_end": 11, "lose": 12, "lose_end": 15}, "children": [
        {"name": "mcHitArea", "rect": [0, 0, 80, 80], "fill": "#fff"}, {"name": "mcPrize", "frames": 6}]})");
}

// Builds as many boxes and frames as BOXS_COUNT says, so these two follow the feature's own count.
// The labels box0 to box5 further down are written out by hand and do not follow it.
std::string artJson() {
    std::vector<std::string> boxes;
    for (int n = 0; n < NolbrechtFreespinsFeature::BOXS_COUNT; ++n)
        boxes.push_back(boxJson(n));
    std::vector<std::string> frames;
    for (int n = 0; n < NolbrechtFreespinsFeature::BOXS_COUNT; ++n)
        frames.push_back(concat(R"({"name": "mcFrame)", n, R"(", "frames": 3})"));
    return concat(R"({"children": [{"name": "mcFeature", "frames": 17, "labels": {"stop": 1, "panel_show": 2,
        "panel_shown": 5, "panel_hide": 6, "panel_hidden": 9, "win_show": 10, "win_shown": 13, "win_hide": 14,
        "win_hidden": 17}, "children": [
        {"name": "mcFeaturePanel", "children": [)",
                  join(boxes, ", "), R"(,
            {"name": "btnAutoselect", "x": 600, "y": 500, "frames": 9, "labels": {"up": 1, "rolling_over": 2, "over": 3, "rolling_out": 4,
                "out": 5, "down": 6, "down_end": 8, "selected": 9}, "children": [{"rect": [0, 0, 60, 30], "fill": "#fff"}]}]},
        {"name": "mcFeatureWin", "frames": 8, "labels": {"stop": 1, "box0": 2, "box1": 3, "box2": 4, "box3": 5,
            "box4": 6, "box5": 7, "all_boxes": 8}, "children": [
            {"name": "mcMultiplier", "children": [{"name": "txtMultiplier", "text": "", "box": [120, 40]}]},
            {"name": "mcAnimation", "frames": 6, "labels": {"setMultiplier": 3}}]},
        {"name": "mcFrame", "frames": 9, "labels": {"start": 1, "start_loop_sound": 2, "loop": 4, "win": 6,
            "win_end": 9}, "children": [{"name": "mcLoopAnimation", "frames": 5}, )",
                  join(frames, ", "), "]}]}]}");
}

/// A pick's reply: the multiplier under the picked box, and those under the others.
Value pickReply(int coef, std::vector<int> others) {
    // pickReply(7, {7, 2}) gives a data object whose coef is 7 and whose coefs list holds two
    // objects, with Key 7 and then Key 2.
    Value coefs = Value::array({});
    for (const int key : others)
        coefs.push(Value::object({{"Key", key}}));
    Value data = Value::object({{"coef", coef}});
    data.set("coefs", coefs);
    return Value::object({{"data", data}});
}

class NolbrechtFreespinsTest : public FeatureTest {
protected:
    // A new run opens the pop-up with btnStart and a resumed one the pop-up with btnContinue, so
    // the button that a test waits for also tells which of them came up.
    NolbrechtFreespinsTest() {
        addAsset("NolbrechtFreespinsFeature", artJson());
        addAsset("popupCollect", R"([{"name": "btnStart", "circle": 30, "fill": "#fff"},
            {"name": "txtFreespinsCount", "text": "", "box": [100, 40]}])");
        addAsset("popupCollectAlt", R"([{"name": "btnContinue", "circle": 30, "fill": "#fff"}])");
    }

    Clip& feature() { return asset("NolbrechtFreespinsFeature").child<Clip>("mcFeature"); }
    Clip& box(int n) { return feature().child<Clip>("mcFeaturePanel").child<Clip>(concat("mcBox", n)); }
    std::string multiplierText() {
        return fieldText("NolbrechtFreespinsFeature", "mcFeature.mcFeatureWin.mcMultiplier.txtMultiplier");
    }
    void waitForPanel() {
        // The long limit leaves time for the free spin before it to play out, as the panel comes
        // back between spins.
        waitFor([this] { return feature().currentFrameLabel() == "panel_shown"; }, "the panel", 20s);
    }
    /// Picks that box, with a reply that turns over every box, and scripts the spin that follows.
    void pickEvery(int box, int coef, const ScriptedSpin& spin = {}) {
        // The reply and the step are queued before the press, because the press sends the pick and
        // the spin follows its answer. Give consecutive picks different multipliers: the last wait
        // compares nothing but the text, and an equal one still showing would end it at once. The
        // parameter hides the method box() in here.
        waitForPanel();
        reply("bonus", pickReply(coef, {2, 3, 4, 5, 10, 24}));
        scriptStep(spin);
        press(concat("mcBox", box));
        waitFor([this, coef] { return multiplierText() == concat("x", coef); }, "the multiplier");
    }
};

TEST_F(NolbrechtFreespinsTest, EachFreeSpinRunsUnderTheMultiplierOfTheBoxPicked) {
    start(OSTRIVAL);
    scriptSpin({.bonusId = FREE_SPINS, .granted = 2});
    spin();
    waitFor([this] { return canTap("txtFreespinsCount") || isVisible("txtFreespinsCount"); }, "the start pop-up");
    EXPECT_EQ(textOf("txtFreespinsCount"), "2");
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 2);
    tap("btnStart");
    waitForPanel();

    reply("bonus", pickReply(10, {2, 3, 4, 5, 0, 24}));
    scriptStep({.win = 0});
    press("mcBox4");
    waitFor([this] { return multiplierText() == "x10"; }, "the multiplier");
    EXPECT_EQ(box(4).currentFrameLabel(), "win_end");
    // The picture of multiplier 10 is the fifth frame of mcPrize.
    EXPECT_EQ(box(4).child<Clip>("mcPrize").currentFrame(), 5);
    EXPECT_EQ(box(0).currentFrameLabel(), "lose_end");
    EXPECT_EQ(feature().child<Clip>("mcFeatureWin").currentFrameLabel(), "box4");

    // A spin without a win opens the panel again at once.
    waitForPanel();
    reply("bonus", pickReply(24, {}));
    scriptStep({.win = 0});
    press("mcBox1");
    // Multiplier 24 sends the win clip to all_boxes, where the 10 before it went to the label of
    // its own box, box4.
    waitFor([this] { return feature().child<Clip>("mcFeatureWin").currentFrameLabel() == "all_boxes"; },
            "the top multiplier");
    finishFreeSpins();
    const std::vector<UrlVariables> picks = requests("bonus");
    // Picks and free spins go out under the same request name, so this list mixes both. The first
    // entry is a pick, since the panel opens before the first spin.
    ASSERT_GE(picks.size(), 2U);
    // Clip names count from 0 and the request counts from 1, so mcBox4 is sent as 5.
    EXPECT_EQ(picks[0]["options"].integer(), 5);
    EXPECT_EQ(picks[0]["version"].integer(), 0);
    expectSettled();
}

TEST_F(NolbrechtFreespinsTest, AResumedRunAsksToContinueAndPicksWithItsStep) {
    // One spin is left and no multiplier is kept, so the panel opens after the pop-up and the pick
    // carries the restored step, 5, as its version.
    scriptRestore(FREE_SPINS, 5, R"({"counter": 1, "data": {}})"_value);
    start(OSTRIVAL);
    waitFor([this] { return canTap("btnContinue"); }, "the pop-up of a resumed run");
    tap("btnContinue");
    waitForPanel();
    // A multiplier that has no picture leaves the box's picture as it was.
    reply("bonus", pickReply(7, {7, 2}));
    scriptStep({.win = 0});
    press("mcBox0");
    waitFor([this] { return multiplierText() == "x7"; }, "the multiplier");
    EXPECT_EQ(box(0).child<Clip>("mcPrize").currentFrame(), 1);
    EXPECT_EQ(box(1).currentFrameLabel(), "lose_end");
    finishFreeSpins();
    const std::vector<UrlVariables> picks = requests("bonus");
    ASSERT_FALSE(picks.empty());
    EXPECT_EQ(picks[0]["version"].integer(), 5);
    EXPECT_EQ(picks[0]["options"].integer(), 1);
}

TEST_F(NolbrechtFreespinsTest, EveryPickTurnsTheBoxesOverAgain) {
    start(OSTRIVAL);
    scriptSpin({.bonusId = FREE_SPINS, .granted = 3});
    spin();
    press("btnStart");
    pickEvery(4, 10);
    // The box that won, and one that was passed over, turn over as the winners of the next picks.
    pickEvery(4, 3);
    pickEvery(1, 5);
    EXPECT_EQ(box(1).currentFrameLabel(), "win_end");
    // Box 4 won the first two picks, so its winning state must give way to a losing one when box 1
    // is picked.
    EXPECT_EQ(box(4).currentFrameLabel(), "lose_end");
    finishFreeSpins();
    // Three picks and the three spins that follow them.
    EXPECT_EQ(requests("bonus").size(), 6U);
    expectSettled();
}

TEST_F(NolbrechtFreespinsTest, AResumedRunOfBonusThreeSpinsFirstUnderItsKeptMultiplier) {
    // The record keeps multiplier 5, so its text is set before anything is tapped while the panel
    // stays hidden.
    scriptRestore(DIRECT_START, 5, R"({"counter": 2, "data": {"coef": 5}})"_value);
    start(SPINS3);
    waitFor([this] { return canTap("btnContinue"); }, "the pop-up of a resumed run");
    EXPECT_EQ(multiplierText(), "x5");
    EXPECT_EQ(feature().currentFrameLabel(), "panel_hidden");
    scriptStep();
    tap("btnContinue");
    waitFor([this] { return requests("bonus").size() == 1; }, "the resumed spin");
    // The spin comes before any pick; the picks follow it.
    pickEvery(2, 3);
    finishFreeSpins();
    const std::vector<UrlVariables> steps = requests("bonus");
    // The counter of 2 makes three requests: the resumed spin, the pick of mcBox2 sent as option
    // 3, and the spin after that pick.
    ASSERT_EQ(steps.size(), 3U);
    EXPECT_EQ(steps[1]["options"].integer(), 3);
    // The picks count their own versions from the run's step.
    EXPECT_EQ(steps[1]["version"].integer(), 5);
    expectSettled();
}

TEST_F(NolbrechtFreespinsTest, AGiftRunHasNoPicks) {
    start(OSTRIVAL);
    scriptSpin({.bonusId = GIFT, .granted = 2});
    scriptStep();
    scriptStep();
    spin();
    press("btnStart");
    finishFreeSpins();
    EXPECT_FALSE(isVisible("mcFeaturePanel"));
    // Two spins make two requests; a pick before each would make four.
    EXPECT_EQ(requests("bonus").size(), 2U);
    expectSettled();
}

TEST_F(NolbrechtFreespinsTest, TheToggleLetsTheFeaturePickUnderItsHighlight) {
    start(OSTRIVAL);
    scriptSpin({.bonusId = FREE_SPINS, .granted = 1});
    spin();
    waitFor([this] { return canTap("btnStart"); }, "the start pop-up");
    tap("btnStart");
    waitForPanel();
    reply("bonus", pickReply(3, {2, 4}));
    scriptStep({.win = 0});
    press("btnAutoselect");
    // With the toggle on, the boxes take no taps, so the player cannot pick against the feature.
    EXPECT_FALSE(canTap("mcBox0"));
    waitFor([this] { return multiplierText() == "x3"; }, "the multiplier of the box that the feature picked", 20s);
    // The feature chooses the box itself, so the test learns the choice from the request and takes
    // 1 off it to find the clip.
    const int picked = requests("bonus").at(0)["options"].integer();
    EXPECT_GE(picked, 1);
    EXPECT_LE(picked, NolbrechtFreespinsFeature::BOXS_COUNT);
    EXPECT_EQ(box(picked - 1).currentFrameLabel(), "win_end");
    finishFreeSpins();
    expectSettled();
}

} // namespace
} // namespace solvenna::test
