#include "engine/core/CCasinoShared.h"
#include "engine/shared/ClientReceiveMsgVO.h"
#include "engine/slot/bonus/NumberAnimation.h"
#include "platform/core/Strings.h"
#include "platform/display/Snapshot.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

// The bonus id handed to resumeBonus(). The tests that play from a spin reach the game through the
// "gamble" outcome and need no id.
constexpr int GAMBLE = 1;

// The game is followed by what the player can see or tap: BtnRed marks an open choice, BigCard a
// drawn card.
class GambleTest : public BonusTest {
protected:
    /// Plays, by the stand-in's rules, up to the first choice; gives the stake.
    double winGamble() {
        // The outcome has to be set before the bonus is entered. At the first choice nothing has
        // been doubled, so the win read at the end is the stake itself.
        standIn().forceOutcome("gamble");
        enterBonus();
        waitForChoice();
        return slotServer().GetWin();
    }

    void waitForChoice() {
        // BtnRed cannot be tapped while a card is being shown, so after a guess this waits through
        // the whole reveal.
        waitFor([this] { return canTap("BtnRed"); }, "the choice");
    }

    void guess(std::string_view button, bool isRight) {
        standIn().forceLuck(isRight);
        press(button);
        waitFor([this] { return isVisible("BigCard"); }, "the card");
    }

    // Builds the expected text with the formatter NumberAnimation, cutting to two decimals, so the
    // checks follow its rounding.
    static std::string money(double amount) { return coins(NumberAnimation::TruncToString2(amount)); }

    /// The frame of each card in the row; 0 for one that is face down.
    std::vector<int> lastCards() {
        std::vector<int> frames;
        for (const Container* place : scene().numbered<Container>("SmallCard")) {
            const Clip& card = place->child<Clip>("Card");
            // Exactly one of the face and the back may show; both or neither is a failure.
            EXPECT_NE(card.visible(), place->child("Back").visible());
            frames.push_back(card.visible() ? card.currentFrame() : 0);
        }
        return frames;
    }
};

TEST_F(GambleTest, DoublesAndCollects) {
    start(OSTRIVAL);
    standIn().forceOutcome("gamble");
    startSpin();
    // Accepts the running game as well as the preloader, so a load that is over quickly does not
    // leave the wait hanging.
    waitFor([this] { return isVisible("tfPercentage") || findBonusGame(); }, "the preloader");
    runFor(0.5s);
    screenshot("gamble-loading");
    waitForChoice();
    const double stake = slotServer().GetWin();
    EXPECT_EQ(sceneText("TxtBank"), money(stake));
    EXPECT_EQ(sceneText("TxtDouble"), money(2 * stake));
    EXPECT_THAT(playingSounds(), Contains("gamble_ambient"));
    runFrames(5);
    screenshot("gamble-choice");

    guess("BtnBlack", true);
    EXPECT_EQ(sceneText("Cpt"), "YOU WIN: " + money(2 * stake));
    EXPECT_FALSE(canTap("BtnRed") || canTap("BtnGet"));
    const int drawn = scene().child<Clip>("BigCard").currentFrame();
    // Frames run through the suits by 13 cards each, so black, the suits 3 and 4, takes frames 27
    // to 52.
    EXPECT_GT(drawn, 26);
    screenshot("gamble-card");
    waitForChoice();
    EXPECT_EQ(lastCards()[4], drawn);

    guess("BtnRed", true);
    press("BtnGet");
    waitForExit();
    // Before the @ stands the choice: 0 opens or collects, 1 is red, 2 is black. After it stands a
    // step that goes up by one with each request.
    EXPECT_THAT(choicesSent(), ElementsAre("0@0", "2@1", "1@2", "0@3"));
    EXPECT_EQ(slotServer().GetWin(), 4 * stake);
    expectSettled();
    screenshot("gamble-after");
}

TEST_F(GambleTest, AWrongColourEndsItWithNothing) {
    start(OSTRIVAL);
    winGamble();
    // Six wins are needed to see the fanfares wrap: the sixth plays gamble_win_1 again after
    // gamble_win_5.
    for (int round = 0; round < 6; ++round)
        guess("BtnRed", true);
    guess("BtnBlack", false);
    // Held from before the exit, so that the fields can still be examined once the game has ended.
    const Ref<Clip> art = scene();
    waitForExit();
    // The three texts give their fields back to the scene as the game ends: the amounts shown, the hidden caption
    // hidden, and no picture of a text left beside them.
    for (const char* name : {"TxtBank", "TxtDouble", "Cpt"}) {
        const TextField& field = art->child<TextField>(name);
        EXPECT_EQ(field.visible(), name != std::string_view("Cpt")) << name;
        EXPECT_TRUE(std::ranges::none_of(field.parent()->children(), [](const auto& child) {
            return child->template as<Snapshot>() != nullptr;
        })) << name;
    }

    // ElementsAre wants the exact list in order, so sounds from outside the gamble are dropped
    // first.
    std::erase_if(playedSounds, [](const std::string& name) { return !name.starts_with("gamble"); });
    EXPECT_THAT(playedSounds, ElementsAre("gamble_ambient", "gamble_win_1", "gamble_win_2", "gamble_win_3",
                                          "gamble_win_4", "gamble_win_5", "gamble_win_1", "gamblelose"));
    EXPECT_EQ(slotServer().GetWin(), 0);
    expectSettled();
    EXPECT_EQ(fieldAmount("Hud", "TxtWin"), 0);
}

TEST_F(GambleTest, InterruptsAutoSpins) {
    start(OSTRIVAL);
    // The outcomes are used up in order, one per spin, which puts the gamble on the second of the
    // three auto spins.
    standIn().forceOutcome("loss");
    standIn().forceOutcome("gamble");
    standIn().forceOutcome("loss");
    startAutoSpins(3);
    waitForChoice();
    runFor(10s);
    // Ten seconds with an open choice bring no third spin; the count stays at the lost spin and
    // the one that won the gamble.
    EXPECT_EQ(requests("spin").size(), 2);

    press("BtnGet");
    waitForExit();
    expectSettled();
}

TEST_F(GambleTest, SurvivesBeingClosedAtEveryStep) {
    const auto reopen = [this] {
        leave();
        start(OSTRIVAL);
        waitForChoice();
    };
    start(OSTRIVAL);
    standIn().forceOutcome("gamble");
    spin();
    const double stake = slotServer().GetWin();
    // The balance already holds the stake after the spin. Without it, the final balance must be
    // this rest plus the doubled stake.
    const double rest = standIn().balance() - stake;

    reopen();
    EXPECT_EQ(sceneText("TxtBank"), money(stake));
    const std::vector<int> row = lastCards();
    reopen();
    EXPECT_EQ(lastCards(), row);
    guess("BtnRed", true);
    reopen();
    EXPECT_EQ(sceneText("TxtBank"), money(2 * stake));

    press("BtnGet");
    waitForExit();
    // Across three openings the opening request 0@0 is sent once; a reopened game goes on from the
    // saved step.
    EXPECT_THAT(choicesSent(), ElementsAre("0@0", "1@1", "0@2"));
    EXPECT_EQ(standIn().balance(), rest + 2 * stake);
    expectSettled();
}

TEST_F(GambleTest, ResumesFromCardsThatLieBesideTheBet) {
    resumeBonus(OSTRIVAL, GAMBLE, 4, R"({"win": 0, "balance": 100, "data": {"bet": 1.5,
        "0": {"suit": 4, "number": 14}, "1": {"suit": 1, "number": 2}, "2": {"suit": 2, "number": 2},
        "3": {"suit": 1, "number": 5}, "4": {"suit": 3, "number": 3}, "5": {"suit": 1, "number": 9}}})"_value);
    EXPECT_EQ(sceneText("TxtBank"), coins("1.50"));
    EXPECT_EQ(sceneText("TxtDouble"), coins("3"));
    // A frame is (suit - 1) * 13 + number - 1: suit 3, number 3 gives 26 + 2 = 28. The row holds
    // entries "4" down to "0", and entry "5" is not shown.
    EXPECT_THAT(lastCards(), ElementsAre(28, 4, 14, 1, 52, 0));

    answer(R"({"data": {"cards": {}}})"_value);
    press("BtnRed");
    runFor(1s);
    EXPECT_THAT(choicesSent(), ElementsAre("1@4"));
    EXPECT_THAT(eventsOf(ClientReceiveMsgVO::ERROR), ElementsAre(testing::HasSubstr("Empty card")));
}

TEST_F(GambleTest, PlaysOnTheDesktop) {
    start(DESKTOP);
    const double stake = winGamble();
    guess("BtnRed", true);
    screenshot("gamble-desktop");
    press("BtnGet");
    waitForExit();
    EXPECT_THAT(playedSounds, Contains(testing::HasSubstr("gamble_win_1")));
    EXPECT_EQ(slotServer().GetWin(), 2 * stake);

    // The movie has been loaded anew for the next one.
    winGamble();
    guess("BtnBlack", false);
    waitForExit();
    runUntilIdle();
    EXPECT_EQ(slotServer().GetBalance(), standIn().balance());
    EXPECT_THAT(eventsOf(ClientReceiveMsgVO::DISABLE_BUY_BUTTON), testing::IsEmpty());
}

} // namespace
} // namespace solvenna::test
