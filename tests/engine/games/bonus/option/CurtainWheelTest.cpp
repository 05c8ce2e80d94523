// Pudrick's curtain wheel, whose run of free spins the server chooses before the player presses anything.
#include "engine/games/bonus/OptionsTest.h"
#include "engine/games/bonus/option/PudrickBonus3.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int CURTAIN = 61;
/// Its scene lacks the labels "wheel" and "content".
constexpr int BARE_CURTAIN = 62;
/// Long enough for the curtain to open.
constexpr Seconds OPENING = 1s;

// A test calls enter() and then spinToTheEnd(), which returns the number of spins handed over and
// leaves the caption and the disc's angle in the fields. Options count from 0, and a number
// outside the table plays as the first.
class CurtainWheelTest : public OptionsTest {
protected:
    CurtainWheelTest() { addSounds({"introSound", "bgSound", "outroSound", "switchSound", "stopSound"}); }

    void enter(int item, int bonusId = CURTAIN, Seconds latency = 0s) {
        start(CONFIG);
        scriptSpin({.bonusId = bonusId});
        // Queued before enterBonus(), because the bonus asks for its option on entry and not on a
        // press. `latency` holds the reply back.
        answer(Value::object({{"data", Value::object({{"item", item}})}}), 0, latency);
        enterBonus();
    }

    /// From the press to the hand-over; the disc's turn as the wheel stops is kept.
    int spinToTheEnd() {
        runFor(OPENING);
        press("btnSpin");
        // The caption is empty until the wheel stops, so its first text marks the moment to read
        // the disc. Both are read before the wait for the hand-over.
        waitFor([this] { return sceneText("txtWin") != ""; }, "the caption");
        caption = sceneText("txtWin");
        discTurn = scene().child("mcWheelContainer.mcWheel").rotation();
        waitFor(CExtraFreeRotationMessages::INITIATED, 10s);
        return CExtraFreeRotationMessages::state().FreeSpinNumber;
    }

    std::string caption;
    double discTurn = 0;
};

/// The disc reads back its angle between -180 and 180.
double normalised(double degrees) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: -357.5
    // becomes 2.5, and -393.5 becomes -33.5. Exactly -180 comes out as 180.
    const double turned = std::fmod(degrees, 360.0);
    return turned > 180 ? turned - 360 : turned <= -180 ? turned + 360 : turned;
}

TEST(CurtainWheelDiscTest, RestsTheDrawnSectorUnderThePointer) {
    // Each sector lies 36 degrees further back from -177.5, so sector 5 gives -177.5 - 180 =
    // -357.5. Halves are exact in a double, which allows a plain comparison.
    EXPECT_EQ(PudrickBonus3::discTurnOf(5), -357.5);
    for (const auto& [sector, turn] : {std::pair(0, -177.5), {3, -285.5}, {6, -393.5}})
        EXPECT_EQ(PudrickBonus3::discTurnOf(sector), turn) << sector;
}

TEST_F(CurtainWheelTest, AsksAtOnceAndHandsTheChosenRunToTheFreeSpins) {
    enter(3);
    EXPECT_THAT(choicesSent(), ElementsAre("1@0"));
    EXPECT_THAT(playingSounds(), Contains("introSound"));
    EXPECT_FALSE(isVisible("btnSpin"));
    runFor(OPENING);
    EXPECT_TRUE(isVisible("btnSpin"));
    screenshot("curtain-intro");

    EXPECT_EQ(spinToTheEnd(), 15);
    EXPECT_EQ(caption, "15 FREE SPINS");
    // Option 3 rests at the angle of sector 5: option numbers and sector numbers are not the same.
    EXPECT_DOUBLE_EQ(discTurn, normalised(-357.5));
    EXPECT_THAT(playedSounds, Contains("outroSound"));
}

TEST_F(CurtainWheelTest, ShowsAServerOptionOutsideItsTableAsTheFirst) {
    struct Case {
        int item;
        std::string caption;
        int spins;
        bool logged;
    };
    // 4 is inside the table, while 6, 7 and -2 fall back to the first option and log it. The space
    // at the end of the multiplier caption is part of the expected text.
    for (const Case& each : {Case{4, "10 FS x2 MULTIPLIER ", 10, false}, Case{7, "7 FREE SPINS", 7, true},
                             Case{6, "7 FREE SPINS", 7, true}, Case{-2, "7 FREE SPINS", 7, true}}) {
        SCOPED_TRACE(each.item);
        const auto logged = [this] { return std::ranges::count(logLines(), ServerChosenOption::OUT_OF_RANGE); };
        // The log is compared by its growth, so lines from earlier cases do not count.
        const auto before = logged();
        enter(each.item);
        EXPECT_EQ(spinToTheEnd(), each.spins);
        EXPECT_EQ(caption, each.caption);
        EXPECT_EQ(logged() - before, each.logged ? 1 : 0);
        unload();
    }
}

TEST_F(CurtainWheelTest, ItsSpinButtonWaitsForTheServersOption) {
    enter(1, CURTAIN, 3s);
    // The opening and the second after the tap stay short of the 3s latency, so the intro must not
    // have moved. The 1.5s further down carry the time past the reply.
    runFor(OPENING);
    tap("btnSpin");
    runFor(1s);
    EXPECT_DOUBLE_EQ(scene().child("popupIntro").alpha(), 1);
    EXPECT_EQ(scene().currentFrame(), 1);

    runFor(1.5s);
    EXPECT_EQ(spinToTheEnd(), 10);
    EXPECT_EQ(caption, "10 FREE SPINS");
}

TEST_F(CurtainWheelTest, ResumesAtTheSpinButtonWithTheSavedOption) {
    // No reply is queued for a choice here; the 12 spins come from the saved item 2.
    resumeBonus(CONFIG, CURTAIN, 0, R"({"data": {"item": 2}})"_value);
    EXPECT_THAT(playingSounds(), Contains("introSound"));
    EXPECT_EQ(spinToTheEnd(), 12);
    EXPECT_EQ(caption, "12 FREE SPINS");
    EXPECT_EQ(stepsSent(), std::vector{1}) << "only the first free spin's";
}

TEST_F(CurtainWheelTest, ArtWithoutItsLabelsStillReachesTheFreeSpins) {
    enter(3, BARE_CURTAIN);
    EXPECT_EQ(spinToTheEnd(), 15);
    EXPECT_DOUBLE_EQ(discTurn, normalised(-357.5));
    EXPECT_THAT(logLines(), Contains(testing::HasSubstr("wheel")));
}

TEST_F(CurtainWheelTest, PlaysOnIntoTheFreeSpinsItHandsOver) {
    start(CONFIG);
    scriptSpin({.bonusId = CURTAIN, .granted = 7});
    answer(R"({"data": {"item": 5}})"_value);
    // Seven steps, one for each free spin granted above.
    for (const double win : {0, 20, 0, 0, 40, 0, 0})
        scriptStep({.win = win});
    enterBonus();
    runFor(OPENING);
    press("btnSpin");
    waitForExit(20s);
    finishFreeSpins();
    expectSettled();
}

TEST_F(CurtainWheelTest, CanBeLeftAtAnyStep) {
    // Each step builds on those before it. After the press the stops fall at about 0.5s, 2s, 4s
    // and 6s.
    leaveAfterEachOf({
        [&] { enter(0); },
        [&] { runFor(OPENING); },
        [&] {
            press("btnSpin");
            runFor(0.5s);
        },
        [&] { runFor(1.5s); },
        [&] { runFor(2s); },
        [&] { runFor(2s); },
    });
}

} // namespace
} // namespace solvenna::test
