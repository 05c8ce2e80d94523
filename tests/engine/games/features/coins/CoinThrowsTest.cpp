/*
 * Tests coins that fly from the reels to a fixed point during free spins, from the curve of a
 * single flight up to the messages around a whole throw. The fixture enters the free spins through
 * a pick-one game, and its spy notes each message of interest with the win held at that moment. A
 * throw first pauses the win display, shows the prize when the coins land, and hands over after a
 * delay. The tests compare that sequence for wins equal to the prize, larger wins and strings
 * without a number, and check which windows cause no throw at all.
 */
#include "engine/Tweens.h"
#include "engine/games/blocks/FlightPath.h"
#include "engine/games/features/coins/CoinThrowsFeature.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "probe/StageQuery.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using FreeSpins = CExtraFreeRotationMessages;

constexpr const char* CONFIG = "test/choices/config";

// The path

TEST(FlightPath, RunsStraightOrBowsThroughItsControlPoint) {
    const FlightPath straight({0, 0}, {100, 50});
    EXPECT_EQ(straight.at(0), Point(0, 0));
    EXPECT_EQ(straight.at(0.5), Point(50, 25));
    EXPECT_EQ(straight.at(1), Point(100, 50));

    FlightPath arc({0, 100}, {200, 100});
    // The bow is the distance of the curve's own middle from the straight line: 40 moves the
    // midpoint from y 100 to y 60, as y grows downwards.
    arc.bow(40);
    EXPECT_EQ(arc.at(0), Point(0, 100));
    EXPECT_EQ(arc.at(1), Point(200, 100));
    EXPECT_NEAR(arc.at(0.5).x, 100, 1e-9);
    EXPECT_NEAR(arc.at(0.5).y, 60, 1e-9) << "a flight to the right that bows to its left rises";
    EXPECT_EQ(FlightPath({5, 5}, {5, 5}).bow(30).at(0.5), Point(5, 5)) << "no way, no bow";
}

class FlightTest : public ModuleTest {};

TEST_F(FlightTest, MovesTheThingAndStepsItsFramesThenCallsBackOnceUnlessAnotherFlightTakesOver) {
    const Ref<Clip> coin = clipOf(R"({"frames": 10})");
    int landings = 0;
    // Nine steps take the ten-frame clip from frame 1 to frame 10, so the last frame and the end
    // point are reached together. The start position and frame are set by the call itself, before
    // any frame has run.
    FlightPath({0, 0}, {90, 0}).fly(&spy(), *coin, Frames{9}, [&] { ++landings; });
    EXPECT_EQ(coin->position(), Point(0, 0));
    EXPECT_EQ(coin->currentFrame(), 1);
    runFrames(5);
    EXPECT_GT(coin->x(), 0);
    EXPECT_LT(coin->x(), 90);
    EXPECT_GT(coin->currentFrame(), 1);
    runFrames(10);
    EXPECT_EQ(coin->position(), Point(90, 0));
    EXPECT_TRUE(coin->isOnLastFrame());
    EXPECT_EQ(landings, 1);

    // Adds 10 on landing, so a callback that still came would push the total well past the
    // expected 2. The 30 frames further down outlast both this flight and the one that replaces
    // it.
    FlightPath({0, 0}, {10, 10}).fly(&spy(), *coin, Frames{20}, [&] { landings += 10; });
    runFrames(2);
    FlightPath({0, 0}, {-10, 0}).fly(&spy(), *coin, Frames{4}, [&] { ++landings; });
    runFrames(30);
    EXPECT_EQ(coin->position(), Point(-10, 0));
    EXPECT_EQ(landings, 2) << "the replaced flight never lands";
}

// The throws

TEST(CoinThrows, TakeThePrizeFromTheWholeNumberThatBeginsTheFeatureString) {
    EXPECT_EQ(CoinThrowsFeature::leadingNumber("5"), 5);
    EXPECT_EQ(CoinThrowsFeature::leadingNumber("12;3"), 12);
    // A leading zero is a prize of 0, which differs from std::nullopt, the result for a string
    // that begins with no number.
    EXPECT_EQ(CoinThrowsFeature::leadingNumber("0"), 0);
    EXPECT_EQ(CoinThrowsFeature::leadingNumber("x5"), std::nullopt);
    EXPECT_EQ(CoinThrowsFeature::leadingNumber(""), std::nullopt);
}

enum BonusId { QUILLANDER = 20, POBSTRAKE, KEVANTHE };

struct Member {
    std::string className;
    // The bonus id of the pick-one game whose choice leads into the free spins.
    int pickOne;
    // Where this game's coins land, in stage units; the test allows 50 either way because it sees
    // them a frame early.
    Point target;
    /// The wild of the run that the pick below leads to, bonus id 4, if the game has one.
    std::optional<int> featuredWild;

    // Found by googletest through the argument type; PrintToStringParamName uses it to name each
    // test after the class.
    friend void PrintTo(const Member& member, std::ostream* out) { *out << member.className; }
};

const Member MEMBERS[] = {
    {"QuillanderCoinsFeature", QUILLANDER, {214, 414}, std::nullopt},
    {"PobstrakeCoinsFeature", POBSTRAKE, {233, 514}, std::nullopt},
    {"KevantheCoinsFeature", KEVANTHE, {242, 404}, 18},
};

class CoinThrowsTest : public BonusTest {
protected:
    CoinThrowsTest() { addSounds({"featureToWild", "bonus_intro", "bonus_select", "bonus_click", "bonus_outro"}); }

    /// Notes the messages of the throw, with the win that the server interface holds at each, from the last spin on.
    void watch() {
        // A new spin's reply empties the events, so they cover one spin. The pauses and swaps are
        // not cleared and add up over the test, which lets one check at the end speak for several
        // spins.
        spy().onMessage = [this](const Envelope& msg) {
            if (msg.is(MessagesVO::GOT_SPIN))
                events.clear();
            pauses += msg.is(FreeSpins::PAUSE);
            const MessageId* const noted[] = {&FreeSpins::PAUSE, &FreeSpins::UNPAUSE, &FreeSpins::READY_TO_SPIN,
                                              &SlotStatsMessages::SHOW_WININGS, &CWinAnimationMessages::START_INIT};
            for (const MessageId* message : noted)
                if (msg.is(*message))
                    events.push_back(concat(msg.name(), " ", slotServer().GetWin()));
            if (const auto* swap = msg.as(SlotMoverMessages::CHANGE_REEL_SYMBOLS))
                swaps.push_back(concat(swap->from, ">", swap->to));
            return 0;
        };
    }

    /// Plays the pick-one game that leads into the free spins.
    void enterRun(const Member& game) {
        addAsset(game.className);
        start(CONFIG);
        scriptSpin({.bonusId = game.pickOne});
        answer(R"({"data": {"spinsPosition": "3", "spins": 3}})"_value);
        enterBonus();
        // Has to be in place before the pick, because the symbol swap of the featured wild is sent
        // as the free spins begin. The answer above grants three spins, hence the three scripted
        // steps in the tests.
        watch();
        press("mcTarget1");
        waitFor(MessagesVO::START_FREE_ROTAION, 10s);
    }

    void enterRun() { enterRun(MEMBERS[0]); }

    ScriptedSpin coinSpin(double win, std::string_view feature = "5") const {
        return {.win = win, .extra = Value::object({{"feature", std::string(feature)}})};
    }

    /// One free spin, up to the moment of the hand-over.
    /// Plays up to the hand-over of a throw.
    void playThrow() {
        // A complete throw makes four events: PAUSE, SHOW_WININGS, UNPAUSE, and then READY_TO_SPIN
        // or START_INIT, depending on whether other wins are left to show.
        waitFor([this] { return events.size() >= 4; }, "the hand-over", 60s);
    }

    CoinThrowsFeature& feature() { return *findModule<CoinThrowsFeature>(); }
    // Matches the default feature string "5" of coinSpin: five times the full bet, so 500 at a bet
    // of 100.
    double prize() { return 5 * slotServer().GetFullBet(); }

    std::vector<std::string> events;
    int pauses = 0;
    std::vector<std::string> swaps;
};

class Members : public CoinThrowsTest, public testing::WithParamInterface<Member> {};

INSTANTIATE_TEST_SUITE_P(, Members, testing::ValuesIn(MEMBERS), testing::PrintToStringParamName());

TEST_P(Members, RunFromTheirPickIntoFreeSpinsWhoseCoinsFlyToTheGamesPointAndPayThePrize) {
    const Member& game = GetParam();
    enterRun(game);
    const std::vector<std::string> featured =
        game.featuredWild ? std::vector{concat("1>", *game.featuredWild)} : std::vector<std::string>{};
    EXPECT_EQ(swaps, featured);
    // A change of strips reloads them, and drops the featured wild.
    send(SlotMoverMessages::CHANGE_MOVER_TYPE, std::string("free_spin"));
    // With a featured wild the swap is sent a second time after the reload. The sets are compared
    // next because the repeat must be the same swap, such as "1>18" twice.
    EXPECT_EQ(swaps.size() > 1, game.featuredWild.has_value());
    EXPECT_EQ(std::set(swaps.begin(), swaps.end()), std::set(featured.begin(), featured.end()));
    const double win = prize();
    scriptStep(coinSpin(win));
    scriptStep();
    scriptStep();
    waitFor(MessagesVO::LAST_REEL_STOPED, 30s);
    EXPECT_TRUE(feature().isBusy());
    EXPECT_THAT(events, ElementsAre(concat("PAUSE ", win)));

    // The coins leave at the symbols' label and land together at the game's point.
    std::vector<Point> landings;
    // The condition is evaluated over and over while the game runs, so it doubles as a recorder of
    // the coins' positions; the last one noted is close to the landing.
    waitFor(
        [&] {
            for (DisplayObject* coin : sim::findVisible(sim().stage(), "FlyingCoin"))
                landings.push_back(coin->position());
            return !feature().isBusy();
        },
        "the landing");
    ASSERT_FALSE(landings.empty());
    // Seen a frame before the end of the flight.
    EXPECT_NEAR(landings.back().x, game.target.x, 50);
    EXPECT_NEAR(landings.back().y, game.target.y, 50);
    EXPECT_THAT(events, ElementsAre(concat("PAUSE ", win), concat("SHOW_WININGS ", win)));
    // Stops 0.1 seconds short of the delay and then passes it by 0.1, which pins the hand-over to
    // that moment.
    runFor(CoinThrowsFeature::DELAY_AFTER_COINS - 0.1s);
    EXPECT_EQ(events.size(), 2U);
    runFor(0.2s);
    EXPECT_THAT(events, ElementsAre(concat("PAUSE ", win), concat("SHOW_WININGS ", win), concat("UNPAUSE ", win),
                                    concat("READY_TO_SPIN ", win)));

    finishFreeSpins();
    expectSettled();
}

TEST_F(CoinThrowsTest, ASpinThatWinsMoreShowsThePrizeAloneAndThenItsOtherWins) {
    enterRun();
    // The win held is lowered to the prize for SHOW_WININGS alone and is whole again at UNPAUSE.
    // The remaining 20 is why START_INIT follows here in place of READY_TO_SPIN.
    scriptStep(coinSpin(prize() + 20));
    scriptStep();
    scriptStep();
    playThrow();
    const std::string whole = concat(prize() + 20);
    EXPECT_THAT(events, ElementsAre(concat("PAUSE ", whole), concat("SHOW_WININGS ", prize()),
                                    concat("UNPAUSE ", whole), concat("START_INIT ", whole)));
    finishFreeSpins();
    expectSettled();
}

TEST_F(CoinThrowsTest, AFeatureStringWithoutANumberPaysNoPrizeAndShowsTheWholeWin) {
    enterRun();
    // "x" gives no prize, but the coins still fly; the full 20 is shown at the landing and nothing
    // is left for a second display.
    scriptStep(coinSpin(20, "x"));
    scriptStep();
    scriptStep();
    playThrow();
    EXPECT_EQ(feature().featureWin(), std::nullopt);
    EXPECT_THAT(events, ElementsAre("PAUSE 20", "SHOW_WININGS 20", "UNPAUSE 20", "READY_TO_SPIN 20"));
    finishFreeSpins();
    expectSettled();
}

TEST_F(CoinThrowsTest, ThrowOnlyForTwoCoinsOnTheOuterReelsOfAFreeSpinWithAFeatureString) {
    enterRun();
    // The quiet window has a coin on cell 2 of reel 0 and on cell 13 of reel 4.
    const ScriptedSpin cases[] = {
        {.cells = {{2, 5}}, .extra = Value::object({{"feature", "5"}})},
        {.cells = {{2, 5}, {13, 5}, {3, 7}, {7, 7}, {10, 7}}, .extra = Value::object({{"feature", "5"}})},
        {},
    };
    for (const ScriptedSpin& spin : cases)
        scriptStep(spin);
    finishFreeSpins();
    EXPECT_EQ(pauses, 0);
    expectSettled();
    EXPECT_TRUE(sim::findVisible(sim().stage(), "SymbolWithCoin").empty());

    // In the base game a feature string with coins does nothing either.
    scriptSpin({.extra = Value::object({{"feature", "5"}})});
    spin();
    EXPECT_FALSE(feature().isBusy());
    runUntilIdle();
    EXPECT_EQ(pauses, 0);
}

TEST_F(CoinThrowsTest, TwoCoinsOnTheFirstReelAloneAreAThrow) {
    enterRun();
    // Cell 0 gets a coin beside the quiet one on cell 2, while cell 13 loses its own: both coins
    // are on reel 0 and none on reel 4.
    scriptStep({.cells = {{0, 7}, {13, 5}}, .win = prize(), .extra = Value::object({{"feature", "5"}})});
    scriptStep();
    scriptStep();
    playThrow();
    EXPECT_EQ(events.size(), 4U);
    finishFreeSpins();
}

TEST_F(CoinThrowsTest, KevanthesResumedRunShowsItsRestoredWildsAsTheVariantsAndAGiftRunHasNone) {
    addAsset("KevantheCoinsFeature");
    start(CONFIG);
    std::vector<std::string> changed;
    spy().onMessage = [&](const Envelope& msg) {
        if (const auto* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL))
            changed.push_back(concat(change->index, "=", change->symbol));
        if (const auto* swap = msg.as(SlotMoverMessages::CHANGE_REEL_SYMBOLS))
            changed.push_back(concat("strips ", swap->from, ">", swap->to));
        return 0;
    };
    // The restore entry is what marks the run as a resumed one.
    slotServer().LastSpin = R"({"bonus": {"restore": {"counter": 2}}})"_value;
    std::vector<int> wheel = FeatureTest::windowOf({});
    // The restored window holds a plain wild on cell 4 and the other run's variant, 18, on cell
    // 11. Run 3 turns both into its own variant, 14, and swaps the strips' symbol 1 as well.
    wheel[4] = CoinThrowsFeature::SYMBOL_WILD;
    wheel[11] = 18;
    slotServer().SetWheel(wheel);
    // Both ids are handled in turn and the changes are collected in one list, so exactly three
    // entries mean that run 10 changed nothing.
    for (const char* bonusId : {"3", "10"})
        feature().ProcessMessage({MessagesVO::START_FREE_ROTAION, std::string(bonusId)});
    EXPECT_THAT(changed, ElementsAre("4=14", "11=14", "strips 1>14"));
}

} // namespace
} // namespace solvenna::test
