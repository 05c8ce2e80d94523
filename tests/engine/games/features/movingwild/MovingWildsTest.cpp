// The three games whose wilds walk across the reels, played in the real slot on sequence reels.
#include "engine/core/CCasinoShared.h"
#include "engine/games/bonus/staged/quorlash/QuorlashSounds.h"
#include "engine/games/features/ReelArtTest.h"
#include "engine/games/features/common/ChangeBetPopups.h"
#include "engine/games/features/movingwild/MovingWildsMembers.h"
#include "engine/shared/ClientReceiveMsgVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"

#include <set>

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Reels = std::vector<int>;

constexpr const char* CONFIG = "test/movingwild/config";
constexpr int WILD_1 = 1;
constexpr int PLAIN = 4;
constexpr int QUORLASH_PICK = 5;
constexpr int WALKS_RIGHT = 4;
// Each free spin variant has its own wild: 16 makes figures in bonus 3 and 17 in bonus 4. The
// other variant's wild lands without making one.
constexpr int WILD_OF_3 = 16;
constexpr int WILD_OF_4 = 17;
using Hold = CCollectFeaturePopupHandlerMessages;

class MovingWildsTest : public ReelArtTest {
protected:
    // The asset and the sounds have to be in place before the start, because the feature is loaded
    // with the slot. The follower is added after it, so nothing sent while the game loads, such as
    // for restored figures, gets into the recorded lists.
    void startWith(const std::string& feature) {
        addAsset(feature);
        addSounds({"feature", "featureAnim", "featureAnimAdditional"});
        addSounds(quorlash::SoundsVO::SOUNDS());
        start(CONFIG);
        followSteps([this](const Envelope& msg) {
            // A message that names a reel adds it to the set, and one without a reel empties the
            // set. The set therefore holds the reels named since the last reset, which is what the
            // tests compare with the figures' reels.
            if (const auto* ignored = msg.as(SlotMoverMessages::IGNORE_SYMBOLS)) {
                if (ignored->reel)
                    wildcards.insert(*ignored->reel);
                else
                    wildcards.clear();
            }
            if (const auto* reels = msg.as(SlotSoundsMessages::SET_REELS_NO_SOUND)) {
                if (*reels)
                    silent.insert(std::get<int>(**reels));
                else
                    silent.clear();
            }
            if (const auto* manual = msg.as(SlotReelsMessages::SET_MANUAL_REELS_STOP))
                steps.emplace_back(manual->keepMoving ? "hold" : "release");
            if (msg.is(MessagesVO::END_SLOTS))
                steps.emplace_back("end");
        });
    }

    // Looks the module up at each call and expects to find it, so it may be used only after
    // startWith has loaded a moving wilds feature.
    MovingWildsFeature& feature() { return *findModule<MovingWildsFeature>(); }
    // Reel numbers count from 0, and a reel appears twice when two figures stand on it.
    Reels figures() { return feature().standingReels(); }
    // Asks by message whether the slot must wait, as the game itself would. The answer is
    // HOLD_FOR_ANIMATION while an intro keeps the wins back and 0 once nothing does.
    int holds() { return send(Hold::UPDATE_AND_CHECK_PAUSE); }
    // Returns the first figure found on the reel, so a second one on the same reel can't be
    // reached this way. It throws when there is none, which ends the test with a clear message
    // instead of a bad reference.
    const MovingWild& wildOn(int reel) {
        for (const Ref<MovingWild>& wild : feature().wilds())
            if (wild->reelId() == reel)
                return *wild;
        throw Error(concat("no figure stands on reel ", reel));
    }
    /// Where a figure on that reel stands, in the wild layer's space.
    Point placeOf(int reel) { return slot().reelsView().reelsPositions().at(reel); }

    // Prepares a game that opens in the middle of a bonus: the window goes into the "bets" reply
    // and the bonus state into the restore script. Call it before startWith, since the start reads
    // both. An empty feature string leaves the field out of the reply altogether.
    void resume(int bonusId, int step, const std::map<int, int>& cells, const std::string& feature = {}) {
        Value bets = Value::object({{"wheels", windowOf({.cells = cells})}});
        if (!feature.empty())
            bets.set("feature", feature);
        patchReply("bets", bets);
        scriptRestore(bonusId, step, R"({"all": 3, "counter": 1, "summ": 0})"_value);
    }

    std::set<int> wildcards;
    std::set<int> silent;
};

struct Member {
    std::string name;
    /// A figure lands on a reel where another stands after its step.
    bool landsBesideAFigure;

    // GoogleTest finds this by name lookup and uses it for the test name suffix, so a member's
    // name may hold only letters, digits and underscores and must be unique in the table.
    friend void PrintTo(const Member& member, std::ostream* out) { *out << member.name; }
};

// To run the AlwaysMoving tests for another game, add a row here. The name is used as the asset to
// load, and the flag decides which figures are expected when a walking figure meets a newly landed
// wild.
const Member MEMBERS[] = {
    {"TindlewopMovingWildsFeature", true},
    {"ZallowynMovingWildsFeature", false},
};

class AlwaysMoving : public MovingWildsTest, public testing::WithParamInterface<Member> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so this initializer can
    // already read it.
    const Member& game = GetParam();
};

INSTANTIATE_TEST_SUITE_P(, AlwaysMoving, testing::ValuesIn(MEMBERS), testing::PrintToStringParamName());

TEST_P(AlwaysMoving, AWildWalksRightAtEachSpinUntilItStepsOff) {
    startWith(game.name);
    // One wild among others on the second reel; the fourth reel is wholly wild and starts nothing.
    scriptSpin({.cells = {{4, WILD_1}, {9, WILD_1}, {10, WILD_1}, {11, WILD_1}}, .win = 20});
    startSpin();
    waitFor([this] { return !figures().empty(); }, "the figure");
    EXPECT_EQ(figures(), Reels{1});
    EXPECT_TRUE(wildOn(1).isShowingIntro());
    EXPECT_EQ(holds(), Hold::HOLD_FOR_ANIMATION);
    EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), 1);
    // The question is answered with 1 for the reel the figure stands on and with 0 for its
    // neighbour, so the hold applies to single reels and not to the whole window.
    EXPECT_EQ(send(MessagesVO::CAN_SHOW_ANIMATION_ON_REEL, 1), 1);
    EXPECT_EQ(send(MessagesVO::CAN_SHOW_ANIMATION_ON_REEL, 2), 0);
    EXPECT_EQ(timesPlayed("feature"), 1);
    runUntilIdle();
    EXPECT_EQ(figures(), Reels{1});
    // Its intro was over before the last reel stopped, so the spin ended as any other.
    EXPECT_THAT(steps, ElementsAre("end"));
    EXPECT_FALSE(wildOn(1).isWaitingForLoopCommand()) << "a lone figure loops at once";

    for (const int reel : {2, 3, 4}) {
        steps.clear();
        scriptSpin({});
        startSpin();
        // No time has passed since the spin began, yet the figure already counts as standing on
        // the next reel. The reel number changes at the start and the walk on screen follows, so
        // what is held and silenced is the reel it walks to.
        EXPECT_EQ(figures(), Reels{reel});
        EXPECT_EQ(wildcards, std::set{reel}) << "the reel under the figure may stop anywhere";
        EXPECT_EQ(silent, std::set{reel});
        EXPECT_THAT(steps, ElementsAre("hold"));
        runUntilIdle();
        EXPECT_THAT(steps, ElementsAre("hold", "release", "end")) << "the reels stop once the walk is over";
        EXPECT_EQ(shown("MovingWild"), 1);
        EXPECT_EQ(xOfShown("MovingWild"), placeOf(reel).x);
        EXPECT_EQ(shown("MovingWildRight"), 0);
        // The count runs over the whole test: after the walk to reel 2 it is 1, after reel 3 it is
        // 2 and after reel 4 it is 3.
        EXPECT_EQ(timesPlayed("featureAnim"), reel - 1) << "one walk sound a spin";
    }

    steps.clear();
    scriptSpin({});
    startSpin();
    EXPECT_THAT(figures(), IsEmpty()) << "a figure that steps off is free at once";
    EXPECT_THAT(wildcards, IsEmpty());
    EXPECT_THAT(steps, IsEmpty()) << "nothing is held for it";
    // The figure has left the list already, but its clip gets 0.7 seconds to leave the screen.
    runFor(0.7s);
    EXPECT_EQ(shown("MovingWild"), 0);
    runUntilIdle();
    expectSettled();
}

TEST_P(AlwaysMoving, AFigureOnTheLastReelHoldsTheWinsUntilItsIntroIsOver) {
    startWith(game.name);
    // Cell 1 is on reel 0 and cell 13 on reel 4. The first intro is over by the time the last reel
    // stops, while the second has just begun and holds the wins.
    scriptSpin({.cells = {{1, WILD_1}, {13, WILD_1}}, .win = 20});
    startSpin();
    waitFor(MessagesVO::LAST_REEL_STOPED);
    EXPECT_EQ(figures(), Reels({0, 4}));
    EXPECT_EQ(holds(), Hold::HOLD_FOR_ANIMATION);
    EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), 1);
    EXPECT_FALSE(wildOn(0).isWaitingForLoopCommand());
    steps.clear();
    runFor(0.4s);
    EXPECT_EQ(holds(), 0);
    EXPECT_THAT(steps, ElementsAre("start init", "end")) << "the held win display starts, and the spin ends";
    EXPECT_TRUE(wildOn(4).isWaitingForLoopCommand()) << "it joined one that stood";
    // A figure that joins others waits for the running loop to end before it starts its own, which
    // keeps the loops in step. At 0.4 seconds it still waits, and 0.7 seconds later it has been
    // let go.
    runFor(0.7s);
    EXPECT_FALSE(wildOn(4).isWaitingForLoopCommand()) << "the first one's loop has ended";
    runUntilIdle();

    // The first walks onto the second reel, which brings a wild of its own; the second steps off.
    scriptSpin({.cells = {{3, WILD_1}}});
    spin();
    runUntilIdle();
    // Reel 1 gets the figure from reel 0 and a wild on cell 3 in the same spin. Depending on the
    // game, that wild becomes a second figure or adds none.
    EXPECT_EQ(figures(), game.landsBesideAFigure ? Reels({1, 1}) : Reels({1}));
    expectSettled();
}

TEST_F(MovingWildsTest, AWildThatAReplySendsPastTheWindowStartsNoFigure) {
    startWith("TindlewopMovingWildsFeature");
    std::vector<int> wheel = windowOf({.cells = {{4, WILD_1}}});
    // The window has 15 cells, so these three values are 15 to 17 and the wild at 16 would belong
    // to a sixth reel. A figure made for it would have no place to stand.
    wheel.insert(wheel.end(), {5, WILD_1, 6});
    scriptSpin({.extra = Value::object({{"wheels", wheel}})});
    startSpin();
    runUntilIdle();
    EXPECT_EQ(figures(), Reels{1});
    EXPECT_EQ(holds(), 0);
    EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), 0);
    expectSettled();
}

/// In auto spin the win display that waited for the intros carries the spin on by itself.
TEST_F(MovingWildsTest, InAutoSpinTheIntrosLeaveTheSpinsEndToTheWinDisplay) {
    startWith("TindlewopMovingWildsFeature");
    scriptSpin({.cells = {{13, WILD_1}}, .win = 20});
    scriptSpin({});
    startAutoSpins(2);
    waitFor(MessagesVO::LAST_REEL_STOPED);
    // What came before the last stop is dropped, so that the next check sees just what the end of
    // the intro sets off. There is no "end" in it, unlike in a spin started by hand.
    steps.clear();
    runFor(0.4s);
    EXPECT_THAT(steps, ElementsAre("start init"));
    waitFor([this] { return requests("spin").size() == 2; }, "the second auto spin");
    runUntilIdle();
    expectSettled();
}

/// Walks take half their frames in turbo; the reels of a spin with walks move at their normal speed.
TEST_F(MovingWildsTest, InTurboAWalkTakesHalfItsFrames) {
    // The feature data has one field per reel, separated by semicolons, and a number other than 0
    // puts a figure there. This one starts with a figure on reel 1.
    patchReply("bets", R"({"feature": "0;1;0;0;0"})"_value);
    startWith("TindlewopMovingWildsFeature");
    std::vector<std::string> turbo;
    spy().onMessage = [&](const Envelope& msg) {
        // Each entry joins the two flags, so "truefalse" is turbo on without the speed-up. A
        // message that leaves speedUp out is recorded as true.
        if (const TurboVO* sent = msg.as(MessagesVO::TURBO))
            turbo.push_back(concat(sent->on, sent->speedUp.value_or(true)));
        return 0;
    };
    send(MessagesVO::TURBO, {.on = true});
    shared().isTurbo = true;
    // Forgets the message this test has just sent itself, which would otherwise stand in front of
    // the one the spin sends.
    turbo.clear();
    scriptSpin({});
    startSpin();
    EXPECT_THAT(turbo, ElementsAre("truefalse"));
    int walkFrames = 0;
    // Steps frame by frame until the walk begins. The list is compared first because wildOn throws
    // when no figure stands on reel 2, and the && then skips that call.
    while (figures() == Reels{2} && !wildOn(2).isMoving())
        runFor(1.0s / 30);
    while (shown("MovingWildRight") > 0) {
        ++walkFrames;
        runFor(1.0s / 30);
    }
    // Half of 25 in whole frames is 12, as the odd frame is dropped. Steps of a thirtieth of a
    // second make each pass of the loop one frame.
    EXPECT_EQ(walkFrames, 12) << "25 frames halved";
    EXPECT_EQ(timesPlayed("featureAnimAdditional"), 1);
    EXPECT_EQ(timesPlayed("featureAnim"), 0);
    runUntilIdle();
    EXPECT_THAT(turbo, Contains("truetrue")) << "the spin's end keeps turbo on";
}

TEST_P(AlwaysMoving, TheFeatureDataBringsBackTheBaseGamesFigures) {
    // Read by position: 1 puts a figure on reel 1 and 2 puts one on reel 4, x is no number, and 7
    // is a sixth field for a slot with five reels.
    patchReply("bets", R"({"feature": "0;1;x;0;2;7"})"_value);
    startWith(game.name);
    EXPECT_EQ(figures(), Reels({1, 4})) << "fields beyond the reels and those that are no number count for nothing";
    EXPECT_FALSE(wildOn(1).isShowingIntro());
    EXPECT_EQ(timesPlayed("feature"), 0);
    // The answer depends on whether figures stand: 0 while they would be lost by a new bet, and 1
    // further down once they have been sent away.
    EXPECT_EQ(send(ChangeBetPopupYesNo::MSG_DO_NOT_SHOW_CLEAR_FEATURE_WARNING_POPUP), 0) << "raising the bet warns";
    send(MessagesVO::PAYTABLE_OPEN);
    EXPECT_EQ(shown("MovingWild"), 0);
    send(MessagesVO::PAYTABLE_CLOSE);
    EXPECT_EQ(shown("MovingWild"), 2);

    send(MessagesVO::FEATURE_WAS_UPDATED);
    EXPECT_THAT(figures(), IsEmpty());
    EXPECT_EQ(send(ChangeBetPopupYesNo::MSG_DO_NOT_SHOW_CLEAR_FEATURE_WARNING_POPUP), 1);
    runFor(0.7s);
    EXPECT_EQ(shown("MovingWild"), 0);
}

TEST_P(AlwaysMoving, FreeSpinsSendTheBaseGamesFiguresAwayAndWalkTheirOwnLeft) {
    patchReply("bets", R"({"feature": "0;1;0;0;0"})"_value);
    startWith(game.name);
    scriptSpin({.bonusId = FeatureTest::FREE_SPINS, .granted = 2});
    // Cell 10 is the middle of reel 3. In this run the figure goes from reel 3 to 2, while the
    // base game's figure went from 1 to 2 on the spin that won the bonus.
    scriptStep({.cells = {{10, WILD_1}}});
    scriptStep({});
    spin();
    EXPECT_EQ(figures(), Reels{2});
    press("btnStart");
    EXPECT_THAT(figures(), IsEmpty()) << "the free spins have begun";
    waitFor(MessagesVO::LAST_REEL_STOPED);
    EXPECT_EQ(figures(), Reels{3});
    waitFor(MessagesVO::START_SLOTS);
    EXPECT_EQ(figures(), Reels{2});
    EXPECT_THAT(wildcards, ElementsAre(2));
    finishFreeSpins();
    EXPECT_THAT(figures(), IsEmpty()) << "the run's figures leave with it";
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2));
    expectSettled();
}

// A resumed run's wheel names the reels again where the feature data had put figures already.
TEST_P(AlwaysMoving, AResumedRunRestoresOneFigureAReel) {
    // Reel 1 is named three times, by the feature data and by cells 4 and 5, and must still end up
    // with one figure. Reel 4 is named by cell 12 alone.
    resume(FeatureTest::FREE_SPINS, 2, {{4, WILD_1}, {5, WILD_1}, {12, WILD_1}}, "0;1;0;0;0");
    startWith(game.name);
    runFor(1s);
    EXPECT_EQ(figures(), Reels({1, 4}));
    EXPECT_EQ(shown("MovingWild"), 2);
    scriptStep({});
    scriptStep({});
    press("btnContinue");
    finishFreeSpins();
    expectSettled();
}

TEST_F(MovingWildsTest, ZallowynShowsNoWinUnderAFigure) {
    patchReply("bets", R"({"feature": "0;1;0;0;0"})"_value);
    startWith("ZallowynMovingWildsFeature");
    slotServer().SetWinPosition({{.Line = 1, .Win = 20, .Positions = {2, 2, 2, 0, 0}}});
    EXPECT_EQ(send(MessagesVO::CREATING_ANIMATION), 1);
    // The line paid on reels 0 to 2. The figure stands on reel 1, so that position is set to 0 and
    // its neighbours keep theirs.
    EXPECT_THAT(slotServer().GetWinPosition().at(0).Positions, ElementsAre(2, 0, 2, 0, 0));
}

TEST_F(MovingWildsTest, AnIntroWithoutItsEndLabelEndsOnceWithALogLine) {
    // The clip has the loop label but no "intro_end", so waiting for that label would hold the
    // wins for good. The asset must be replaced before the start, when the clips are loaded.
    addAsset("MovingWild", R"({"frames": 11, "labels": {"loop_start": 11},
        "children": [{"name": "mcInner", "frames": 20}]})",
             6);
    startWith("TindlewopMovingWildsFeature");
    scriptSpin({.cells = {{13, WILD_1}}});
    startSpin();
    waitFor(MessagesVO::LAST_REEL_STOPED);
    steps.clear();
    runFor(0.5s);
    EXPECT_THAT(steps, ElementsAre("start init", "end"));
    EXPECT_EQ(holds(), 0);
    EXPECT_TRUE(hasLogged("not waiting for the missing label \"intro_end\""));
    runUntilIdle();
    expectSettled();
}

TEST_F(MovingWildsTest, AFigureSentAwayInItsIntroStillLetsTheHeldWinsGo) {
    startWith("TindlewopMovingWildsFeature");
    scriptSpin({.cells = {{13, WILD_1}}, .win = 20});
    startSpin();
    waitFor(MessagesVO::LAST_REEL_STOPED);
    ASSERT_EQ(holds(), Hold::HOLD_FOR_ANIMATION);
    const MovingWild& figure = *feature().wilds().at(0);
    steps.clear();
    send(MessagesVO::FEATURE_WAS_UPDATED);
    EXPECT_THAT(figures(), IsEmpty());
    // Stopping the inner clip cuts the intro short, so its end can't be what releases the wins
    // here. They have to be let go on another path, which the steps below confirm.
    EXPECT_FALSE(figure.clip().child<Clip>(MovingWild::MC_INNER).isPlaying());
    runFor(0.4s);
    EXPECT_THAT(steps, ElementsAre("start init", "end"));
    runFor(0.2s);
    EXPECT_EQ(shown("MovingWild"), 0);
    runUntilIdle();
    expectSettled();
}

TEST_F(MovingWildsTest, RemovedMidwayTheFeatureTakesItsFiguresOffTheirLayer) {
    startWith("TindlewopMovingWildsFeature");
    scriptSpin({.cells = {{13, WILD_1}}, .win = 20});
    startSpin();
    waitFor(MessagesVO::LAST_REEL_STOPED);
    // This Ref keeps the figure alive after the feature has gone, so that its clip can still be
    // examined.
    const Ref<MovingWild> figure = feature().wilds().at(0);
    // Without this check, the null parent expected after the removal would prove nothing.
    ASSERT_NE(figure->clip().parent(), nullptr);
    feature().RemoveSelf();
    EXPECT_EQ(figure->clip().parent(), nullptr);
    EXPECT_EQ(shown("MovingWild"), 0);
    // What the figure played ends with it.
    runFor(1s);
    EXPECT_EQ(figure->clip().parent(), nullptr);
}

TEST_F(MovingWildsTest, AGameWhoseFiguresLackTheirWalkDoesNotStart) {
    addAsset("TindlewopMovingWildsFeature");
    // An empty clip has no mcInner child, which the walk needs. The fault has to show at the
    // start, as an exception and an error event that names the child, and not in the first spin
    // that walks.
    addAsset("MovingWildRight", "{}", 6);
    EXPECT_THROW(start(CONFIG), Error);
    EXPECT_THAT(eventsOf(ClientReceiveMsgVO::ERROR), Contains(testing::HasSubstr("mcInner")));
}

// Quorlash: the pick chooses the variant of the free spins, and only there do figures come.

class QuorlashTest : public MovingWildsTest {
protected:
    /// The first door chooses bonus id 2 + its value.
    void pickDoorAndLamp(int doorValue, int spins) {
        // Each reply is queued before the press that asks for it: the first ends the door level,
        // the second ends the bonus and carries the chosen door in its history. A door value of 1
        // leads to bonus 3. Doors and lamps use the same target name, hence the wait until it can
        // be tapped again.
        answer(Value::object({{"data", Value::object({{"level", 2},
                                                      {"finishLevel", 1},
                                                      {"items", R"({"id1": {"value": 1, "selected": 1}})"_value}})}}));
        press("mcTarget0");
        answer(Value::object(
            {{"data",
              Value::object(
                  {{"level", 2},
                   {"finishBonus", 1},
                   {"spins", spins},
                   {"currentWin", 0},
                   {"history", Value::object({{"level1", Value::object({{"id1", Value::object({{"value", doorValue},
                                                                                               {"selected", 1}})}})}})},
                   {"items", R"({"id1": {"value": 8, "selected": 1}})"_value}})}}));
        waitFor([this] { return canTap("mcTarget0"); }, "the lamps", 20s);
        press("mcTarget0");
    }
};

TEST_F(QuorlashTest, ThePickLeadsIntoFreeSpinsWhoseWildsWalkLeftAndSlideOffAfterwards) {
    startWith("QuorlashMovingWildsFeature");
    scriptSpin({.bonusId = QUORLASH_PICK, .granted = 2});
    enterBonus();
    pickDoorAndLamp(1, 2);
    // Cell 7 is on reel 2 and holds the wild of bonus 3, while the wild of bonus 4 on reel 0 must
    // be passed over.
    scriptStep({.cells = {{7, WILD_OF_3}, {1, WILD_OF_4}}, .win = 20});
    scriptStep({}, R"({"win": 0})"_value);
    waitFor(MessagesVO::START_FREE_ROTAION, 30s);
    EXPECT_EQ(slotServer().GetBonusId(), "3");
    press("ButtonStart");
    waitFor(MessagesVO::LAST_REEL_STOPED, 30s);
    EXPECT_EQ(figures(), Reels{2}) << "only the wild of the variant makes one";
    EXPECT_EQ(shown("MovingWild3"), 1);
    waitFor(MessagesVO::START_SLOTS);
    EXPECT_EQ(figures(), Reels{1});
    finishFreeSpins();
    EXPECT_EQ(figures(), Reels{1}) << "it stays for the next spin";
    EXPECT_EQ(shown("MovingAnimationMask"), 0) << "a mask is not drawn";
    EXPECT_TRUE(wildOn(1).canMoveWithReel());
    runUntilIdle();

    scriptSpin({.cells = {{4, WILD_OF_3}}});
    // Taken before the spin starts, since the figure moves down with its reel from then on and
    // there would be no resting height to compare with.
    const double standing = wildOn(1).clip().y();
    startSpin();
    EXPECT_THAT(wildcards, IsEmpty()) << "base game spins are none of its business";
    waitFor([&] { return shared().reelPosition[1] > standing + 100; }, "the reel to move on");
    EXPECT_EQ(figures(), Reels{1});
    EXPECT_GT(wildOn(1).clip().y(), standing) << "it rides down with its reel";
    waitFor([this] { return figures().empty(); }, "the figure to ride off", 10s);
    runUntilIdle();
    EXPECT_EQ(shown("MovingWild3"), 0);
    // The pick takes steps 1 and 2, and the two free spins count from 1 again.
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 1, 2));
    expectSettled();
}

TEST_F(QuorlashTest, TheOtherVariantWalksRight) {
    // Here the wilds change roles: 17 on reel 1 makes the figure and 16 on reel 4 doesn't. The
    // figure then goes on to reel 2, where bonus 3 would take it to reel 0.
    resume(WALKS_RIGHT, 2, {{4, WILD_OF_4}, {13, WILD_OF_3}});
    startWith("QuorlashMovingWildsFeature");
    runFor(1s);
    EXPECT_EQ(figures(), Reels{1});
    EXPECT_EQ(shown("MovingWild4"), 1);
    scriptStep({});
    scriptStep({});
    press("btnContinue");
    waitFor(MessagesVO::LAST_REEL_STOPED);
    EXPECT_EQ(figures(), Reels{2});
    finishFreeSpins();
    expectSettled();
}

TEST_F(QuorlashTest, TheGameGivenBackWhileAFigureArrivesInFreeSpinsWaitsForItsIntro) {
    patchReply("bets", Value::object({{"wheels", windowOf({})}}));
    scriptRestore(WALKS_RIGHT, 2, R"({"all": 3, "counter": 2, "summ": 0})"_value);
    startWith("QuorlashMovingWildsFeature");
    scriptStep({.cells = {{13, WILD_OF_4}}});
    scriptStep({});
    press("btnContinue");
    waitFor(MessagesVO::LAST_REEL_STOPED);
    // Makes sure that the intro is still running when the unlock arrives, or the unchanged step
    // list below would say nothing about waiting.
    ASSERT_EQ(holds(), Hold::HOLD_FOR_ANIMATION);
    ASSERT_THAT(stepsSent(), ElementsAre(2));
    // The lobby gives the game back as a window closes.
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
    EXPECT_THAT(stepsSent(), ElementsAre(2));
    finishFreeSpins();
    expectSettled();
    EXPECT_THAT(stepsSent(), ElementsAre(2, 3));
}

TEST_F(MovingWildsTest, QuorlashKeepsNoFiguresOutsideItsVariants) {
    // The base game's feature data names no variant, and an unknown variant has no clips to ask for.
    patchReply("bets", R"({"feature": "0;1;0;0;0"})"_value);
    resume(FeatureTest::FREE_SPINS, 2, {{4, WILD_OF_3}, {7, WILD_OF_4}});
    startWith("QuorlashMovingWildsFeature");
    runFor(1s);
    EXPECT_THAT(figures(), IsEmpty());
    // The restored window is one way to get a figure and a wild landing during the run is another,
    // so both are tried.
    scriptStep({.cells = {{4, WILD_OF_3}}});
    scriptStep({});
    press("btnContinue");
    waitFor(MessagesVO::LAST_REEL_STOPED);
    EXPECT_THAT(figures(), IsEmpty());
    finishFreeSpins();
    expectSettled();
}

} // namespace
} // namespace solvenna::test
