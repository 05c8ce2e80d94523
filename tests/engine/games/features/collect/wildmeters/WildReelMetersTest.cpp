// The meters whose full state gives free spins with wild reels, played in the real slot.
#include "engine/games/features/collect/wildmeters/WildReelMeters.h"
#include "engine/core/CCasinoShared.h"
#include "engine/games/features/ReelArtTest.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Cells are numbered reel by reel, three to a reel, so cell 12 is the top of the fifth reel: 12 /
// 3 = 4, remainder 0.
constexpr const char* CONFIG = "test/movingwild/config";
constexpr int SHOOTER = 13;
constexpr int TARGET = 14;
constexpr int WILD_REEL_SYMBOL = 15;
// The bonus id of the free spins that a full meter gives; other free spins have another id and no
// wild reels.
constexpr int METER_FREE_SPINS = 3;
constexpr const char* METER = R"({"frames": 5, "labels": {"count0": 1, "count1": 2, "count2": 3, "count3": 4},
    "children": [{"name": "mcIncrease", "frames": 8}]})";
using Hold = CCollectFeaturePopupHandlerMessages;

class WildReelMetersTest : public ReelArtTest {
protected:
    // The meter's name is also the name of its art, and both meters can use the same clip because
    // it has a label for each count from 0 to 3. The handler is attached after the start, so
    // "steps" holds nothing from the loading of the game.
    void startWith(const std::string& meter) {
        addAsset(meter, METER);
        addSounds({"featureIncrease", "featureCollected", "featurePrepare", "featureNotIncrease"});
        start(CONFIG);
        followSteps([this](const Envelope& msg) {
            if (const auto* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL))
                steps.push_back(concat(change->index, "=", change->symbol));
            if (msg.is(SlotHudMessages::RESTORE_STATE))
                steps.emplace_back("restore state");
        });
    }

    WildReelMeter& meter() { return *findModule<WildReelMeter>(); }
    /// On a phone it lies in the feature panel, out of sight.
    const Clip& meterClip() { return meter().childAt<Clip>(0); }
    // The x of the reel's top cell; reel 2 begins at position 2 * 3 = 6.
    double reelX(int reel) { return slot().reelsView().symbolsPositions().at(reel * 3).x; }
    // The three symbols of a reel, top to bottom, copied from the wheel that the server interface
    // holds. Tests see there whether a reel was really made wild and not just covered by a clip.
    std::vector<int> reel(int index) {
        const std::vector<int>& wheel = slotServer().GetWheel();
        return {wheel.begin() + index * 3, wheel.begin() + index * 3 + 3};
    }
    static Value feature(std::string_view text) { return Value::object({{"feature", std::string(text)}}); }
};

TEST_F(WildReelMetersTest, TheWheelMeterFillsAndItsFreeSpinsStandTheThirdReelWild) {
    startWith("CollectWheelFortuneFeature");
    scriptSpin({.extra = feature("1;3")});
    spin();
    runFor(0.5s);
    EXPECT_EQ(meterClip().currentLabel(), "count1");
    EXPECT_EQ(timesPlayed("featureIncrease"), 1);

    // "3;3" fills the meter on the same spin that grants the run. Both steps must be scripted
    // before the spin, and the first one wins so that the wild reel has something to flash for.
    scriptSpin({.bonusId = METER_FREE_SPINS, .granted = 2, .extra = feature("3;3")});
    scriptStep({.win = 50});
    scriptStep();
    spin();
    EXPECT_TRUE(meter().isCollected());
    EXPECT_EQ(timesPlayed("featureCollected"), 1);
    press("btnStart");
    waitFor(MessagesVO::LAST_REEL_STOPED);
    EXPECT_THAT(reel(2), ElementsAre(WILD_REEL_SYMBOL, WILD_REEL_SYMBOL, WILD_REEL_SYMBOL));
    EXPECT_EQ(reel(1), std::vector<int>({8, 9, 10})) << "the other reels are as the server sent them";
    EXPECT_EQ(shown("WildUprise"), 1);
    EXPECT_EQ(xOfShown("WildUprise"), reelX(2));
    waitFor([this] { return shown("WildWin") > 0; }, "the flash of the wild reel");
    // Taken before the message, since the check below is about one more flash and not about a
    // fixed number.
    const int flashes = shown("WildWin");
    EXPECT_EQ(xOfShown("WildWin"), reelX(2));
    send(MessagesVO::SHOW_WIN_LINES);
    EXPECT_EQ(shown("WildWin"), flashes + 1) << "it flashes at every showing";
    // The loop replaces the rising clip in the same place, so the uprise must be gone once the
    // loop stands.
    waitFor([this] { return shown("WildLoop") == 1; }, "the wild loop");
    EXPECT_EQ(shown("WildUprise"), 0);
    EXPECT_EQ(xOfShown("WildLoop"), reelX(2));

    finishFreeSpins();
    EXPECT_EQ(shown("WildLoop"), 0);
    EXPECT_FALSE(meter().isCollected());
    // The end of the run empties the stored count and keeps the maximum, without a new feature
    // string from the server.
    EXPECT_EQ(slotServer().GetFeatureData().text(), "0;3");
    EXPECT_EQ(meterClip().currentFrame(), 1);
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2));
    expectSettled();
}

// The count is 2 from the start and the message brings no new one. The sound must still play, so
// this meter cannot skip an update by comparing counts.
TEST_F(WildReelMetersTest, TheWheelMetersForcedUpdateShowsTheCountAndSoundsEvenUnchanged) {
    patchReply("bets", R"({"feature": "2;3"})"_value);
    startWith("CollectWheelFortuneFeature");
    send(MessagesVO::FEATURE_WAS_UPDATED);
    EXPECT_EQ(meterClip().currentLabel(), "count2");
    EXPECT_EQ(timesPlayed("featureIncrease"), 1);
}

/// One base spin of the shooter meter: where the shooter and the target stand, and whether the count rises.
struct Shot {
    // Becomes the last part of the test's name through PrintTo, so it has to be unique and made of
    // letters, digits or underscores.
    const char* name;
    // Symbol by cell index, for the cells that the case sets itself.
    std::map<int, int> cells;
    // The meter's count and maximum as the spin's reply gives them. The count may be higher than
    // what the meter shows afterwards.
    const char* feature;
    /// Empty when no shot is fired.
    std::string clip;
    // Symbol changes as "cell=symbol" and the HUD's steps, in the exact order expected; empty when
    // no shot is fired.
    std::vector<std::string> steps;
    // Null when no shot is fired, and then no sound is checked.
    const char* sound;
    /// What the meter shows afterwards: only a hit shows a rise.
    const char* label;

    friend void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }
};

// A hit turns the target to 17 and then the shooter to 16; a miss changes the shooter only. The
// clip numbers fit the shooter's row minus the target's plus two: 2 - 0 + 2 = 4 for the hit and 0
// - 2 + 2 = 0 for the miss. Without a shot the meter stays at "count0" although the reply says 1.
const Shot SHOTS[] = {
    {"HitBelow",
     {{2, SHOOTER}, {12, TARGET}},
     "1;3",
     "AniShoot4",
     {"12=17", "2=16", "start init", "restore state"},
     "featureIncrease",
     "count1"},
    {"MissAbove",
     {{0, SHOOTER}, {14, TARGET}},
     "0;3",
     "AniShoot0_miss",
     {"0=16", "start init", "restore state"},
     "featureNotIncrease",
     "count0"},
    // The first target is on the second reel.
    {"NoTargetOnTheLastReel", {{1, SHOOTER}, {3, TARGET}, {13, TARGET}}, "1;3", "", {}, nullptr, "count0"},
};

class Shots : public WildReelMetersTest, public testing::WithParamInterface<Shot> {};

// The prefix is left empty, so a case is told apart by its own name alone, such as HitBelow.
INSTANTIATE_TEST_SUITE_P(, Shots, testing::ValuesIn(SHOTS), testing::PrintToStringParamName());

TEST_P(Shots, FlyFromTheShooterToTheTarget) {
    const Shot& shot = GetParam();
    startWith("CollectNauvrelFeature");
    scriptSpin({.cells = shot.cells, .extra = feature(shot.feature)});
    startSpin();
    waitFor(MessagesVO::LAST_REEL_STOPED);
    // Asked right as the last reel stops: a pending shot must hold back both the win and the
    // player's next spin. With no shot to fire, nobody may answer either question.
    EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), shot.clip.empty() ? 0 : 1);
    EXPECT_EQ(send(Hold::UPDATE_AND_CHECK_PAUSE), shot.clip.empty() ? 0 : Hold::HOLD_FOR_PLAYER);
    if (!shot.clip.empty()) {
        waitFor([&] { return shown(shot.clip) == 1; }, shot.clip);
        // The clip is placed at the shooter, which stands on the first reel in each case that
        // fires.
        EXPECT_EQ(xOfShown(shot.clip), reelX(0));
    }
    runUntilIdle();
    runFor(0.5s);
    EXPECT_EQ(steps, shot.steps);
    if (shot.sound) {
        EXPECT_THAT(playedSounds, Contains("featurePrepare"));
        EXPECT_THAT(playedSounds, Contains(shot.sound));
    }
    EXPECT_EQ(meterClip().currentLabel(), shot.label);
    // The hold has to be released once the shot is over, or the player could not spin again.
    EXPECT_EQ(send(Hold::UPDATE_AND_CHECK_PAUSE), 0);
    expectSettled();
}

TEST_F(WildReelMetersTest, InAutoSpinAShotThatLeavesTheMeterShortLetsTheSpinsGoOn) {
    startWith("CollectNauvrelFeature");
    scriptSpin({.cells = {{1, SHOOTER}, {13, TARGET}}, .extra = feature("1;3")});
    scriptSpin({});
    startAutoSpins(2);
    waitFor([this] { return requests("spin").size() == 2; }, "the second auto spin");
    // The list ends without the "restore state" that a shot in a single spin is followed by.
    EXPECT_THAT(steps, ElementsAre("13=17", "1=16", "start init")) << "the HUD was not held back";
    runUntilIdle();
    expectSettled();
}

// A meter without a maximum has nothing to fill, so a feature string that the server left out fills no meter.
TEST_F(WildReelMetersTest, FreeSpinsThatNoFullMeterWonHaveNoWildReels) {
    startWith("CollectNauvrelFeature");
    // Neither the spin nor the bets reply carries a feature string here, so no count can reach a
    // maximum.
    scriptSpin({.bonusId = FeatureTest::FREE_SPINS, .granted = 1});
    scriptStep();
    spin();
    EXPECT_FALSE(meter().isCollected());
    press("btnStart");
    waitFor(MessagesVO::LAST_REEL_STOPED);
    EXPECT_EQ(reel(1), std::vector<int>({8, 9, 10}));
    EXPECT_EQ(shown("WildUprise"), 0);
    finishFreeSpins();
    expectSettled();
}

TEST_F(WildReelMetersTest, AShotWithoutItsClipEndsOnceWithALogLine) {
    removeAsset("AniShoot4");
    startWith("CollectNauvrelFeature");
    scriptSpin({.cells = {{2, SHOOTER}, {12, TARGET}}, .extra = feature("1;3")});
    spin();
    runUntilIdle();
    // The missing clip must not swallow its ending: the same four steps as for a shown hit come in
    // the same order, each just once.
    EXPECT_EQ(steps, std::vector<std::string>({"12=17", "2=16", "start init", "restore state"}));
    EXPECT_TRUE(hasLogged("CollectNauvrelFeature can not find resource: AniShoot4"));
    expectSettled();
}

TEST_F(WildReelMetersTest, AGameOpenedInItsFreeSpinsHasTheShooterMeterFullAndItsTwoReelsWild) {
    scriptRestore(METER_FREE_SPINS, 2, R"({"all": 3, "counter": 2, "summ": 0})"_value);
    // The stored count is only 1 of 3. The meter shows 3 all the same, because being inside its
    // free spins means that it was filled.
    patchReply("bets", R"({"feature": "1;3"})"_value);
    startWith("CollectNauvrelFeature");
    EXPECT_TRUE(meter().isCollected());
    EXPECT_EQ(meterClip().currentLabel(), "count3");

    // Position has one entry for each reel. The first four are set and the fifth is 0, so this
    // line runs through the fourth reel, index 3.
    const Value reachingTheFourthReel =
        R"({"winpos": [{"Line": 1, "win": 50, "Position": [2, 2, 2, 2, 0]}], "win": 50})"_value;
    // The order of the steps matters: the first win stops short of the fourth reel and may flash
    // one wild reel, the second reaches it and must flash both.
    scriptStep({.win = 50});
    scriptStep({.extra = reachingTheFourthReel});
    press("btnContinue");
    waitFor(MessagesVO::LAST_REEL_STOPED);
    EXPECT_THAT(reel(1), ElementsAre(WILD_REEL_SYMBOL, WILD_REEL_SYMBOL, WILD_REEL_SYMBOL));
    EXPECT_THAT(reel(3), ElementsAre(WILD_REEL_SYMBOL, WILD_REEL_SYMBOL, WILD_REEL_SYMBOL));
    EXPECT_EQ(shown("WildUprise"), 2);
    EXPECT_EQ(xOfShown("WildUprise", 0), reelX(3)) << "the fourth reel rises first";
    EXPECT_EQ(xOfShown("WildUprise", 1), reelX(1));
    waitFor([this] { return shown("WildWin") > 0; }, "the flash of the wild reels");
    EXPECT_EQ(shown("WildWin"), 1) << "no win reaches the fourth reel";
    EXPECT_EQ(xOfShown("WildWin"), reelX(1));
    // The wheel meter flashes again at this message; the shooter meter must not.
    send(MessagesVO::SHOW_WIN_LINES);
    EXPECT_EQ(shown("WildWin"), 1) << "once a free spin";
    waitFor([this] { return shown("WildLoop") == 2; }, "the wild loops");
    EXPECT_EQ(xOfShown("WildLoop", 0), reelX(1));
    EXPECT_EQ(xOfShown("WildLoop", 1), reelX(3));

    // The second free spin follows by itself. The wild reels have been standing since the first,
    // so only their flashes are new.
    waitFor(MessagesVO::LAST_REEL_STOPED);
    waitFor([this] { return shown("WildWin") > 0; }, "the flash of the wild reels");
    EXPECT_EQ(shown("WildWin"), 2) << "a win reaches the fourth reel";
    EXPECT_EQ(shown("WildUprise"), 0) << "the loops stand already";
    finishFreeSpins();
    EXPECT_EQ(shown("WildLoop"), 0);
    EXPECT_EQ(slotServer().GetFeatureData().text(), "0;3");
    expectSettled();
}

// A run that ends while its wild reels still rise leaves no loop standing over the base game.
TEST_F(WildReelMetersTest, FreeSpinsThatEndWhileTheReelsRiseLeaveNoLoops) {
    scriptRestore(METER_FREE_SPINS, 2, R"({"all": 3, "counter": 2, "summ": 0})"_value);
    patchReply("bets", R"({"feature": "3;3"})"_value);
    startWith("CollectNauvrelFeature");
    scriptStep();
    scriptStep();
    press("btnContinue");
    waitFor([this] { return shown("WildUprise") == 2; }, "the wild reels to rise");
    // Sent by hand while both clips are still rising, which a run played to its end would not do.
    send(MessagesVO::END_FREE_ROTATION, {.bonusId = METER_FREE_SPINS});
    EXPECT_EQ(shown("WildUprise"), 0);
    // Leaves time for a loop that was still due after the uprise to show up, if the end of the run
    // had not cancelled it.
    runFor(4s);
    EXPECT_EQ(shown("WildLoop"), 0);
    EXPECT_EQ(slotServer().GetFeatureData().text(), "0;3");
}

} // namespace
} // namespace solvenna::test
