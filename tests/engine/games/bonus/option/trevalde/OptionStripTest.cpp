// Trevalde's strip of options, whose prize the server chooses before the player starts it.
#include "engine/games/bonus/OptionsTest.h"
#include "engine/games/bonus/option/ServerChosenOption.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

constexpr int STRIP = 71;
constexpr double COINS = 1250;

// Plays the strip against scripted answers, from the spin that enters the bonus to the pop-up with
// the prize.
class OptionStripTest : public OptionsTest {
protected:
    OptionStripTest() { addSounds({"introSound", "bgSound", "outroSound", "switchSound", "stopSound"}); }

    // The answer is scripted before the bonus is entered, since the request for the option goes
    // out on entry, without a press. `paid` stands both in the reply's `win` and in the amount
    // given to `answer`, and `latency` holds the reply back.
    void enter(int selected, double paid = 0, Seconds latency = 0s) {
        start(CONFIG);
        listenForSkips();
        scriptSpin({.bonusId = STRIP});
        answer(Value::object({{"data", Value::object({{"selected", selected}})}, {"win", paid}}), paid, latency);
        enterBonus();
    }

    /// Starts and stops the strip, and waits for the prize's pop-up and its fade.
    void runTheStrip() {
        runFor(0.3s);
        press("popupIntro.btn");
        pressStop();
        waitForPopup();
    }

    void pressStop() {
        waitFor([this] { return scene().child("btn").visible() && !scene().has("popupIntro"); }, "the stop button", 3s);
        tap("btn");
    }

    /// Until it has faded in and counted its coins.
    void waitForPopup() {
        // The option decides which pop-up comes: here 0, 1 and 4 bring free spins, while 3, 5 and
        // 6 bring coins.
        waitFor([this] { return isVisible("popupFreespins") || isVisible("popupCoins"); }, "a prize", 20s);
        runFor(3.2s);
    }
};

TEST_F(OptionStripTest, PaysTheServersCoinsFromItsPopup) {
    enter(3, COINS);
    // Sent on entry as choice 1 at step 0, whatever option the server then selects.
    EXPECT_THAT(choicesSent(), ElementsAre("1@0"));
    EXPECT_FALSE(scene().child("btn").visible());
    runTheStrip();
    EXPECT_EQ(sceneText("popupCoins.txtWin"), coins("1,250"));
    screenshot("option-strip-coins");
    press("popupCoins.btn");
    waitForExit();
    EXPECT_TRUE(skips.empty());
    expectSettled();
}

TEST_F(OptionStripTest, StartsTheServersRunOfFreeSpinsWithoutSomeSymbols) {
    struct Case {
        int selected;
        std::string caption;
        std::vector<int> skipped;
        int spins;
    };
    for (const Case& each :
         {Case{1, "10 FREE SPINS \n (DANCERS ONLY)", {10, 11, 12, 13, 14, 15, 16}, 10},
          Case{4, "20 FREE SPINS", {15, 16}, 20},
          Case{0, "5 FREE SPINS \n (DANCERS ONLY) \n All wins x2", {10, 11, 12, 13, 14, 15, 16}, 5}}) {
        SCOPED_TRACE(each.selected);
        // `skips` gathers lists from game to game, and the check below wants exactly one from this
        // game.
        skips.clear();
        enter(each.selected);
        runTheStrip();
        EXPECT_EQ(sceneText("popupFreespins.txtWin"), each.caption);
        press("popupFreespins.btn"); // the free spins start at once
        EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, each.spins);
        EXPECT_EQ(skips, std::vector<std::vector<int>>{each.skipped});
        unload();
    }
}

TEST_F(OptionStripTest, AnOptionOutsideItsTableSkipsTheStripAndPaysTheReplysWin) {
    // `pressStop` is left out, because the stop button stays hidden and the coins follow the start
    // directly. They come from the reply's `win`, as option 9 has no entry to take them from.
    enter(9, COINS);
    runFor(0.3s);
    press("popupIntro.btn");
    waitForPopup();
    EXPECT_FALSE(scene().child("btn").visible());
    EXPECT_EQ(sceneText("popupCoins.txtWin"), coins("1,250"));
    EXPECT_THAT(logLines(), Contains(ServerChosenOption::OUT_OF_RANGE));
    press("popupCoins.btn");
    waitForExit();
    expectSettled();
}

TEST_F(OptionStripTest, OnAPhoneItsPicturesKeepTheirSpeedAtAnyFrameRate) {
    enter(6);
    // At 60 frames per second, 5 px on each frame would move a picture about 150 px in half a
    // second. Steps bound to time make 0.5 / 0.033, about 15 of them, which is the 75 px expected
    // below.
    runtime().loop().setFrameRate(60);
    runFor(0.3s);
    std::vector<Bitmap*> pictures;
    for (const Ref<DisplayObject>& child : scene().child<Clip>("mcOptions").children())
        if (auto* picture = child.as<Bitmap>())
            pictures.push_back(picture);
    ASSERT_EQ(pictures.size(), 8);
    Bitmap& top = **std::ranges::min_element(pictures, {}, [](const Bitmap* each) { return each->y(); });
    const double from = top.y();
    press("popupIntro.btn");
    runFor(0.5s);
    EXPECT_NEAR(top.y() - from, 75, 10) << "5 px every 0.033 s";
}

TEST_F(OptionStripTest, ItsStartWaitsForTheServersOption) {
    // The reply takes 3 s. The runs before the check on the intro add up to 2 s, so the tap came
    // too early, and the next 1.5 s carry the game past the reply.
    enter(4, 0, 3s);
    runFor(0.5s);
    tap("popupIntro.btn");
    runFor(1.5s);
    EXPECT_TRUE(scene().has("popupIntro")) << "the start was taken before the option";
    runFor(1.5s);
    runTheStrip();
    EXPECT_EQ(sceneText("popupFreespins.txtWin"), "20 FREE SPINS");
}

TEST_F(OptionStripTest, ResumesWithTheSavedOptionAndWin) {
    // The saved reply already holds the option and the win, so the strip runs from it and no
    // choice is sent.
    resumeBonus(CONFIG, STRIP, 0,
                Value::object({{"data", Value::object({{"selected", 5}})}, {"win", 800}, {"balance", 10800}}));
    EXPECT_THAT(playingSounds(), Contains("introSound"));
    runTheStrip();
    EXPECT_EQ(sceneText("popupCoins.txtWin"), coins("800"));
    EXPECT_TRUE(choicesSent().empty());
}

TEST_F(OptionStripTest, OnTheDesktopItSlowsDownOverFourSwitchesToTheServersCaption) {
    start("test/options-desktop/config");
    scriptSpin({.bonusId = STRIP});
    answer(R"({"data": {"selected": 5}, "win": 600})"_value, 600);
    enterBonus();
    runFor(0.3s);
    press("popupIntro.btn");
    pressStop();
    // The switch under way, and then four of 0.2, 0.32, 0.44 and 0.56 s.
    const auto highlight = [this] { return scene().child<Clip>("mcSelect.mcHighlight").currentFrame(); };
    // The four switches take 1.52 s together, and what is left of the one under way comes on top.
    // So at 1.5 s the strip still has to be moving, and the 0.3 s that follow must be enough to
    // bring it to rest.
    runFor(1.5s);
    EXPECT_EQ(highlight(), 1) << "still moving";
    runFor(0.3s);
    EXPECT_GT(highlight(), 1) << "at rest";
    EXPECT_EQ(sceneText("mcOptions.mcOption3.mcTxt.txtCaption"), "TOTAL BET x25");
    waitForPopup();
    EXPECT_EQ(sceneText("popupCoins.txtWin"), coins("600"));
    press("popupCoins.btn");
    waitForExit();
    expectSettled();
}

TEST_F(OptionStripTest, CanBeLeftAtAnyStep) {
    // The steps build on one another. Option 6 is a coin prize, so the last step finds the button
    // of `popupCoins`.
    leaveAfterEachOf({
        [&] { enter(6, COINS); },
        [&] {
            runFor(0.3s);
            press("popupIntro.btn");
        },
        [&] { pressStop(); },
        [&] { waitForPopup(); },
        [&] { press("popupCoins.btn"); },
    });
}

} // namespace
} // namespace solvenna::test
