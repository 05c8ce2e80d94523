// Querulo's bank pick: one pick, whose reply names every bank's amount and the picked one.
#include "engine/games/bonus/OptionsTest.h"
#include "engine/games/bonus/single/querulo/QueruloBonus2.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

constexpr int BANKS = 75;

// In each test the server's replies are queued before the step that asks for them; the waits then
// follow the scene through the outro to the finish pop-up.
class BankPickTest : public OptionsTest {
protected:
    BankPickTest() { addSounds({"bgSound", "introSound", "outroSound", "selectSound", "winSound"}); }

    /// Bank 2 is picked; "sum" differs from the top-level win, which is what pays.
    static Value banks() {
        // The marks differ on purpose: id2 has 1 and is the pick, id1 and id4 have 0, id3 has 2,
        // which must not pass for a pick, and id5 has none. A total taken from "sum" would show 99
        // instead of 1,500.
        return R"({"win": 1500, "data": {"level": {"next": 1, "result": {
            "id1": {"selected": 0, "value": 5.5}, "id2": {"selected": 1, "value": 1500},
            "id3": {"selected": 2, "value": 12}, "id4": {"selected": 0, "value": 2500},
            "id5": {"value": 7}, "sum": 99, "finish": 1, "number": 5}}}})"_value;
    }
    void scriptBanks() { answer(banks(), 1500); }

    // A reply without "win" pays 0 through numberOr, so the same entry serves the test that
    // removes it.
    void enter(const Value& reply = banks()) {
        start(CONFIG);
        scriptSpin({.bonusId = BANKS});
        answer(reply, reply["win"].numberOr(0));
        enterBonus();
    }

    // Returns as soon as the outro container exists. The finish pop-up comes later, so tests that
    // go on to it wait for its button themselves.
    void playToTheFinish() {
        press("btnBonusGameStart");
        press("btn2");
        waitFor([this] { return scene().find("outroContainer") != nullptr; }, "the outro", 5s);
    }

    std::string bank(int number) { return sceneText(concat("outroContainer.tfResults.TxtBank", number)); }
    Color colourOf(int number) {
        return scene().child<TextField>(concat("outroContainer.tfResults.TxtBank", number)).textColor();
    }
};

TEST(BankTextTest, ShowsDecimalsOnlyBelowTen) {
    // 5.5 is padded to two places, 9.99 keeps both of its own, 12 gets none and 1500 gets a
    // thousands separator.
    for (const auto& [value, text] : {std::pair{5.5, "5.50"}, {12, "12"}, {1500, "1,500"}, {9.99, "9.99"}})
        EXPECT_EQ(QueruloBonus2::bankText(value), text) << value;
}

TEST_F(BankPickTest, OnePickShowsEveryBankAndPaysTheTopLevelWin) {
    enter();
    EXPECT_THAT(playingSounds(), Contains("introSound"));
    EXPECT_EQ(scene().find("activeElementsContainer"), nullptr) << "only the start pop-up shows";
    screenshot("banks-start");
    playToTheFinish();
    // The bank's number stands before the @ and the step it was picked at after it, so the first
    // pick of a game carries 0 and leaves the step at 1.
    EXPECT_THAT(choicesSent(), ElementsAre("2@0"));
    EXPECT_EQ(bonusGame().step, 1);
    EXPECT_THAT(playedSounds, Contains("winSound"));
    EXPECT_EQ(bank(1), coins("5.50"));
    EXPECT_EQ(bank(2), coins("1,500"));
    EXPECT_EQ(bank(4), coins("2,500"));
    EXPECT_EQ(bank(5), "") << "without a selected mark it is no bank";
    EXPECT_EQ(colourOf(2), Color::rgb(0xB03E78));
    EXPECT_NE(colourOf(3), Color::rgb(0xB03E78)) << "only a mark of 1 is the pick";
    EXPECT_NE(colourOf(1), Color::rgb(0xB03E78));
    screenshot("banks-outro");

    waitFor([this] { return isVisible("btnBonusGameFinish"); }, "the finish pop-up", 5s);
    runFor(3s);
    EXPECT_EQ(sceneText("popupBonusFinish.tfWin"), coins("1,500"));
    EXPECT_THAT(playedSounds, Contains("outroSound"));
    press("btnBonusGameFinish");
    waitForExit();
    expectSettled();
}

TEST_F(BankPickTest, AnAnswerWithoutItsWinShowsNoneAndPaysNone) {
    // banks() builds a new value on each call, so the removal stays in this test. "sum" is still
    // 99 in the reply and must not stand in for the missing win.
    Value reply = banks();
    reply.remove("win");
    enter(reply);
    playToTheFinish();
    waitFor([this] { return isVisible("btnBonusGameFinish"); }, "the finish pop-up", 5s);
    runFor(3s);
    expectNothingWonAndLeave("popupBonusFinish.tfWin", coins("0"), "btnBonusGameFinish");
}

TEST_F(BankPickTest, ASecondPressPicksNothing) {
    enter();
    press("btnBonusGameStart");
    press("btn2");
    if (canTap("btn4"))
        tap("btn4");
    // Leaves time for a second request to go out before the choices are counted.
    runFor(0.2s);
    EXPECT_THAT(choicesSent(), ElementsAre("2@0"));
}

TEST_F(BankPickTest, AResumedGameStartsAfresh) {
    scriptBanks();
    // The saved step is 3, yet the pick below goes out as "2@0": the game starts over from step 0
    // with its intro.
    resumeBonus(CONFIG, BANKS, 3, R"({"data": {}})"_value);
    EXPECT_THAT(playingSounds(), Contains("introSound"));
    playToTheFinish();
    EXPECT_THAT(choicesSent(), ElementsAre("2@0"));
    waitFor([this] { return isVisible("btnBonusGameFinish"); }, "the finish pop-up", 5s);
    press("btnBonusGameFinish");
    waitForExit();
    expectSettled();
}

TEST_F(BankPickTest, CanBeLeftAtAnyStep) {
    // The steps are in order of play, as each needs the scene that the ones before it have
    // reached.
    leaveAfterEachOf({
        [&] { enter(); },
        [&] { press("btnBonusGameStart"); },
        [&] { press("btn2"); },
        [&] { runFor(0.5s); },
        [&] { runFor(1s); },
    });
}

} // namespace
} // namespace solvenna::test
