// Graumond's heroes: the player drags a weapon onto each, and the server names the winning weapon.
#include "engine/games/bonus/OptionsTest.h"
#include "engine/games/bonus/single/graumond/GraumondBonus2.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int HEROES = 76;

// Each test enters with two replies queued, presses btnStart, and drags weapons 1 to 5 onto the
// zones of heroes 1 to 5. The fifth placement sends the whole arrangement, after which the winner
// is highlighted and the end pop-up opens.
class WeaponDragTest : public OptionsTest {
protected:
    WeaponDragTest() {
        addSounds({"introSound", "bgSound", "bgSoundSelect", "endSound", "weaponEquip", "clickSound", "bonusSelect"});
    }

    void enter(const Value& choice, const Value& coefs = R"({"data": {"coefs": [2, 4, 6, 8, 10]}})"_value) {
        start(CONFIG);
        scriptSpin({.bonusId = HEROES});
        // The order matters: the bonus asks for the coefficients on opening and for the winner
        // after the fifth placement.
        answer(coefs);
        // A choice without a win is taken as 0 for the amount passed beside it, while the reply
        // itself still lacks the member.
        answer(choice, choice["win"].numberOr(0));
        enterBonus();
        runFor(0.3s); // for the coefficients
    }

    Clip& part(std::string_view name) { return scene().child<Clip>(name); }

    /// Presses on the weapon, moves the pointer to the centre of the zone and lets go there.
    void drag(int weapon, std::string_view to) {
        // Both points are taken before the press, because the item moves with the pointer. The
        // pauses let press, move and release each reach the game in a frame of their own.
        Stage& stage = *scene().stage();
        const Point from = part(concat("item", weapon)).stageBounds().center();
        const Point at = scene().child(to).stageBounds().center();
        stage.pressPointer(from);
        runFor(0.1s);
        stage.movePointer(at);
        runFor(0.1s);
        stage.releasePointer(at);
        runFor(0.1s);
    }
    void equip(int weapon, int hero) { drag(weapon, concat("hover", hero)); }

    void collect() {
        // The wait is long because the highlight alone runs for six seconds before the pop-up.
        waitFor([this] { return part("popupend").visible(); }, "the end pop-up", 20s);
        runFor(3s);
        press("BtnNext");
        waitForExit();
        expectSettled();
    }

    int sounds(std::string_view name) { return static_cast<int>(std::ranges::count(playedSounds, name)); }
};

// With 23 calls the first comes after about one second and the last at exactly six, and the gap
// between the last two is wider than between the first two.
TEST(WeaponDragTimesTest, TheHighlightSlowsDownToItsEndAtSixSeconds) {
    EXPECT_DOUBLE_EQ(GraumondBonus2::highlightTime(23, 23).count(), 6);
    EXPECT_NEAR(GraumondBonus2::highlightTime(1, 23).count(), 1.0117, 1e-3);
    EXPECT_LT(GraumondBonus2::highlightTime(2, 23) - GraumondBonus2::highlightTime(1, 23),
              GraumondBonus2::highlightTime(23, 23) - GraumondBonus2::highlightTime(22, 23));
    // The map goes from hero to weapon, and the text lists the weapons in hero order: hero 1 holds
    // weapon 3, so 3 comes first.
    EXPECT_EQ(GraumondBonus2::choiceOf({{1, 3}, {2, 1}, {3, 5}, {4, 2}, {5, 4}}), "3,1,5,2,4");
}

TEST_F(WeaponDragTest, FiveWeaponsOnFiveHeroesThenTheServersWinner) {
    enter(R"({"win": 80, "data": {"weapon": 5}})"_value);
    EXPECT_THAT(choicesSent(), ElementsAre("1@0"));
    EXPECT_THAT(playingSounds(), Contains("introSound"));
    EXPECT_EQ(sceneText("icoef3.caption"), "6");
    press("btnStart");
    runFor(1.2s);
    EXPECT_FALSE(part("popupstart").visible());
    screenshot("heroes-start");

    // Placing weapon 3 on hero 1 moves its coefficient of 6 from the weapon's own label to the
    // hero's, and the weapon lines up with the hero's shield.
    equip(3, 1);
    EXPECT_FALSE(part("caption").visible());
    EXPECT_TRUE(part("coef1").visible());
    EXPECT_EQ(sceneText("coef1.caption"), "6");
    EXPECT_FALSE(part("icoef3").visible());
    EXPECT_DOUBLE_EQ(part("item3").x(), part("shield1").x());
    EXPECT_EQ(sounds("weaponEquip"), 1);
    equip(1, 2);
    equip(5, 3);
    equip(2, 4);
    EXPECT_THAT(choicesSent(), ElementsAre("1@0")) << "only the fifth placement sends";
    equip(4, 5);
    EXPECT_THAT(choicesSent(), ElementsAre("1@0", "3,1,5,2,4@1"));
    EXPECT_THAT(playingSounds(), Contains("bgSoundSelect"));
    screenshot("heroes-equipped");

    // Just past the six-second end of the highlight. The last of its 23 calls plays no sound, so
    // 22 are counted; the winner's glow brings the 23rd.
    runFor(6.2s);
    EXPECT_EQ(sounds("bonusSelect"), 22) << "every call of the run but the last";
    runFor(1.5s);
    EXPECT_EQ(sounds("bonusSelect"), 23) << "and the winner's glow";
    EXPECT_FALSE(part("hero3").filters().empty()) << "hero 3 holds weapon 5";
    EXPECT_TRUE(part("hero2").filters().empty() || part("hero2").filters() != part("hero3").filters());
    collect();
    EXPECT_THAT(playedSounds, Contains("endSound"));
}

// The caption serves as a place outside the heroes' zones. The weapon must return to exactly where
// it started, and the others must take the pointer again.
TEST_F(WeaponDragTest, AWeaponDroppedOffAFreeHeroGoesBack) {
    enter(R"({"win": 0, "data": {"weapon": 1}})"_value);
    press("btnStart");
    runFor(1.2s);
    const Point home{part("item2").x(), part("item2").y()};

    Stage& stage = *scene().stage();
    stage.pressPointer(part("item2").stageBounds().center());
    runFor(0.1s);
    EXPECT_FALSE(part("item1").pointerEnabled()) << "while another is dragged";
    stage.movePointer(part("caption").stageBounds().center());
    runFor(0.1s);
    stage.releasePointer(part("caption").stageBounds().center());
    runFor(0.1s);
    EXPECT_DOUBLE_EQ(part("item2").x(), home.x);
    EXPECT_DOUBLE_EQ(part("item2").y(), home.y);
    EXPECT_TRUE(part("item1").pointerEnabled());
    EXPECT_TRUE(part("icoef2").filters().empty());

    equip(1, 1);
    // Hero 1 already holds weapon 1, so weapon 2 goes home and the equip sound stays at one.
    equip(2, 1);
    EXPECT_DOUBLE_EQ(part("item2").x(), home.x) << "an equipped hero takes no second weapon";
    EXPECT_EQ(sounds("weaponEquip"), 1);
}

TEST_F(WeaponDragTest, AHeroTheWeaponLeavesLosesItsGlowAtOnce) {
    // A fractional coefficient checks that 2.5 is shown uncut, both beside the weapon and on the
    // hero.
    enter(R"({"win": 0, "data": {"weapon": 1}})"_value, R"({"data": {"coefs": [2.5, 4, 6, 8, 10]}})"_value);
    EXPECT_EQ(sceneText("icoef1.caption"), "2.5");
    press("btnStart");
    runFor(1.2s);
    Stage& stage = *scene().stage();
    stage.pressPointer(part("item1").stageBounds().center());
    runFor(0.1s);
    stage.movePointer(scene().child("hover2").stageBounds().center());
    runFor(0.2s);
    EXPECT_GT(part("hero2").brightness(), 0) << "while the weapon is over its zone";
    stage.movePointer(part("caption").stageBounds().center());
    runFor(0.1s);
    // A second more shows that no glow animation still running brings the brightness back after
    // the weapon has left.
    runFor(1s);
    EXPECT_TRUE(part("hero2").filters().empty());
    EXPECT_EQ(part("hero2").brightness(), 0);
    stage.releasePointer(part("caption").stageBounds().center());
    runFor(0.1s);
    equip(1, 1);
    EXPECT_EQ(sceneText("coef1.caption"), "2.5");
}

// With weapon 9 there is no hero to highlight, so the six-second run is skipped: the pop-up is
// open within 1.5 seconds and no selection sound has played.
TEST_F(WeaponDragTest, AWinningWeaponThatIsNoneOfTheFiveOpensTheEnd) {
    enter(R"({"win": 30, "data": {"weapon": 9}})"_value);
    press("btnStart");
    runFor(1.2s);
    for (int weapon = 1; weapon <= 5; ++weapon)
        equip(weapon, weapon);
    runFor(1.5s);
    EXPECT_TRUE(part("popupend").visible());
    EXPECT_EQ(sounds("bonusSelect"), 0);
    collect();
}

// The reply has no win member at all, so the pop-up must show zero and the bonus must leave with
// nothing paid.
TEST_F(WeaponDragTest, AChoiceWithoutItsWinShowsNoneWon) {
    enter(R"({"data": {"weapon": 9}})"_value);
    press("btnStart");
    runFor(1.2s);
    for (int weapon = 1; weapon <= 5; ++weapon)
        equip(weapon, weapon);
    waitFor([this] { return part("popupend").visible(); }, "the end pop-up", 20s);
    runFor(3s);
    expectNothingWonAndLeave("popupend.TxtWinBonusGame", coins("0"), "BtnNext");
}

TEST_F(WeaponDragTest, AResumedGameSendsOnlyTheChoice) {
    // One reply is enough, because the coefficients come with the restore. A second request for
    // them would use up this one.
    answer(R"({"win": 40, "data": {"weapon": 2}})"_value, 40);
    resumeBonus(CONFIG, HEROES, 2, R"({"data": {"coefs": [1, 3, 5, 7, 9]}})"_value);
    EXPECT_TRUE(part("popupstart").visible());
    EXPECT_THAT(playingSounds(), Contains("introSound"));
    EXPECT_EQ(sceneText("icoef5.caption"), "9");
    press("btnStart");
    runFor(1.2s);
    for (int weapon = 1; weapon <= 5; ++weapon)
        equip(weapon, 6 - weapon);
    EXPECT_THAT(choicesSent(), ElementsAre("5,4,3,2,1@2"));
    collect();
}

TEST_F(WeaponDragTest, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] { enter(R"({"win": 10, "data": {"weapon": 1}})"_value); },
        [&] {
            press("btnStart");
            runFor(1.2s);
        },
        [&] { scene().stage()->pressPointer(part("item1").stageBounds().center()); },
        [&] {
            // Ends the drag begun in the step before, so that the game can also be left while a
            // weapon is held. The loop then places the remaining four.
            scene().stage()->releasePointer(scene().child("hover1").stageBounds().center());
            for (int weapon = 2; weapon <= 5; ++weapon)
                equip(weapon, weapon);
        },
        [&] { runFor(3s); },
        [&] { runFor(5s); },
    });
}

} // namespace
} // namespace solvenna::test
