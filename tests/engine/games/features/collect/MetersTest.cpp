// The collect meters in the real slot, on a phone and on the desktop, with the least art that each needs.
#include "engine/basecore/CModuleManager.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/collect/CoinMeter.h"
#include "engine/games/features/collect/meters/TuvessleMultiplierFeature.h"
#include "engine/shared/ClientReceiveMsgVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "support/engine/FeatureTest.h"

namespace solvenna::test {
namespace {

using namespace engine;

// One row of data for a meter: the module's name, the smallest art it can work with, and sample
// strings with the text they must produce. The pointers are kept as they are, so whatever they
// point to has to outlive the row.
struct Meter {
    const char* name;
    const char* art;
    /// The field with the count, if a phone has one.
    const char* text;
    /// The strings of a count of 2 and of 3, and how they read.
    const char* two;
    const char* three;
    const char* twoShown;
    const char* threeShown;
    // Whether opening the game with this meter must report the feature button to the client, once.
    bool wantsButton = true;
};

const Meter KLENMAR{"CollectKlenmarFeature",
                    R"({"frames": 12, "children": [{"name": "txtCount", "text": ""}]})",
                    "txtCount",
                    "2;5",
                    "3;5",
                    "2",
                    "3"};
// Has no text field, so the shown texts are empty and EveryMeterTest skips reading one.
const Meter TREVALDE{"CollectTrevaldeFeature", R"({"frames": 6})", nullptr, "2;5", "3;5", "", ""};
const Meter SINDRALO{"SindraloFeature",
                     R"([{"name": "winAni", "frames": 12}, {"name": "value", "text": ""}])",
                     "value",
                     "2;5",
                     "3;5",
                     "2/5",
                     "3/5"};
// Two counters share the maximum at the end of the string: "1;2;5" is 1 of 5 and 2 of 5. The text
// path points at the second counter, hence "2/5".
const Meter CRANDOLPHS{"CollectCrandolphsFeature", R"([
    {"name": "mcCounter0", "frames": 12, "children": [{"name": "txtCount", "text": ""}]},
    {"name": "mcCounter1", "frames": 12, "children": [{"name": "txtCount", "text": ""}]},
    {"name": "barMc1", "rect": [0, 0, 100, 8], "fill": "#fff", "x": 10},
    {"name": "barMc2", "rect": [0, 0, 100, 8], "fill": "#fff", "x": 10}])", "mcCounter1.txtCount", "1;2;5", "1;3;5", "2/5", "3/5"};
// Pairs of count and maximum, one for each stage, filled from the last pair to the first. In
// "9;0;5;0;5;2;5;5;5;" the last pair is full, so the one before it counts and reads "2/5".
const Meter FEMBERLO{"CollectFemberloFeature", R"({
    "frames": 40, "labels": {"stage0": 1, "stage1": 11, "stage2": 21, "stage3": 31},
    "children": [{"name": "mcIncrease", "frames": 12}, {"name": "txtCount", "text": ""}]})",  "txtCount", "9;0;5;0;5;2;5;5;5;",
                     "9;0;5;0;5;3;5;5;5;",     "2/5", "3/5"};
// The container needs its long timeline because the charge is a position in it: a count of 2 rests
// on frame 20 and a count of 3 on frame 30.
const Meter TRASKELL{"CollectTraskellFSFeature",
                     R"({"frames": 20, "labels": {"pause": 10}, "children": [
    {"name": "mcContainer", "frames": 79, "children": [{"name": "mcText", "children": [{"name": "txtCaption", "text": ""}]}]}]})",
                     nullptr,
                     "2;5",
                     "3;5",
                     "",
                     "",
                     false};

// The fields are the stage, the seconds left, the count, the maximum and the bank: "0;7200;2;20;5"
// is the first stage with two hours left, 2 of 20 collected and 5 in the bank.
const Meter TIMER_CHEST{"CollectTimerChestFeature", R"({
    "frames": 40, "labels": {"stage0": 1, "stage1": 11, "stage2": 21, "stage3": 31}, "children": [
    {"name": "mcIncrease", "frames": 12}, {"name": "mcProgress", "frames": 20},
    {"name": "mcTime", "frames": 1, "x": 40, "children": [{"name": "txtTime", "text": ""}]},
    {"name": "txtCount", "text": ""}, {"name": "txtBank", "text": ""}]})", "txtCount", "0;7200;2;20;5", "0;7190;3;20;6", "2/20", "3/20"};

// Holds both texts of the payout, mcText0 and mcText1; the pop-up shows one of them, and mcText1
// carries the time that the next stage allows.
constexpr const char* CHEST_POPUP = R"([{"name": "txtBank", "text": ""}, {"name": "mcText0", "frames": 1},
    {"name": "featureCollect", "rect": [0, 0, 60, 30], "fill": "#fff"},
    {"name": "mcText1", "frames": 1, "children": [{"name": "txtTime", "text": ""}]}])";

// Fifty frames for a maximum of 10 make five frames a step, so counts of 2, 3 and 10 rest on
// frames 10, 15 and 50.
const Meter QUANDREL{
    "CollectQuandrelFeature", R"({"frames": 50, "children": [
    {"name": "txtCount", "text": ""}, {"name": "mcWave", "frames": 10}]})", "txtCount", "2;10", "3;10", "2/10", "3/10"};

constexpr const char* QUANDREL_LINE = R"([{"name": "mcLock2", "frames": 6}, {"name": "mcLock3", "frames": 6},
    {"name": "mcFire", "frames": 15}])";

/// Five reel charges, in the art of a meter: a frame for each charge, then the fill into the loop.
std::string reelCharges(const char* extra = "") {
    std::string art = R"({"frames": 2, "children": [)";
    for (int reel = 0; reel < 5; ++reel)
        art += concat(R"({"name": "mcReel)", reel, R"(", "frames": 30,
                       "labels": {"collected": 10, "loop_start": 15, "loop_end": 20},
                       "children": [{"name": "mcIncrease", "frames": 6}]},)");
    // Each reel's entry ends in a comma, so an empty child closes the list. Anything passed as
    // extra has to end in a comma too.
    return art + extra + "{}]}";
}

// Kept in a named object because the Meter below stores only the c_str() pointer. It must also be
// defined above that row, as objects in one source file are initialized in order.
const std::string TUVESSLE_ART = reelCharges();
/// Over the reels, not in the meter's module.
Clip& tuvessle() {
    return *findAsset("CollectTuvessleFeature");
}

const Meter TUVESSLE{"CollectTuvessleFeature", TUVESSLE_ART.c_str(), nullptr, "", "", "", "", false};

constexpr const char* RISE = R"({"frames": 20, "children": [{"circle": 9, "fill": "#fff"}]})";

Value feature(const char* text) {
    return Value::object({{"feature", text}});
}

class MetersTest : public FeatureTest {
protected:
    enum Device { Phone, Desktop };

    void addArt(Device device, const std::string& name, std::string_view art) {
        if (device == Phone)
            return addAsset(name, art);
        const std::string path = "test/desktop/game.movie";
        const std::string_view exports = R"("exports":{)";
        // Reads the movie back on each call, so art added earlier in the same test stays in. The
        // new export goes in front of the existing ones, right behind the opening brace.
        std::string movie = fileContent(path).value();
        addFile(path, movie.insert(movie.find(exports) + exports.size(), concat("\"", name, "\":", art, ",")));
    }

    /// Ostrival with that meter, whose free spins have the ids 3 and 4.
    void open(const Meter& meter, Device device, const Value& bets) {
        // Remembered so that shown() knows the meter's text field. Art, game entries and the bets
        // reply are all prepared before the start, which loads them.
        meter_ = &meter;
        addArt(device, meter.name, meter.art);
        editGame([](const Xml& game) {
            for (const char* id : {"3", "4"}) {
                const Xml entry = game["bonus_games"].append("game");
                entry.setAttribute("id", id);
                entry.setAttribute("type", "freeSpin");
            }
        });
        patchReply("bets", bets);
        start(device == Phone ? OSTRIVAL : DESKTOP);
    }

    /// A bets reply that finds the player at the second of two free spins.
    static Value resumed(int bonusId, const char* text) {
        Value bets = R"({"bonus": {"guid": "g", "version": 2, "lines": 20,
                                   "restore": {"all": 2, "counter": 1, "summ": 0, "gamewin": 0}}})"_value;
        // The hash of the bonus entry says which bonus is being resumed, so one template serves
        // for ids 3 and 4.
        bets["bonus"].set("hash", bonusId);
        bets.set("feature", text);
        return bets;
    }

    void spinTo(const char* text, ScriptedSpin how = {}) {
        // Replaces any extra data in the passed spin: the text is the feature string.
        how.extra = feature(text);
        scriptSpin(how);
        spin();
    }

    /// Only the meter can start these free spins: nothing on the reels is to blame.
    void fill(const char* text, int bonusId) { spinTo(text, {.bonusId = bonusId, .bonusRows = {}, .granted = 1}); }

    void playLastFreeSpin(std::string_view button) {
        // Scripts a single step, which fits a resumed run with one spin left. The button is
        // whichever one begins the run in that test.
        scriptStep();
        press(button);
        finishFreeSpins();
        runUntilIdle();
    }

    CollectMeter& module() { return *findModule<CollectMeter>(); }
    Clip& art() { return module().childAt<Clip>(0); }
    // Without a path it reads the meter's own field, so a meter whose text is null needs an
    // explicit path here.
    std::string shown(const char* path = nullptr) { return art().child<TextField>(path ? path : meter_->text).text(); }
    int signals() { return spy().count(FeaturePanelMessages::SHOW_ACTION); }
    // The feature string as the game holds it now, which includes what a meter wrote back after
    // emptying itself.
    static std::string stored() { return FeatureFields::current().text(); }

    void setText(const char* name, const char* text) {
        editGame([=](const Xml& game) { game.parent().parent()["texts"]["game"].setAttribute(name, text); });
    }

    const Meter* meter_ = nullptr;
};

// The parameter is a pointer, so a test can recognize a particular meter by its address.
class EveryMeterTest : public MetersTest, public testing::WithParamInterface<const Meter*> {};

TEST_P(EveryMeterTest, ShowsTheServersCountAndSurvivesNonsense) {
    const Meter& meter = *GetParam();
    addAsset("FeatureAnimation", RISE);
    addAsset("FeaturePanel");
    open(meter, Phone, feature(meter.two));
    EXPECT_EQ(eventsOf(ClientReceiveMsgVO::VISIBLE_FEATURE_BTN).size(), meter.wantsButton ? 1u : 0u);
    EXPECT_EQ(meter.text ? shown() : "", meter.twoShown);
    // On a phone the meter stays in view during a bonus; the Sindralo test sees the desktop hide
    // it.
    send(MessagesVO::START_BONUS);
    EXPECT_TRUE(module().visible());
    send(MessagesVO::END_BONUS);

    const int before = signals();
    spinTo(meter.three);
    EXPECT_EQ(meter.text ? shown() : "", meter.threeShown);
    // A rise by one signals the panel once. Trevalde is the exception, since it plays animations
    // of its own for each count.
    EXPECT_EQ(signals() - before, &meter == &TREVALDE ? 0 : 1);

    // Fields that are no numbers must neither start a bonus nor touch the HUD, even after the two
    // seconds in which a delayed reaction could come.
    spinTo("x;;");
    runFor(2s);
    EXPECT_EQ(spy().count(BonusGameHolderMessages::START), 0);
    EXPECT_EQ(spy().count(SlotHudMessages::RESTORE_STATE), 0);

    // The game is left in the middle of a rise.
    spinTo("5;5;5;5;5;5;5;5;");
    // Unloads with animations and timers still pending, then runs on, so a callback that outlived
    // its meter would come to light here.
    unload();
    runFor(2s);
}

INSTANTIATE_TEST_SUITE_P(, EveryMeterTest,
                         testing::Values(&KLENMAR, &TREVALDE, &SINDRALO, &CRANDOLPHS, &FEMBERLO, &TRASKELL,
                                         &TIMER_CHEST),
                         [](const auto& row) { return std::string(row.param->name); });

TEST(FeatureFieldsTest, WhatIsNoNumberReadsAsZero) {
    const FeatureFields fields("3.9;;x;12.5");
    // The fraction is cut off, so 3.9 counts as 3, and the empty field behind it gives a maximum
    // of 0.
    EXPECT_EQ(fields.counter(0), (MeterCount{3, 0}));
    // An index before the first field reads as an empty count and does not fail.
    EXPECT_EQ(fields.counter(-2), MeterCount{});
    EXPECT_EQ(fields.amount(2), 0);
    EXPECT_EQ(fields.amount(3), 12.5);
    // A maximum of 0 gives a share of 0, with no division by it.
    EXPECT_EQ(fields.counter(0).share(), 0);
    // Writing past the end adds the fields in between as empty ones, so "7" becomes "7;;4".
    EXPECT_EQ(FeatureFields("7").set(2, 4).text(), "7;;4");
}

TEST_F(MetersTest, KlenmarStartsItsFreeSpinsAfterASecondAndHidesForThem) {
    open(KLENMAR, Desktop, feature("4;5"));
    fill("5;5", 4);
    // The checks at 0.8 and 1.2 seconds close in on the one second that the meter waits before it
    // gives the start signal.
    runFor(0.8s);
    EXPECT_EQ(art().currentFrame(), 1);
    EXPECT_EQ(spy().count(BonusGameHolderMessages::START), 0);
    runFor(0.4s);
    EXPECT_EQ(spy().count(BonusGameHolderMessages::START), 1);
    waitFor([] { return shared().IsFreeRotating; }, "the free spins");
    EXPECT_FALSE(module().visible());
}

TEST_F(MetersTest, KlenmarReopenedInItsFreeSpinsIsFullUntilTheyEnd) {
    // The string says 1 of 5, but a player who returns inside the free spins must have filled the
    // meter, so it shows 5. The count goes to 0 when the run ends, and "0;5" is written back.
    open(KLENMAR, Phone, resumed(4, "1;5"));
    EXPECT_EQ(shown(), "5");
    playLastFreeSpin("btnContinue");
    EXPECT_EQ(shown(), "0");
    EXPECT_EQ(stored(), "0;5");
}

TEST_F(MetersTest, TrevaldeAnimatesEachCountAndStartsItsBonusAfterTheLast) {
    addArt(Desktop, "FeatureAnimation3", RISE);
    addArt(Desktop, "FeatureAnimation5", RISE);
    open(TREVALDE, Desktop, feature("2;5"));
    EXPECT_EQ(art().currentFrame(), 3);

    // The meter rests on the frame after its count, so 2 is frame 3. While the animation for 3
    // plays the frame stays where it was, and the next spin cuts the animation short and moves it
    // to 4.
    spinTo("3;5");
    EXPECT_TRUE(isVisible("FeatureAnimation3"));
    EXPECT_EQ(art().currentFrame(), 3);
    scriptSpin({.bonusId = 4, .bonusRows = {}, .extra = feature("5;5")});
    startSpin();
    EXPECT_FALSE(isVisible("FeatureAnimation3"));
    EXPECT_EQ(art().currentFrame(), 4);

    waitFor(BonusGameHolderMessages::START);
    EXPECT_FALSE(isVisible("FeatureAnimation5"));
    EXPECT_EQ(art().currentFrame(), 6);
}

TEST_F(MetersTest, SindraloStartsOverWithABonusGame) {
    open(SINDRALO, Desktop, feature("4;5"));
    EXPECT_FALSE(art().child<Clip>("winAni").isPlaying());
    // On the desktop the bonus both empties the meter and hides it until END_BONUS.
    send(MessagesVO::START_BONUS);
    EXPECT_EQ(shown(), "0/5");
    EXPECT_FALSE(module().visible());
    send(MessagesVO::END_BONUS);
    EXPECT_TRUE(module().visible());
    spinTo("1;5");
    EXPECT_TRUE(art().child<Clip>("winAni").isPlaying());
}

TEST_F(MetersTest, CrandolphsEmptiesOnlyTheFullCounterAndItsBar) {
    open(CRANDOLPHS, Phone, feature("6;29;30"));
    // The second counter gets 31 of 30, which is shown capped as "30/30" with its bar all the way
    // out at x 10. The first has not changed and must not animate.
    spinTo("6;31;30");
    EXPECT_FALSE(art().child<Clip>("mcCounter0").isPlaying());
    EXPECT_TRUE(art().child<Clip>("mcCounter1").isPlaying());
    EXPECT_EQ(shown(), "30/30");
    EXPECT_NEAR(art().child("barMc2").x(), 10, 1e-6);

    send(MessagesVO::END_BONUS);
    EXPECT_EQ(shown("mcCounter0.txtCount"), "6/30");
    EXPECT_EQ(shown(), "0/30");
    // A bar of width 100 moves left by the part that is missing: 6 of 30 leaves 80 percent open,
    // so 10 - 80 = -70. The emptied one lies a full width to the left, at -90.
    EXPECT_NEAR(art().child("barMc1").x(), -70, 1e-6);
    EXPECT_NEAR(art().child("barMc2").x(), -90, 1e-6);
}

TEST_F(MetersTest, FemberloReopenedWithEveryStageFullCountsTheNextRound) {
    // All four pairs are full, so no stage is left to count and the meter goes back to stage0.
    // After the run the last pair is the first to fill again, and "1;5" at the end reads "1/5".
    open(FEMBERLO, Phone, resumed(4, "5;5;5;5;5;5;5;5;"));
    EXPECT_EQ(art().currentLabel(), "stage0");
    playLastFreeSpin("btnContinue");
    spinTo("0;5;0;5;0;5;1;5;");
    EXPECT_EQ(shown(), "1/5");
}

TEST_F(MetersTest, TraskellOpensChargesAndGivesTenFreeSpins) {
    const char* caption = "mcContainer.mcText.txtCaption";
    open(TRASKELL, Desktop, feature("2;5;7;9"));
    const Clip& charge = art().child<Clip>("mcContainer");
    EXPECT_EQ(charge.currentFrame(), 20);

    spinTo("3;5;7;9");
    // The caption keeps the old count while the panel opens; the new count and frame 30 come once
    // the charge has played.
    EXPECT_EQ(shown(caption), "2/5");
    runFor(1s);
    EXPECT_EQ(art().currentFrameLabel(), "pause");
    EXPECT_EQ(charge.currentFrame(), 30);
    EXPECT_EQ(shown(caption), "3/5");

    // Closing the panel as it opens must not lose the end of the charge, for which play waits.
    fill("5;5;7;9", 3);
    runFor(0.1s);
    // Showing the winnings closes the panel, so its art returns to frame 1 at once, while the
    // charge inside still has to reach its last frame before the free spins are set up.
    send(SlotStatsMessages::SHOW_WININGS);
    EXPECT_EQ(art().currentFrame(), 1);
    waitFor(CExtraFreeRotationMessages::INITIATED);
    EXPECT_TRUE(charge.isOnLastFrame());
    // The scripted spin grants 1, so the 10 comes from the meter itself.
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 10);
    EXPECT_EQ(shown(caption), "0/5");
    // Only the count is cleared; the maximum and the two fields behind it are written back as they
    // came.
    EXPECT_EQ(stored(), "0;5;7;9");
}

TEST_F(MetersTest, TraskellLeavesResumedFreeSpinsAlone) {
    // A run that is resumed was begun earlier, so the meter neither sets it up again nor empties
    // itself: step 2 is the one step sent, and "2;5" is still stored at the end.
    open(TRASKELL, Phone, resumed(3, "2;5"));
    playLastFreeSpin("btnContinue");
    EXPECT_EQ(stepsSent(), std::vector{2});
    EXPECT_EQ(stored(), "2;5");
}

/// Its string is "count;maximum;coins".
class Purse final : public CoinMeter {
public:
    Purse() : CoinMeter("Purse") {}

private:
    void setUp() override { read(); }
    void read() override { counter_ = FeatureFields::current().counter(0); }
    // Tells the base class to keep the win out of the displayed balance and to ask the player to
    // collect. It relies on counter_ matching the current string.
    bool holdsWin() const override { return counter_.isFull(); }
    void fillPopup(Clip& popup) override {
        popup.child<TextField>("txtWin").setText(concat(FeatureFields::current().amount(2)));
    }
    // Stores the count of 0 first and then reads it back, so counter_ follows the string. Without
    // the second read holdsWin() would stay true after the collect.
    void empty() override {
        FeatureFields::current().set(0, 0).writeBack();
        read();
    }

    MeterCount counter_;
};

TEST_F(MetersTest, ACoinMeterKeepsTheBalanceBackUntilThePlayerCollects) {
    addAsset("Purse");
    addAsset("popupCollect", R"([{"name": "txtWin", "text": ""}])");
    start(OSTRIVAL);
    // Added to the running slot, so its setUp() reads the string before the spin below fills it.
    slot().Add<Purse>();
    spinTo("5;5;80", {.win = 80});
    runFor(5s);
    EXPECT_EQ(fieldText("popupCollect", "txtWin"), "80");
    // The spin has already credited the 80; the HUD shows the balance without it until the player
    // collects.
    EXPECT_EQ(fieldAmount("Hud", "TxtBalance"), balance() - 80);
    EXPECT_FALSE(canTap("ButtonStart"));

    tapReels();
    EXPECT_FALSE(isVisible("popupCollect"));
    expectSettled();
    // The tap on the reels was spent on the pop-up and did not start another spin.
    EXPECT_EQ(requests("spin").size(), 1u);
}

TEST_F(MetersTest, QuandrelLocksTheLineFiresAlongItAndSailsOn) {
    addAsset("CollectAnimations", QUANDREL_LINE);
    open(QUANDREL, Phone, feature("2;10"));
    EXPECT_EQ(art().currentFrame(), 10);

    // Two of one kind make no line: the one below counts.
    spinTo("3;10", {.cells = {{3, 11}, {6, 11}, {9, 13}, {4, 12}, {7, 11}, {10, 13}}});
    Clip& line = *findAsset("CollectAnimations");
    EXPECT_TRUE(isVisible("CollectAnimations"));
    EXPECT_TRUE(line.child("mcLock2").visible() && line.child("mcLock3").visible());
    // The line's height is that of the middle symbol on reel 1, measured through the reel and the
    // symbol's place on it.
    EXPECT_EQ(line.y(), slot().reelsView().reelClip(1).y() + slot().reelsView().getSymbol(1, 1).y());
    // While the line burns the meter answers that the win display must wait. It answers 0 after
    // the sequence, and the win animation is then started once.
    EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), 1);
    EXPECT_EQ(shown(), "3/10");
    runFor(1s);
    EXPECT_EQ(art().currentFrame(), 15);
    EXPECT_FALSE(isVisible("CollectAnimations"));
    EXPECT_EQ(spy().count(CWinAnimationMessages::START_INIT), 1);
    EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), 0);

    // Past the maximum, on a spin that wins nothing: the meter must give the go signal itself.
    fill("11;10", 3);
    waitFor(BonusGameHolderMessages::START);
    EXPECT_EQ(art().currentFrame(), 50);
    scriptStep();
    press("btnStart");
    finishFreeSpins();
    runUntilIdle();
    EXPECT_EQ(shown(), "0/10");
    EXPECT_EQ(art().currentFrame(), 1);
    expectSettled();
}

TEST_F(MetersTest, QuandrelHoldsAutoSpinsUntilItsFireHasRun) {
    addAsset("CollectAnimations", QUANDREL_LINE);
    open(QUANDREL, Phone, feature("2;10"));
    scriptSpin({.extra = feature("3;10")});
    scriptSpin({.extra = feature("3;10")});
    startAutoSpins(2);
    // The reels have stopped on the first spin, where the count rose from 2 to 3, and the fire
    // still runs. The meter reports a pause, so the second request has not gone out yet.
    waitFor(MessagesVO::END_SLOTS);
    EXPECT_EQ(send(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE), 2);
    EXPECT_EQ(requests("spin").size(), 1u);
    waitFor([this] { return requests("spin").size() == 2; }, "the next auto spin", 5s);
    EXPECT_FALSE(isVisible("CollectAnimations"));
    expectSettled();
}

TEST_F(MetersTest, TuvessleShowsTheChargesOnlyOnceTheStopAnimationsHaveEnded) {
    addAsset("StopAnimation", R"({"frames": 10})", 3);
    // Five charges, one for each reel, with the shared maximum last. A charge rests on the frame
    // after its count, so 2 is frame 3 and 0 is frame 1, and a full one keeps playing its loop.
    open(TUVESSLE, Phone, feature("0;2;5;5;5;5"));
    const auto reel = [](int index) -> Clip& { return tuvessle().child<Clip>(concat("mcReel", index)); };
    EXPECT_EQ(reel(1).currentFrame(), 3);
    EXPECT_EQ(reel(0).currentFrame(), 1);
    EXPECT_TRUE(reel(2).isPlaying());
    EXPECT_EQ(eventsOf(ClientReceiveMsgVO::VISIBLE_FEATURE_BTN).size(), 0u);

    // Symbol 14 is what charges a reel, here on cells 2 and 9. Each of the two is hidden for its
    // stop animation, and the charge of reel 1 moves from frame 3 to 4 only after those have
    // played.
    spinTo("0;3;5;5;5;5", {.cells = {{2, 14}, {9, 14}}});
    EXPECT_EQ(spy().count(SlotReelsMessages::HIDE_ALONE_SYMBOL), 2);
    EXPECT_EQ(reel(1).currentFrame(), 3);
    runFor(0.5s);
    EXPECT_EQ(reel(1).currentFrame(), 4);
    EXPECT_EQ(spy().count(SlotReelsMessages::SHOW_SYMBOLS), 1);
    expectSettled();

    // Nothing on the reels: the charges wait for a spin that has some.
    spinTo("4;3;5;5;5;5");
    EXPECT_EQ(reel(0).currentFrame(), 1);
    expectSettled();
}

TEST_F(MetersTest, TuvessleFullGivesTheGoSignalAtTheLoopAndEmptiesAfterTheBonus) {
    addAsset("StopAnimation", R"({"frames": 10})", 3);
    open(TUVESSLE, Phone, feature("4;5;5;5;5;5"));
    scriptSpin({.cells = {{1, 14}}, .bonusId = 4, .granted = 1, .extra = feature("5;5;5;5;5;5")});
    // The win display gives the go signal first; the HUD asks the meter then, which has it wait for the charges.
    spin();
    waitFor([this] { return spy().count(BonusGameHolderMessages::START) == 2; }, "the meter's go signal");
    // The go signal comes with the full charge at frame 15, where its loop starts, and not while
    // it is still filling up.
    EXPECT_EQ(tuvessle().child<Clip>("mcReel0").currentFrame(), 15);
    scriptStep();
    press("btnStart");
    finishFreeSpins();
    runUntilIdle();
    send(MessagesVO::END_BONUS);
    runFor(1s);
    EXPECT_EQ(tuvessle().child<Clip>("mcReel3").currentFrame(), 1);
    // The five charges are cleared and the maximum of 5 stays, so the next string can be measured
    // against it.
    EXPECT_EQ(stored(), "0;0;0;0;0;5");
    expectSettled();
}

TEST_F(MetersTest, TuvesslePassesOnTheGoSignalOfAnotherPendingBonus) {
    addAsset("StopAnimation", R"({"frames": 10})", 3);
    open(TUVESSLE, Phone, feature("0;0;0;0;0;5"));
    // The first charge goes from 0 to 1, far from full, while another bonus waits to start. The
    // meter holds that one for its stop animation as well, so it has to pass the signal on itself.
    scriptSpin({.cells = {{1, 14}}, .bonusId = 3, .granted = 1, .extra = feature("1;0;0;0;0;5")});
    spin();
    waitFor([this] { return spy().count(BonusGameHolderMessages::START) == 2; }, "the meter's go signal", 5s);
    EXPECT_EQ(tuvessle().child<Clip>("mcReel0").currentFrame(), 2);
    EXPECT_EQ(spy().count(MessagesVO::END_SLOTS), 1);
    waitFor([] { return shared().IsFreeRotating; }, "the free spins");
}

TEST(TuvessleMultiplierTest, MarksTheLastCellOfTheRunFromTheFirstReel) {
    const auto cell = [](std::vector<int> rows) {
        // Positions give the winning row on each reel, counted from 1, with 0 for none. At three
        // rows a reel the cell is reel * 3 + row - 1.
        return TuvessleMultiplierFeature::markedCell({.Line = 1, .Positions = std::move(rows)}, 3);
    };
    // The run covers reels 0 to 2 and ends on row 3 of reel 2, so 2 * 3 + 2 = 8.
    EXPECT_EQ(cell({2, 1, 3, 0, 0}), 8);
    // Reel 2 breaks the run, so the wins on reels 3 and 4 do not count and the mark stays on reel
    // 1, at cell 3.
    EXPECT_EQ(cell({1, 1, 0, 1, 1}), 3);
    // Nothing on the first reel, as in a scatter win: the last cell that wins, not the top of the first reel.
    EXPECT_EQ(cell({0, 0, 2, 3, 0}), 11);
    EXPECT_EQ(cell({0, 0, 0, 0, 0}), std::nullopt);
}

TEST_F(MetersTest, TuvessleMarksTheWinsOfTheLaterFallsOnce) {
    addAsset("StopAnimation", R"({"frames": 10})");
    addAsset("mcX2", R"({"frames": 10})", 2);
    addAsset("mcX3", R"({"frames": 10})", 2);
    open(TUVESSLE, Phone, feature(""));
    send(MessagesVO::START_SLOTS);
    slotServer().SetWinPosition({{.Line = 1, .Positions = {1, 1, 1, 0, 0}}, {.Line = 2, .Positions = {2, 1, 1, 0, 0}}});
    send(MessagesVO::SHOW_WIN_LINES);
    EXPECT_FALSE(isVisible("mcX2"));
    // The end of a win animation is what moves on to the next fall: the first fall shows no mark,
    // the second shows mcX2 and the third mcX3.
    send(CWinAnimationMessages::END_ANIMATION);
    send(MessagesVO::SHOW_WIN_LINES);
    EXPECT_TRUE(isVisible("mcX2"));
    // Both lines end on the same cell.
    EXPECT_NE(findAsset("mcX2", 1)->parent(), findAsset("mcX2", 0)->parent());
    send(CWinAnimationMessages::END_ANIMATION);
    send(MessagesVO::SHOW_WIN_LINES);
    EXPECT_TRUE(isVisible("mcX3"));
    runFor(1s);
    EXPECT_FALSE(isVisible("mcX2") || isVisible("mcX3"));
}

const Meter HOBRENTH{"CollectHobrenthFeature", R"([{"name": "txtWin", "text": ""}])", "txtWin", "", "", "", ""};

TEST_F(MetersTest, HobrenthPaysWhenTheLastReelHasFilled) {
    addAsset("mcReels", reelCharges());
    addAsset("popupCollect");
    // Five charges, the maximum, and then the win collected so far. The first charge, 6 of 5,
    // counts as full and plays its loop; the win of 120.75 is shown without its fraction.
    open(HOBRENTH, Phone, feature("6;2;5;5;5;5;120.75"));
    Clip& reels = *findAsset("mcReels");
    EXPECT_EQ(reels.parent(), &slot().reelsView());
    EXPECT_TRUE(reels.child<Clip>("mcReel0").isPlaying());
    EXPECT_EQ(reels.child<Clip>("mcReel1").currentFrame(), 3);
    EXPECT_EQ(shown(), "120");

    spinTo("5;5;5;5;5;5;300", {.win = 180});
    // The answer turns to 1 before the pop-up is up, so play is held while the last charge still
    // fills.
    EXPECT_EQ(send(CCollectFeaturePopupHandlerMessages::IS_COLLECTED), 1);
    EXPECT_FALSE(canTap("ButtonStart"));
    runFor(0.5s);
    EXPECT_TRUE(isVisible("popupCollect"));
    EXPECT_EQ(fieldAmount("Hud", "TxtBalance"), balance() - 180);

    tapReels();
    // The charges and the win are cleared at the tap, though the art takes up to a second longer
    // to run back to frame 1.
    EXPECT_EQ(stored(), "0;0;0;0;0;5;0");
    EXPECT_EQ(send(CCollectFeaturePopupHandlerMessages::IS_COLLECTED), 0);
    runFor(1s);
    EXPECT_EQ(reels.child<Clip>("mcReel4").currentFrame(), 1);
    expectSettled();
}

TEST_F(MetersTest, HobrenthOpenedFullShowsItsPopupAtOnce) {
    addAsset("mcReels", reelCharges());
    addAsset("popupCollect");
    // Full from the bets reply, with no spin to trigger it: the meter has to check itself after
    // opening as well.
    open(HOBRENTH, Phone, feature("5;5;5;5;5;5;90"));
    runFor(1s);
    EXPECT_TRUE(isVisible("popupCollect"));
    tapReels();
    EXPECT_EQ(stored(), "0;0;0;0;0;5;0");
    expectSettled();
}

TEST_F(MetersTest, HobrenthWithoutAStringIsNeverFull) {
    addAsset("mcReels", reelCharges());
    addAsset("popupCollect");
    // With an empty string all charges and the maximum are 0. A count of 0 of 0 must not pass for
    // full, or the pop-up would open and hold the game.
    open(HOBRENTH, Phone, feature(""));
    spinTo("");
    EXPECT_FALSE(isVisible("popupCollect"));
    EXPECT_EQ(send(CCollectFeaturePopupHandlerMessages::IS_COLLECTED), 0);
    expectSettled();
}

/// Coupons with a label for each charge up to 30; the first has no flash, and there is no collect animation.
std::string couponArt() {
    // The labels begin at charge 0 on frame 1, so charge 30 needs frame 31, the length given to
    // each coupon.
    std::string labels;
    for (int charge = 0; charge <= 30; ++charge)
        labels += concat(charge ? "," : "", R"("charge_)", charge, R"(": )", charge + 1);
    std::string art = R"([{"name": "textCounter", "text": ""})";
    for (int coupon = 1; coupon <= 5; ++coupon)
        art += concat(R"(, {"name": "couponItem)", coupon, R"(", "frames": 31, "labels": {)", labels, "}",
                      coupon > 1 ? R"(, "children": [{"name": "flash", "frames": 8}])" : "", "}");
    return art + "]";
}

const std::string COUPON_ART = couponArt();
const Meter COUPON{"CollectCouponFeature", COUPON_ART.c_str(), "textCounter", "", "", "", ""};

TEST_F(MetersTest, CouponPaysWhenAllFiveAreCharged) {
    addAsset("popupCollect");
    // Five charges, the full charge of 25 and then the win.
    open(COUPON, Phone, feature("3;4;5;6;7;25;150"));
    const auto coupon = [this](int index) -> Clip& { return art().child<Clip>(concat("couponItem", index)); };
    EXPECT_EQ(coupon(1).currentLabel(), "charge_3");
    EXPECT_EQ(coupon(5).currentLabel(), "charge_7");
    EXPECT_EQ(shown(), "150");

    // Only the third coupon rises, from 5 to 6, so it alone flashes; the second keeps its 4.
    spinTo("3;4;6;6;7;25;180");
    EXPECT_TRUE(coupon(3).child<Clip>("flash").isPlaying());
    EXPECT_FALSE(coupon(2).child<Clip>("flash").isPlaying());
    expectSettled();

    // The last coupon gets 30 but is shown at the full charge of 25, although the art has labels
    // beyond it.
    spinTo("25;25;25;25;30;25;900", {.win = 720});
    EXPECT_EQ(coupon(5).currentLabel(), "charge_25");
    EXPECT_TRUE(isVisible("popupCollect"));
    EXPECT_EQ(send(CCollectFeaturePopupHandlerMessages::IS_COLLECTED), 1);
    EXPECT_EQ(fieldAmount("Hud", "TxtBalance"), balance() - 720);

    // Marks where the spy's log stands, so only the messages set off by the tap are put in order
    // below.
    const std::size_t before = spy().heard.size();
    tapReels();
    std::vector<std::string_view> sent;
    for (std::size_t index = before; index < spy().heard.size(); ++index)
        sent.push_back(spy().heard[index]->name());
    const auto at = [&](const MessageId& message) { return std::ranges::find(sent, message.name()) - sent.begin(); };
    // The balance must be whole before the winnings are collected, and both must be done before
    // the HUD gets its state back.
    EXPECT_LT(at(MessagesVO::UPDATE_HUD_BALANCE), at(SlotStatsMessages::COLLECT_WININGS));
    EXPECT_LT(at(SlotStatsMessages::COLLECT_WININGS), at(SlotHudMessages::RESTORE_STATE));
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(coupon(4).currentLabel(), "charge_0");
    EXPECT_EQ(send(CCollectFeaturePopupHandlerMessages::IS_COLLECTED), 0);
    expectSettled();
}

TEST_F(MetersTest, CouponsOfNoStringOrTooFewChargesNeverFill) {
    addAsset("popupCollect");
    // The feature is a number here and not a string, and reads as no charges at all.
    open(COUPON, Phone, Value::object({{"feature", 7}}));
    EXPECT_EQ(art().child<Clip>("couponItem1").currentLabel(), "charge_0");
    // Two charges above the full charge of 50 that a string without one gets: still not five coupons.
    for (const char* text : {"", "25;25;;25;25;25;100", "x", "60;60"}) {
        spinTo(text);
        EXPECT_FALSE(isVisible("popupCollect")) << text;
        EXPECT_EQ(send(CCollectFeaturePopupHandlerMessages::IS_COLLECTED), 0) << text;
        expectSettled();
    }
}

// The string holds the count, the maximum and the win collected so far.
const Meter FREESPIN_WINS{"CollectFreespins", R"({"frames": 11, "children": [
    {"name": "textCounter", "text": ""}, {"name": "textWin", "text": ""}, {"name": "addFlash", "frames": 8},
    {"name": "animContainer", "frames": 1}]})", "textCounter", "", "", "", ""};

class FreespinWinsTest : public MetersTest {
protected:
    // The names in this class hide the base's open(), which is why the call further down is
    // qualified. Passing on a Value picks the overload that adds the art, so there is no
    // recursion.
    void open(const char* text) { open(feature(text)); }
    void open(const Value& bets) {
        addAsset("popupCollect");
        addAsset("CollectFreespinsAnimation", R"({"frames": 10})");
        MetersTest::open(FREESPIN_WINS, Phone, bets);
    }
};

TEST_F(FreespinWinsTest, KeepsTheCoinsOutOfTheBalanceUntilCollected) {
    open("8;10;30");
    EXPECT_EQ(shown(), "8/10");
    // Opening sets the text but leaves the art on frame 1; it goes to a count's frame with the
    // first rise, so 9 is frame 10.
    EXPECT_EQ(art().currentFrame(), 1);

    // On a phone every rise holds play for a moment.
    spinTo("9;10;35");
    EXPECT_EQ(shown(), "9/10");
    EXPECT_EQ(art().currentFrame(), 10);
    EXPECT_TRUE(art().child<Clip>("addFlash").isPlaying());
    EXPECT_FALSE(canTap("ButtonStart"));
    runFor(2.6s);
    expectSettled();

    spinTo("10;10;40", {.win = 40});
    // Here the deduction is made in the server's balance itself, which is back at its full value
    // right after the tap.
    EXPECT_EQ(slotServer().GetBalance(), balance() - 40);
    EXPECT_TRUE(isVisible("popupCollect"));
    EXPECT_EQ(send(CCollectFeaturePopupHandlerMessages::IS_POPUP_VISIBLE), 1);
    tapReels();
    EXPECT_EQ(slotServer().GetBalance(), balance());
    EXPECT_EQ(spy().count(CExtraFreeRotationMessages::UNPAUSE), 1);
    EXPECT_EQ(stored(), "0;10;0");
    EXPECT_EQ(shown(), "0/10");
    EXPECT_EQ(spy().count(SlotHudMessages::RESTORE_STATE), 1);
    // The tap does not release the HUD at once: the state is restored within the next half second,
    // which takes the number of messages from 1 to 2.
    runFor(0.5s);
    EXPECT_EQ(spy().count(SlotHudMessages::RESTORE_STATE), 2);
    expectSettled();
}

TEST_F(FreespinWinsTest, ABalanceFromTheLobbyCancelsTheDeduction) {
    open("9;10;30");
    spinTo("10;10;40", {.win = 40});
    // A balance sent by the lobby replaces the reduced one, so the 40 held back must not be added
    // to it at the collect; the tap has to leave it unchanged.
    const double lobby = balance() + 500;
    send(MessagesVO::FROM_CLIENT_BALANCE_UPDATE, lobby);
    const double held = slotServer().GetBalance();
    tapReels();
    EXPECT_EQ(slotServer().GetBalance(), held);
}

TEST_F(FreespinWinsTest, ReopenedInItsFreeSpinsItKeepsTheStringTheyBeganWith) {
    open(resumed(4, "10;10;40"));
    // The first reply of the resumed run brings a string of its own, which the one of the run's start replaces.
    scriptStep({.win = 5, .extra = feature("3;10;5")});
    press("btnContinue");
    waitFor([this] { return isVisible("popupCollect"); }, "the pop-up of the full meter");
    EXPECT_EQ(stored(), "10;10;40");
    EXPECT_EQ(shown(), "10/10");
    // The 40 is held back from the string kept from the start, not the 5 that the resumed step
    // wins.
    EXPECT_EQ(slotServer().GetBalance(), balance() - 40);
    tapReels();
    EXPECT_EQ(slotServer().GetBalance(), balance());
    EXPECT_EQ(stored(), "0;10;0");
    // The collect gives the HUD back as it was before the run's start, which waits for a tap on the reels. With no
    // spin left the same tap ends the run and pays its results.
    waitFor(SlotHudMessages::RESTORE_STATE);
    tapReels();
    waitFor([] { return !shared().IsFreeRotating; }, "the end of the free spins");
    expectSettled();
    EXPECT_EQ(slotServer().GetBalance(), balance());
    EXPECT_EQ(stored(), "0;10;0");
}

TEST_F(FreespinWinsTest, WithoutAStringAtTheStartTheFirstStringWithAMaximumGivesIt) {
    open("");
    EXPECT_EQ(shown(), "0/0");
    // A maximum of 0 does not settle anything, so the meter goes on looking until "9;10;35" gives
    // it 10.
    spinTo("0;0;0");
    EXPECT_EQ(shown(), "0/0");
    spinTo("9;10;35");
    EXPECT_EQ(shown(), "9/10");
    runFor(2.6s);
    // Later strings do not move the maximum.
    spinTo("10;12;40", {.win = 40});
    EXPECT_TRUE(isVisible("popupCollect"));
    EXPECT_EQ(slotServer().GetBalance(), balance() - 40);
    EXPECT_EQ(shown(), "10/10");
}

const Meter KESSABY{"CollectKessabyFeature",
                    R"([{"name": "textWin", "text": ""}, {"name": "textCounter", "text": ""}])",
                    "textCounter",
                    "4;10;100",
                    "5;10;120",
                    "4/10",
                    "5/10"};

class KessabyTest : public MetersTest {
protected:
    void open(const char* text) {
        addAsset("popupCollect");
        // The angel is a clip within the flight, with labels of its own, so the shot can be
        // followed apart from the flight.
        addAsset("AngelMove", R"({"frames": 30, "labels": {"fast": 10}, "children": [{"name": "angel", "frames": 20,
            "labels": {"before": 2, "arrow_hit": 6, "arrow_complete": 10, "after": 12}}]})");
        addAsset("CollectKessabyFeatureCompleteAnimation", R"({"frames": 10})");
        MetersTest::open(KESSABY, Phone, feature(text));
    }
};

TEST_F(KessabyTest, ShootsAnArrowForEachStepAndLetsPlayGoOn) {
    open("4;10;100");
    EXPECT_EQ(shown(), "4/10");
    // From 4 to 7 makes three arrows. The text moves with each of them, so it reads 5 after 0.3
    // seconds and 7 at the end, while the start button stays usable throughout.
    spinTo("7;10;150");
    EXPECT_TRUE(isVisible("AngelMove"));
    EXPECT_TRUE(canTap("ButtonStart"));
    runFor(0.3s);
    EXPECT_EQ(shown(), "5/10");
    runFor(3s);
    EXPECT_EQ(shown(), "7/10");
    EXPECT_FALSE(isVisible("AngelMove"));
    expectSettled();

    // A spin started while the angel flies cuts the flight short.
    spinTo("8;10;170");
    // The text must reach the server's count as soon as the next spin starts, with no arrow left
    // to land later.
    startSpin();
    EXPECT_EQ(shown(), "8/10");
}

TEST_F(KessabyTest, PaysAFullMeterAfterItsArrows) {
    open("8;10;300");
    // A count of 12 is capped at 10, so two arrows bring the meter up from 8. Unlike a plain rise,
    // this one blocks the start button.
    spinTo("12;10;350", {.win = 350});
    EXPECT_EQ(send(CCollectFeaturePopupHandlerMessages::IS_COLLECTED), 1);
    EXPECT_FALSE(canTap("ButtonStart"));
    runFor(3s);
    EXPECT_EQ(shown(), "10/10");
    EXPECT_TRUE(isVisible("popupCollect"));
    EXPECT_EQ(slotServer().GetWin(), 350);
    EXPECT_EQ(fieldAmount("Hud", "TxtBalance"), balance() - 350);

    tapReels();
    EXPECT_EQ(stored(), "0;10;0");
    EXPECT_EQ(shown(), "0/10");
    // The HUD is still held right after the tap and is released in the half second that follows.
    EXPECT_EQ(spy().count(SlotHudMessages::RESTORE_STATE), 0);
    runFor(0.5s);
    EXPECT_EQ(spy().count(SlotHudMessages::RESTORE_STATE), 1);
    expectSettled();
}

TEST_F(KessabyTest, AMeterFullAlreadyNeverCountsPastItsMaximum) {
    open("10;10;300");
    // The count does not change, yet the meter is full. It has to pay without an arrow that would
    // take the text to 11.
    spinTo("10;10;300", {.win = 300});
    runFor(0.3s);
    EXPECT_EQ(shown(), "10/10");
    runFor(3s);
    EXPECT_EQ(shown(), "10/10");
    EXPECT_TRUE(isVisible("popupCollect"));
    tapReels();
    EXPECT_EQ(shown(), "0/10");
    runFor(0.5s);
    expectSettled();
}

// The string holds the count, the maximum and the prize. The test reads the count from the green
// table, while the violet one is present because the art is to be complete.
const Meter PASTROVEL{"CollectTable", R"([
    {"name": "green_table", "children": [{"name": "txt_in", "children": [{"name": "_txt", "text": ""}]}]},
    {"name": "violette_table", "children": [{"name": "txt_in", "children": [{"name": "_txt", "text": ""}]}]},
    {"name": "beeLandingPosition", "x": 900, "y": 20}, {"name": "flash_anim", "frames": 6},
    {"name": "collectFeatureWinAnimation", "frames": 6},
    {"name": "red_move", "children": [{"name": "mask_to_red", "rect": [0, 0, 70, 8], "fill": "#f00"}]}])", "green_table.txt_in._txt", "3;10;2000", "4;10;2100", "3/10", "4/10"};

class PastrovelTest : public MetersTest {
protected:
    void open(Device device, const char* text) {
        addArt(device, "popupCollect", "{}");
        addArt(device, "BeeAnimation", R"({"frames": 1, "children": [{"name": "coin_anim", "frames": 6}]})");
        MetersTest::open(PASTROVEL, device, feature(text));
    }
    // The mask slides with the share that is filled: it lies at -72.7 when empty and moves 70.7 to
    // the right up to full, so 3 of 10 gives -51.49.
    double bar() { return art().child("red_move.mask_to_red").x(); }
};

TEST_F(PastrovelTest, TheBeeCountsEachSymbolItVisits) {
    open(Phone, "3;10;2000");
    EXPECT_NEAR(bar(), -72.7 + 70.7 * 0.3, 1e-9);
    // The first is on the bottom row, the cell below which a phone's reels lack.
    spinTo("5;10;2500", {.cells = {{2, 4}, {4, 4}}});
    runFor(2s);
    EXPECT_EQ(shown(), "5/10");
    EXPECT_NEAR(bar(), -72.7 + 70.7 * 0.5, 1e-9);
    // The bee is faded out and not removed, so the clip can still be found after the flight.
    EXPECT_EQ(findAsset("BeeAnimation")->alpha(), 0);
    expectSettled();
}

TEST_F(PastrovelTest, AnAskAgainAfterTheBeeHasCountedFliesNoMore) {
    // The second ask comes when the big-win window closes, the bee long landed; once with a bonus to start.
    for (const int bonusId : {0, FREE_SPINS}) {
        open(Phone, "3;10;2000");
        // The same spin is run without a bonus and with one, each in a freshly opened game,
        // because the second ask could also start a waiting bonus twice.
        spinTo("5;10;2500", {.cells = {{2, 4}, {4, 4}}, .bonusId = bonusId, .bonusRows = {}, .granted = 1});
        waitFor([this] { return shown() == "5/10"; }, "the bee's landings");
        runFor(1.5s);
        const int starts = spy().count(SlotControllerMessages::START_BONUS);
        EXPECT_EQ(starts, bonusId ? 1 : 0);
        send(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE);
        runFor(2s);
        EXPECT_EQ(shown(), "5/10") << bonusId;
        EXPECT_EQ(spy().count(SlotControllerMessages::START_BONUS), starts) << bonusId;
        unload();
    }
}

TEST_F(PastrovelTest, OnTheDesktopTheBeeFliesAndASpinCutsItShort) {
    open(Desktop, "3;10;2000");
    spinTo("5;10;2500", {.cells = {{4, 4}, {12, 4}}});
    // At 0.5 seconds the bee is on its way and nothing is counted; at 2.3 seconds it has visited
    // the first symbol. The spin then settles the second visit at once.
    runFor(0.5s);
    EXPECT_EQ(shown(), "3/10");
    runFor(1.8s);
    EXPECT_EQ(shown(), "4/10");
    startSpin();
    EXPECT_EQ(shown(), "5/10");
}

TEST_F(PastrovelTest, ReopenedInBonusThreeTheTableHidesUntilItEnds) {
    for (const auto& [bonusId, hides] : {std::pair{3, true}, std::pair{4, false}}) {
        addArt(Phone, "popupCollect", "{}");
        addArt(Phone, "BeeAnimation", R"({"frames": 1, "children": [{"name": "coin_anim", "frames": 6}]})");
        MetersTest::open(PASTROVEL, Phone, resumed(bonusId, "3;10;2000"));
        EXPECT_TRUE(art().visible()) << bonusId;
        // Having opened in view, the table hides at the start message if the resumed bonus is 3,
        // and stays for bonus 4.
        send(MessagesVO::START_BONUS);
        EXPECT_EQ(art().visible(), !hides) << bonusId;
        send(MessagesVO::END_BONUS);
        EXPECT_TRUE(art().visible()) << bonusId;
        unload();
    }
}

TEST_F(PastrovelTest, ATableWithoutAStringIsNeverFull) {
    open(Phone, "");
    spinTo("");
    EXPECT_FALSE(isVisible("popupCollect"));
    EXPECT_EQ(send(CCollectFeaturePopupHandlerMessages::IS_COLLECTED), 0);
    expectSettled();
}

TEST_F(PastrovelTest, AFullTablePaysItsPrize) {
    open(Phone, "9;10;2000");
    spinTo("10;10;2500", {.cells = {{4, 4}}, .win = 2500});
    EXPECT_TRUE(isVisible("popupCollect"));
    EXPECT_EQ(shown(), "10/10");
    EXPECT_EQ(fieldAmount("Hud", "TxtBalance"), balance() - 2500);
    tapReels();
    EXPECT_EQ(stored(), "0;10;0");
    EXPECT_EQ(shown(), "0/10");
    // The emptied table puts the bar back to its zero position, with the maximum of 10 still
    // stored.
    EXPECT_NEAR(bar(), -72.7, 1e-9);
    expectSettled();
}

const Meter WOBBERLIN{"CollectWobberlinFeature",
                      R"({"frames": 8, "children": [{"name": "txtCount", "text": ""}]})",
                      "txtCount",
                      "",
                      "",
                      "",
                      ""};

class WobberlinTest : public MetersTest {
protected:
    void open(const char* extra, const char* text, Device device = Phone) {
        // The start of the show's file names: a file number and ".movie" are added, so
        // "added/bonus-" leads to "added/bonus-0.movie" and so on.
        setParam("extra_src", extra);
        // The desktop's game has a folder of its own, and makes the show from the export of each file's name.
        const auto addShow = [this, device](int file, std::string_view art) {
            const std::string name = concat("bonus-", file);
            addFile(concat(device == Phone ? "added/" : "test/desktop/added/", name, ".movie"),
                    device == Phone ? concat(R"({"root": )", art, "}")
                                    : concat(R"({"exports": {")", name, R"(": )", art, "}}"));
        };
        // File 0 is the choice of a song with its start button; files 1 to 4 are the songs, any of
        // which may come up, so all of them are provided.
        addShow(0, R"({"frames": 20, "labels": {"pause": 5}, "children": [
            {"name": "mcSelections", "frames": 20,
             "labels": {"switch_a": 2, "song1": 4, "song2": 8, "song3": 12, "song4": 16}},
            {"name": "btnStart", "rect": [0, 0, 80, 40], "fill": "#fff"}]})");
        for (int song = 1; song <= 4; ++song)
            addShow(song, R"({"frames": 30, "children": [
                {"name": "mcProgress", "frames": 20, "children": [{"name": "txtWin", "text": ""}]}]})");
        // The desktop's pop-up is collected with its own button, so it needs featureCollect; on a
        // phone a tap on the reels is enough.
        addArt(device, "popupCollect",
               device == Phone ? R"([{"name": "txtWin", "text": ""}])"
                               : R"([{"name": "txtWin", "text": ""}, {"name": "featureCollect", "rect": [0, 0, 60, 30],
                                     "fill": "#fff"}])");
        MetersTest::open(WOBBERLIN, device, feature(text));
    }
};

TEST_F(WobberlinTest, PlaysTheSongShowAndPaysItsWin) {
    open("added/bonus-", "4;5;0");
    EXPECT_EQ(shown(), "4");
    // A count of 7 is shown as the maximum of 5, and the win is paid once for it.
    spinTo("7;5;120", {.win = 120});
    EXPECT_EQ(shown(), "5");
    press("btnStart");
    EXPECT_FALSE(art().visible());
    waitFor([this] { return isVisible("popupCollect"); }, "the pop-up after the song");
    runFor(1.5s);
    EXPECT_EQ(fieldAmount("popupCollect", "txtWin"), 120);
    EXPECT_EQ(fieldAmount("Hud", "TxtBalance"), balance() - 120);
    tapReels();
    EXPECT_EQ(shown(), "0");
    EXPECT_EQ(stored(), "0;5;0");
    expectSettled();
}

TEST_F(WobberlinTest, AStringWithoutAMaximumCountsNothing) {
    // Without a readable maximum the count is shown as 0 and not as 4, and no later count can fill
    // the meter.
    open("added/bonus-", "4;x;0");
    EXPECT_EQ(shown(), "0");
    spinTo("6;;50");
    EXPECT_EQ(shown(), "0");
    EXPECT_FALSE(art().isPlaying());
    EXPECT_EQ(send(CCollectFeaturePopupHandlerMessages::IS_COLLECTED), 0);
    expectSettled();
}

TEST_F(WobberlinTest, AShowThatCannotLoadPaysThroughThePopupAlone) {
    // One path leads out of the game's folder and the other to files that do not exist. In both
    // cases the pop-up must still come, or the win would stay held for good.
    for (const char* extra : {"../outside/bonus-", "added/missing-"}) {
        open(extra, "4;5;0");
        spinTo("5;5;60", {.win = 60});
        waitFor([this] { return isVisible("popupCollect"); }, "the pop-up", 10s);
        EXPECT_FALSE(isVisible("Preloader")) << extra;
        tapReels();
        expectSettled();
    }
    // The path out of the folder was refused before any request went out, so it did not simply
    // fail to load.
    EXPECT_TRUE(requests("outside").empty());
}

TEST_F(WobberlinTest, OnTheDesktopTheShowLoadsWithTheGame) {
    open("added/bonus-", "4;5;0", Desktop);
    spinTo("5;5;60", {.win = 60});
    // The files came with the game, so the show starts without a wait that would need a preloader.
    EXPECT_FALSE(isVisible("Preloader"));
    press("btnStart");
    waitFor([this] { return isVisible("popupCollect"); }, "the pop-up after the song");
    runFor(1.5s);
    EXPECT_EQ(fieldAmount("popupCollect", "txtWin"), 60);
    tap("featureCollect");
    EXPECT_EQ(stored(), "0;5;0");
    expectSettled();
}

TEST_F(WobberlinTest, OnTheDesktopAShowThatFailedToLoadPaysThroughThePopup) {
    open("added/missing-", "4;5;0", Desktop);
    spinTo("5;5;60", {.win = 60});
    waitFor([this] { return isVisible("popupCollect"); }, "the pop-up", 10s);
    EXPECT_FALSE(isVisible("Preloader"));
    tap("featureCollect");
    runFor(1s);
    EXPECT_EQ(fieldAmount("Hud", "TxtBalance"), balance());
    expectSettled();
}

// The state before the last symbol, the string that fills the chest, and what the pop-up and the
// meter must show before and after the payout.
struct ChestPayout {
    const char* before;
    const char* full;
    std::string prize;
    // True if a further stage follows, whose time the pop-up then announces through mcText1.
    bool showsNextClock;
    const char* paidLabel;
    const char* paidCount;
    const char* paidClock;
    const char* stored;
};

class TimerChestTest : public MetersTest, public testing::WithParamInterface<ChestPayout> {};

// The prize is the bank times the stage counted from 1: 100 * 1 at stage 0 and 25 * 4 at stage 3,
// so both rows pay 100.
TEST_P(TimerChestTest, PaysTheBankTimesTheStageAndMovesOn) {
    const ChestPayout& row = GetParam();
    addAsset("popupCollect", CHEST_POPUP);
    // Each placeholder runs from one percent sign to the next, and the letter behind it is plain
    // text: "%h%h" turns 1 into "1h".
    setText("time_text", "%h%h %m%m %s%s");
    open(TIMER_CHEST, Phone, feature(row.before));
    // The clock is already running down from 7200 seconds, so the last digit of the seconds is
    // left open.
    EXPECT_THAT(shown("mcTime.txtTime"), testing::StartsWith("1h 59m 5"));

    spinTo(row.full, {.win = 100});
    EXPECT_TRUE(art().child<Clip>("mcIncrease").isPlaying());
    EXPECT_FALSE(canTap("ButtonStart"));
    // Looks at 1.9 and again at 2.1 seconds, to pin the pop-up to two seconds after the chest has
    // filled.
    runFor(1.9s);
    EXPECT_FALSE(isVisible("popupCollect"));
    runFor(0.2s);
    EXPECT_EQ(fieldText("popupCollect", "txtBank"), row.prize);
    EXPECT_EQ(isVisible("mcText1"), row.showsNextClock);
    EXPECT_EQ(isVisible("mcText0"), !row.showsNextClock);
    if (row.showsNextClock) {
        // The next stage allows 18000 seconds, which is 5 hours.
        EXPECT_EQ(fieldText("popupCollect", "mcText1.txtTime"), "5");
    }
    EXPECT_EQ(fieldAmount("Hud", "TxtBalance"), balance() - 100);
    EXPECT_EQ(send(CCollectFeaturePopupHandlerMessages::IS_COLLECTED), 2);

    tapReels();
    runFor(1s);
    EXPECT_EQ(art().currentLabel(), row.paidLabel);
    EXPECT_EQ(shown(), row.paidCount);
    EXPECT_THAT(shown("mcTime.txtTime"), testing::StartsWith(row.paidClock));
    EXPECT_EQ(stored(), row.stored);
    EXPECT_EQ(spy().count(SlotHudMessages::RESTORE_STATE), 1);
    expectSettled();
}

// The first row moves on from stage 0 to stage 1, with 50 to collect in five hours. The second
// pays the last stage, with its count of 600 past the maximum of 500, and starts over at stage 0
// with 20 in two hours.
INSTANTIATE_TEST_SUITE_P(, TimerChestTest,
                         testing::Values(ChestPayout{"0;7200;19;20;100", "0;7100;20;20;100", coins("100"), true,
                                                     "stage1", "0/50", "4h 59m 5", "1;18000;0;50;0"},
                                         ChestPayout{"3;7200;499;500;25", "3;7100;600;500;25", coins("100"), false,
                                                     "stage0", "0/20", "1h 59m 5", "0;7200;0;20;0"}));

TEST_F(MetersTest, TimerChestFallsBackWhenItsClockRunsOutAndThenOnlyPays) {
    addArt(Desktop, "popupCollect", CHEST_POPUP);
    setText("time_text", "%h%:%m%:%s% (%h%)");
    // Eight seconds are left and one symbol is missing. The ten seconds run below let the time
    // out, which costs the player the stage and the count.
    open(TIMER_CHEST, Desktop, feature("2;8;99;100;40"));
    Clip& clock = art().child<Clip>("mcTime");
    EXPECT_EQ(clock.x(), 160);
    runFor(5s);
    EXPECT_EQ(clock.x(), 40);
    runFor(5s);
    EXPECT_EQ(art().currentLabel(), "stage0");
    EXPECT_EQ(shown(), "0/20");
    // Only the first "%h%" is filled in, so the one in brackets stays as it is, and the numbers
    // get no leading zeros.
    EXPECT_EQ(shown("mcTime.txtTime"), "0:0:0 (%h%)");
    EXPECT_EQ(clock.x(), 160);

    // A reply with no time left leaves the clock standing; one with time starts it.
    spinTo("0;0;1;20;1");
    runFor(2s);
    EXPECT_EQ(shown("mcTime.txtTime"), "0:0:0 (%h%)");
    spinTo("1;18000;49;50;30");
    // Fills stage 1 with a bank of 30, so the prize is 60, and leaves 8 seconds on the clock.
    spinTo("1;8;50;50;30", {.win = 60});
    EXPECT_TRUE(isVisible("popupCollect"));
    // The time runs out while the pop-up is open and the meter drops to stage 0. The collect that
    // follows must pay without moving it on, since the stage it would move on from is gone.
    runFor(9s);
    EXPECT_EQ(art().currentLabel(), "stage0");
    tap("featureCollect");
    runFor(1s);
    EXPECT_EQ(art().currentLabel(), "stage0");
    EXPECT_EQ(shown(), "0/20");
    expectSettled();
}

TEST_F(MetersTest, TimerChestClockLosesOneSecondASecond) {
    setText("time_text", "%s%");
    open(TIMER_CHEST, Desktop, feature("0;50;2;20;5"));
    // The reading after opening is the base, as the clock may have ticked already. Starting at 50
    // seconds keeps the ten that follow within one minute, so the numbers can simply be
    // subtracted.
    const int before = std::stoi(shown("mcTime.txtTime"));
    runFor(10s);
    EXPECT_EQ(std::stoi(shown("mcTime.txtTime")), before - 10);
    expectSettled();
}

TEST_F(MetersTest, TimerChestWithoutAStringIsNeverFull) {
    addAsset("popupCollect", CHEST_POPUP);
    open(TIMER_CHEST, Phone, feature("0;7200;3;20;5"));
    // The earlier string had 3 of 20 and this one has nothing. Three seconds are more than the two
    // after which a full chest would open its pop-up.
    spinTo("");
    runFor(3s);
    EXPECT_FALSE(isVisible("popupCollect"));
    expectSettled();
}

} // namespace
} // namespace solvenna::test
