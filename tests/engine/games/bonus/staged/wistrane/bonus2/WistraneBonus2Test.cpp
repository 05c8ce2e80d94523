// WistraneBonus2 in the real slot: rolls of the die, the walk to a star, its prize's flight, and the free spins.
#include "engine/games/bonus/staged/wistrane/bonus2/WistraneBoard.h"
#include "engine/games/bonus/staged/wistrane/bonus2/WistraneSounds.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "platform/text/MoneyFormatter.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* CONFIG = "test/wistrane2/config";
constexpr int BONUS_ID = 5;

const Value OPENING = R"({"data": {"countStep": 3, "spins": 5, "spinsMultiplier": 1, "coins": "0", "currentWin": 0,
    "mapPosition": 9, "dice": 4}})"_value;
const Value TO_MULTIPLIER = R"({"data": {"countStep": 2, "spins": 5, "spinsMultiplier": 2, "currentWin": 0,
    "mapPosition": 4, "dice": 4, "items": {"id4": {"type": 2}}}})"_value;
const Value TO_COINS = R"({"data": {"countStep": 1, "spins": 5, "spinsMultiplier": 2, "currentWin": "2.5",
    "mapPosition": "9", "dice": 5, "items": {"id4": {"type": 2}, "id9": {"type": 1}}}})"_value;
const Value PAST_THE_END = R"({"balance": 900, "data": {"countStep": 0, "spins": 8, "spinsMultiplier": 2,
    "currentWin": 2.5, "mapPosition": 23, "dice": 6, "finishBonus": 1,
    "items": {"id4": {"type": 2}, "id9": {"type": 1}, "id23": {"type": 4}}}})"_value;

class WistraneBonus2Test : public BonusTest {
protected:
    WistraneBonus2Test() { addSounds(wistrane2::SoundsVO::SOUNDS(), 2s); }

    void enter(const char* config = CONFIG) {
        start(config);
        scriptSpin({.bonusId = BONUS_ID});
        answer(OPENING);
        enterBonus();
        waitFor([this] { return scene().currentLabel() == "end"; }, "the board", 10s);
    }

    void roll(const Value& reply) {
        answer(reply);
        press("mcDice", 30s);
    }

    void waitForFreeSpins() {
        waitFor([this] { return send(CExtraFreeRotationMessages::IS_LIVE) != 0; }, "the free spins", 30s);
    }

    std::string field(int slot) { return sceneText(concat("mcContainer.mcCaption", slot, ".txtValue")); }
    const Clip& board() { return scene().child<Clip>("mcContainer"); }
    bool starShown(int n) { return scene().child(concat("mcContainer.mcStar", n)).visible(); }
};

TEST_F(WistraneBonus2Test, RollsToThreeStarsAndStartsTheFreeSpinsThatTheyWon) {
    enter();
    EXPECT_THAT(choicesSent(), ElementsAre("1@0"));
    // The opening reply fills the bar only: the character waits at the start.
    EXPECT_EQ(board().currentLabel(), "star0");
    EXPECT_EQ(field(0), "3");
    EXPECT_EQ(field(2), "x1");
    EXPECT_EQ(field(3), "0");

    roll(TO_MULTIPLIER);
    EXPECT_EQ(field(0), "2");
    EXPECT_FALSE(canTap("mcDice"));
    waitFor([this] { return field(2) == "x2"; }, "the multiplier", 10s);
    EXPECT_EQ(board().currentLabel(), "star4");
    EXPECT_FALSE(starShown(4));
    // A step for each star passed; the star landed on has its own sound.
    EXPECT_EQ(std::ranges::count(playedSounds, "bonus2_step"), 3);
    EXPECT_THAT(playedSounds, Contains("bonus2_dice_roll"));
    EXPECT_THAT(playedSounds, Contains("bonus2_star"));
    EXPECT_EQ(scene().child<Clip>("mcContainer.mcDice.mcStatic").currentFrame(), 4);
    // The rolls field keeps the count of the click: only a picks star brings the server's back.
    EXPECT_EQ(field(0), "2");
    screenshot("wistrane-multiplier");

    roll(TO_COINS);
    EXPECT_EQ(field(0), "1");
    waitFor([this] { return field(3) == MoneyFormatter::getFull(2.5); }, "the coins", 10s);
    EXPECT_THAT(playedSounds, Not(Contains("bonus2_last_win")));

    // A position past the last star stops on the last one.
    roll(PAST_THE_END);
    waitFor([this] { return field(1) == "8"; }, "the spins", 10s);
    EXPECT_EQ(board().currentLabel(), "star20");
    EXPECT_THAT(playedSounds, Contains("bonus2_last_win"));
    EXPECT_EQ(send(CExtraFreeRotationMessages::IS_LIVE), 0);
    waitForFreeSpins();
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 8);
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinMultiplier, 2);
    EXPECT_EQ(CExtraFreeRotationMessages::state().TotalWin, 2.5);
    // The game shows the coins it carries into the free spins; the free spins may show them again.
    EXPECT_GE(spy().count(SlotStatsMessages::SHOW_WININGS), 1);
    EXPECT_THAT(choicesSent(), ElementsAre("1@0", "1@1", "1@2", "1@3"));
    leave();
}

TEST_F(WistraneBonus2Test, ResumesOnTheStarOfTheRecordWithItsStarsTaken) {
    answer(TO_COINS);
    // The record's finishBonus does not end a resumed board: it waits for a roll. Keys other than "id<n>", however
    // short, are passed over.
    resumeBonus(CONFIG, BONUS_ID, 2, R"({"data": {"countStep": 2, "spins": 5, "spinsMultiplier": 2, "coins": 0,
        "mapPosition": 9, "dice": 5, "finishBonus": 1, "items": {"id4": {"type": 2}, "n": {"type": 3},
        "id9": {"type": 1}}}})"_value);
    EXPECT_EQ(board().currentLabel(), "star9");
    EXPECT_FALSE(starShown(4));
    EXPECT_FALSE(starShown(9));
    EXPECT_TRUE(starShown(5));
    EXPECT_EQ(scene().child<Clip>("mcContainer.mcDice.mcStatic").currentFrame(), 5);
    EXPECT_THAT(playingSounds(), Contains("bonus2_bg"));
    press("mcDice");
    EXPECT_THAT(choicesSent(), ElementsAre("1@2"));
    leave();
}

TEST_F(WistraneBonus2Test, ABoardWithoutItsDieOrAStatusBarWithoutItsBoardIsNotBuilt) {
    const Ref<Clip> board = make<Clip>();
    EXPECT_THAT([&board] { make<wistrane2::Dice>(*board); },
                testing::ThrowsMessage<Error>(testing::StrEq("initialization error")));
    EXPECT_THAT([] { make<wistrane2::StatusBar>(nullptr); },
                testing::ThrowsMessage<Error>(testing::StrEq("initialization error")));
}

// The die rises under the pointer on the desktop only; a phone has no pointer to follow.
TEST_F(WistraneBonus2Test, OnlyTheDesktopsDieAnswersThePointer) {
    for (const bool isDesktop : {false, true}) {
        SCOPED_TRACE(isDesktop);
        startup.deviceType = isDesktop ? DeviceType::WEB : DeviceType::MOBILE;
        enter(isDesktop ? "test/wistrane2-desktop/config" : CONFIG);
        Clip& die = scene().child<Clip>("mcContainer.mcDice");
        die.dispatch(EventKind::RollOver);
        runFor(0.5s);
        EXPECT_EQ(die.currentLabel(), isDesktop ? "over" : "up");
        // Only the phone's sounds are reported here.
        if (!isDesktop) {
            EXPECT_THAT(playedSounds, Not(Contains("bonus2_dice_over")));
        }
        die.dispatch(EventKind::RollOut);
        runFor(0.5s);
        EXPECT_EQ(die.currentLabel(), "up");
        leave();
    }
}

struct OddStep {
    const char* name;
    const char* config;
    Value reply;
    const char* logged;
};

class WistraneOddStepTest : public WistraneBonus2Test, public testing::WithParamInterface<OddStep> {};

// A star that has no prize to show, or a prize without its flying clip, still hands the die back.
TEST_P(WistraneOddStepTest, TheDieComesBackWhateverTheStepLacks) {
    enter(GetParam().config);
    roll(GetParam().reply);
    waitFor([this] { return canTap("mcDice"); }, "the die", 20s);
    EXPECT_TRUE(hasLogged(GetParam().logged)) << join(logLines(), "\n");
    roll(TO_COINS);
    EXPECT_THAT(choicesSent(), ElementsAre("1@0", "1@1", "1@2"));
    leave();
}

INSTANTIATE_TEST_SUITE_P(
    , WistraneOddStepTest,
    testing::Values(
        OddStep{"UnknownKind", CONFIG,
                R"({"data": {"countStep": 2, "mapPosition": 4, "dice": 4, "items": {"id4": {"type": 9}}}})"_value,
                "no prize of a known kind for star 4"},
        OddStep{"NoItem", CONFIG, R"({"data": {"countStep": 2, "mapPosition": 4, "dice": 4}})"_value,
                "no prize of a known kind for star 4"},
        OddStep{"NoFlyingClip", "test/wistrane2-bare/config", TO_MULTIPLIER, "no clip mcFlyingStar"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(WistraneBonus2Test, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] { enter(); },
        [&] {
            roll(TO_MULTIPLIER);
            runFor(0.3s);
        },
        [&] { runFor(0.5s); },
        [&] { runFor(0.5s); },
        [&] { runFor(2s); },
    });
}

} // namespace
} // namespace solvenna::test
