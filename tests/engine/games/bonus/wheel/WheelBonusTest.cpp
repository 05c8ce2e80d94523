/*
 * Plays the wheel bonuses of several games through one script: enter from a spin, press, let the
 * wheel turn and stop, then hand over to the free spins. A Member row carries what differs between
 * them, such as the clip pressed, the timings and the sounds, and the parameterised suite runs the
 * same tests on each row. Replies are queued in the order of use, the wheel's first and those of
 * the free spins after it. The single tests cover what one game does differently, or art with a
 * piece missing.
 */
#include "engine/games/blocks/MirrowellExtendedWildMessages.h"
#include "engine/games/bonus/wheel/DundelarkBonus.h"
#include "engine/shared/ClientReceiveMsgVO.h"
#include "engine/slot/messages/HideHudElementsMessages.h"
#include "platform/core/Strings.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* OBLUNDE = "games/oblunde/config";
constexpr const char* MIRROWELL = "games/mirrowell/config";
constexpr const char* DOUBLE_WHEEL = "test/doublewheel/config";
constexpr Seconds INTRO_TIME = 2s;

// The first choice sent is expected as options@firstStep, so Mirrowell's 2 and 1 read "2@1".
struct Member {
    const char* className;
    const char* config;
    int bonusId;
    const char* pressed;
    int options;
    int firstStep;
    /// From the press to the wheel's stop, and from there to the hand-over.
    Seconds turnTime;
    Seconds endTime;
    /// For three spins, and the "bonus" 6.
    const char* variant;
    const char* turnSound = "bonus_wheel_spin_bg";
    const char* ambient = "bonus_ambient";
};

const Member OBLUNDE_WHEEL{"OblundeBonus", OBLUNDE, 2, "btnStart", 1, 0, 11s, 4.5s, "5"};
const Member MIRROWELL_WHEEL{"MirrowellBonus", MIRROWELL, 2, "mcContainer", 2, 1, 8s, 2.6s, "6"};
const Member DASTERFOLK_WHEELS{"DasterfolkBonus4", DOUBLE_WHEEL, 9, "mcContainer", 1, 1, 11.5s, 3s, "6",
                               "bonus_wheel_bg",   "bonus_bg"};

class WheelBonusTest : public BonusTest {
protected:
    // Puts the member's class in place of the one that the config names, so that one config can
    // serve several classes. A test that calls enter() without this keeps the config's own class.
    void prepare(const Member& member) {
        setBonusAttribute(member.bonusId, "class_name", member.className);
        if (member.config == DOUBLE_WHEEL)
            addSounds({"bonus_bg", "bonus_win", "bonus_wheel_bg"});
    }

    void scriptWheel() {
        // The 3 spins match the three steps of playThreeFreeSpins(), and the "6" is the variant
        // expected of Mirrowell and the double wheel.
        answer(R"({"data": {"spinsPosition": "2", "bonusPosition": 7, "spins": 3, "bonus": "6"}})"_value);
    }

    void enter(const Member& member) {
        start(member.config);
        scriptSpin({.bonusId = member.bonusId, .granted = 3});
        scriptWheel();
        enterBonus();
    }

    void playThreeFreeSpins() {
        for (const double win : {0, 50, 0})
            scriptStep({.win = win});
    }

    void finishRun() {
        if (isVisible("btnStart"))
            press("btnStart");
        finishFreeSpins();
        expectSettled();
    }
};

class WheelFamilyTest : public WheelBonusTest, public testing::WithParamInterface<Member> {
protected:
    // The member reference is set by its initialiser before this body runs, although it is
    // declared further down.
    WheelFamilyTest() { prepare(member); }

    const Member& member = GetParam();
};

TEST_P(WheelFamilyTest, TurnsOnceAndHandsOverToItsFreeSpins) {
    enter(member);
    playThreeFreeSpins();
    runFor(INTRO_TIME);
    press(member.pressed);
    // The checks stand half a second before and after the wheel's stop, and half a second before
    // the hand-over. For 11s and 4.5s that is 10.5s, 11.5s and 15s after the press, with the exit
    // due by 16.2s.
    runFor(member.turnTime - 0.5s);
    EXPECT_FALSE(canTap(member.pressed));
    EXPECT_EQ(std::ranges::count(playingSounds(), member.turnSound), 1);
    EXPECT_THAT(playingSounds(), Contains(member.ambient));
    runFor(1s);
    EXPECT_THAT(playingSounds(), Not(Contains(member.turnSound)));
    runFor(member.endTime - 1s);
    ASSERT_TRUE(findBonusGame());
    waitForExit(1.2s);
    EXPECT_TRUE(isVisible(concat("FreeRotationMultiplier", member.variant)));

    finishRun();
    EXPECT_THAT(choicesSent(), ElementsAre(concat(member.options, "@", member.firstStep), "1@1", "1@2", "1@3"));
}

TEST_P(WheelFamilyTest, ResumesAtThePressWithTheSavedStep) {
    // The 4 is the step that the first choice must carry in place of the row's firstStep. The
    // scene stands still after a resume, so the press below doesn't wait for an intro.
    resumeBonus(member.config, member.bonusId, 4, R"({"counter": 3, "data": {}})"_value);
    EXPECT_THAT(playingSounds(), Contains(member.ambient));
    EXPECT_THAT(playedSounds, Not(Contains("bonus_intro")));
    EXPECT_FALSE(scene().isPlaying());

    scriptWheel();
    playThreeFreeSpins();
    press(member.pressed, 1s);
    waitForExit();
    finishRun();
    EXPECT_THAT(choicesSent(), ElementsAre(concat(member.options, "@4"), "1@1", "1@2", "1@3"));
}

TEST_P(WheelFamilyTest, CanBeLeftAtAnyStep) {
    // Added up from the press, the waits reach 3s into the turn, 1s past the stop and 0.3s before
    // the hand-over.
    leaveAfterEachOf({
        [&] { enter(member); },
        [&] {
            press(member.pressed);
            runFor(3s);
        },
        [&] { runFor(member.turnTime - 2s); },
        [&] { runFor(member.endTime - 1.3s); },
    });
}

// The class name becomes the name of the test, so no two rows may share one.
INSTANTIATE_TEST_SUITE_P(, WheelFamilyTest,
                         testing::Values(Member{"DundelarkBonus", OBLUNDE, 2, "mcWheelContainer", 1, 0, 11s, 4.5s, "5"},
                                         Member{"DundelarkBonus2", OBLUNDE, 2, "btnStart", 1, 0, 11s, 4.5s, "5"},
                                         OBLUNDE_WHEEL, MIRROWELL_WHEEL, DASTERFOLK_WHEELS),
                         [](const auto& test) { return test.param.className; });

TEST(DundelarkBonusTest, NamesTheVariantByItsNumberOfSpins) {
    // A number of spins without a variant, such as 5, gives -1, while no spins at all give 0. The
    // 5 for three spins is the variant that the rows on Oblunde's config expect.
    for (const auto& [spins, id] : {std::pair(7, 3), {10, 4}, {3, 5}, {1, 6}, {12, 7}, {0, 0}, {5, -1}})
        EXPECT_EQ(DundelarkBonus::bonusIdOf(spins), id) << spins;
}

TEST_F(WheelBonusTest, APressDuringTheIntroCountsAndTheWinnerIsLit) {
    enter(OBLUNDE_WHEEL);
    // Pressed without waiting for INTRO_TIME: the scene still plays, yet the prompt goes at once,
    // and the 12s below cover the turn of 11s.
    press("btnStart");
    EXPECT_TRUE(scene().isPlaying());
    EXPECT_FALSE(isVisible("mcPressToSpin"));
    EXPECT_FALSE(isVisible("mcWinSectorsInner"));
    runFor(12s);
    EXPECT_EQ(scene().child<Clip>("mcWheelContainer.mcWinSectors.mcWinSectorsInner").currentFrame(), 2);
    EXPECT_EQ(scene().child<Clip>("mcWheelContainer.mcWheel.mcSector3").currentFrame(), 4);
    EXPECT_EQ(spy().count(HideHudElementsMessages::BONUS_HIDE), 1);
    waitForExit();
    EXPECT_EQ(spy().count(HideHudElementsMessages::BONUS_SHOW), 1);
}

TEST_F(WheelBonusTest, MirrowellSetsItsWildsWhileTheWheelIsStillShown) {
    enter(MIRROWELL_WHEEL);
    press("mcContainer");
    // Stops at the message itself, the moment in which the wheel's "6" is already the bonus id
    // while the wheel is still on the scene.
    waitFor(MirrowellExtendedWildMessages::MSG_SET_WILDS);
    EXPECT_EQ(slotServer().GetBonusId(), "6");
    EXPECT_EQ(scene().child<Clip>("mcContainer.mcWheel").currentFrame(), 2);
    EXPECT_THAT(playedSounds, Not(Contains("bonus_intro")));
}

TEST_F(WheelBonusTest, OnTheDesktopMirrowellHasAnIntroSoundAndLeavesTheHudAlone) {
    startup.deviceType = DeviceType::WEB;
    Member desktop = MIRROWELL_WHEEL;
    desktop.config = "test/wheel-desktop/config";
    enter(desktop);
    playThreeFreeSpins();
    press(desktop.pressed);
    waitForExit();
    finishRun();
    EXPECT_THAT(playedSounds, Contains(testing::HasSubstr("bonus_intro")));
    EXPECT_THAT(playedSounds, Contains(testing::HasSubstr("bonus_ambient")));
    EXPECT_EQ(spy().count(HideHudElementsMessages::BONUS_HIDE), 0);
}

TEST_F(WheelBonusTest, ArtWithoutItsWheelIsReportedToTheLobby) {
    // This class needs mcContainer, which the art of this config doesn't have, and the error has
    // to name that clip.
    setBonusAttribute(OBLUNDE_WHEEL.bonusId, "class_name", "MirrowellBonus");
    enter(OBLUNDE_WHEEL);
    runFor(INTRO_TIME);
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("mcContainer")));
    EXPECT_THAT(eventsOf(ClientReceiveMsgVO::ERROR), ElementsAre(testing::HasSubstr("could not start")));
}

TEST_F(WheelBonusTest, AWheelWithoutItsButtonIsPressedAnywhere) {
    setBonusAttribute(OBLUNDE_WHEEL.bonusId, "class_name", "DundelarkBonus2");
    enter(OBLUNDE_WHEEL);
    scene().gotoAndPlay("init");
    scene().child("btnStart").removeFromParent();
    runFor(INTRO_TIME);
    // With btnStart gone the holder of the wheel takes the press, and the choice sent is the same
    // as with the button.
    press("mcWheelContainer");
    runFor(1s);
    EXPECT_THAT(choicesSent(), ElementsAre("1@0"));
}

TEST_F(WheelBonusTest, TheDoubleWheelLinesUpBothWinnersAndLightsOne) {
    prepare(DASTERFOLK_WHEELS);
    enter(DASTERFOLK_WHEELS);
    press("mcContainer");
    EXPECT_TRUE(choicesSent().empty());
    runFor(12s);

    const Clip& wheels = scene().child<Clip>("mcContainer.mcWheel");
    const double small = wheels.child("mcSmallWheel").rotation();
    // Both wheels stop at the same fraction of a sector, which is 72 degrees wide on the small one
    // and 45 on the big one. Small at 108 and big at -67.5, for example, both give 0.5.
    EXPECT_NEAR((small - 72) / 72, (wheels.child("mcBigWheel").rotation() + 90) / 45, 1e-6);
    EXPECT_EQ(wheels.child("mcWinAnimation").rotation(), small);
    for (int sector = 0; sector < 5; ++sector)
        EXPECT_EQ(isVisible(concat("mcWinSector", sector)), sector == 1) << sector;
    EXPECT_EQ(spy().count(HideHudElementsMessages::BONUS_HIDE), 0);
}

} // namespace
} // namespace solvenna::test
