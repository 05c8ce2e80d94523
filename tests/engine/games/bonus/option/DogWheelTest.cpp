// Klenmar's dog wheel, whose run of free spins the server chooses before the player picks a dog.
#include "engine/games/bonus/OptionsTest.h"
#include "engine/games/bonus/option/ServerChosenOption.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "platform/core/Strings.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

constexpr int DOGS = 67;
/// Its wheel lacks the labels of the options.
constexpr int BARE_DOGS = 68;
constexpr Seconds INTRO = 0.5s;
// The one list expected in `skips` for a "DOGS ONLY" option. It is compared whole, so the order
// counts too.
const std::vector<int> DOGS_ONLY{1, 8, 9, 10, 11, 12, 13, 14, 15};

// A test calls enter() and then playToTheEnd(), which returns the spins handed over and leaves the
// caption, the wheel's frame label and the popup's alpha in the fields. Options count from 1 here,
// and the wheel's labels carry the same number.
class DogWheelTest : public OptionsTest {
protected:
    DogWheelTest() { addSounds({"introSound", "bgSound", "outroSound", "stopSound", "switchSound"}); }

    void enter(const Value& selected, int bonusId = DOGS, Seconds latency = 0s) {
        start(CONFIG);
        // Listening has to begin before the bonus is entered, or a list sent during play could be
        // missed.
        listenForSkips();
        scriptSpin({.bonusId = bonusId});
        answer(Value::object({{"data", Value::object({{"selected", selected}})}}), 0, latency);
        enterBonus();
    }

    /// Picks the second dog and starts the wheel; answers the count handed over, and keeps the caption.
    int playToTheEnd() {
        runFor(INTRO);
        press("mcDog2");
        press("mcWheel");
        // A wheel that is not playing counts as stopped, so the press above must already have set
        // it going when this wait begins.
        waitFor([this] { return !scene().child<Clip>("mcContainer.mcWheel").isPlaying(); }, "the wheel's stop");
        wheelFrame = scene().child<Clip>("mcContainer.mcWheel").currentFrameLabel();
        // Gives the popup time to come up fully; its caption and alpha are read before the
        // hand-over is awaited.
        runFor(2.1s);
        caption = sceneText("mcContainer.mcPopup.txtCaption");
        popupAlpha = scene().child("mcContainer.mcPopup").alpha();
        waitFor(CExtraFreeRotationMessages::INITIATED, 4s);
        return CExtraFreeRotationMessages::state().FreeSpinNumber;
    }

    std::string caption;
    std::string wheelFrame;
    double popupAlpha = 0;
};

TEST_F(DogWheelTest, StopsOnTheServersOptionWhicheverDogIsPicked) {
    struct Case {
        Value selected;
        std::string caption;
        int spins;
        bool dogsOnly;
        bool logged;
    };
    // 12 and -1 lie outside the options and play as option 1, with 5 spins at x5 and one log line
    // each.
    for (const Case& each :
         {Case{4, "7 FREE SPINS\nx2 & DOGS ONLY", 7, true, false}, Case{6, "15 FREE SPINS", 15, false, false},
          Case{12, "5 FREE SPINS\nx5 MULTIPLIER", 5, false, true},
          Case{-1, "5 FREE SPINS\nx5 MULTIPLIER", 5, false, true},
          Case{5, "9 FREE SPINS\nDOGS ONLY", 9, true, false}}) {
        SCOPED_TRACE(each.selected.text());
        const auto logged = [this] { return std::ranges::count(logLines(), ServerChosenOption::OUT_OF_RANGE); };
        const auto before = logged();
        // The field and the list of choices outlive a case, so the one is emptied and the other is
        // measured from its present length.
        skips.clear();
        const std::size_t sent = choicesSent().size();
        enter(each.selected);
        // Kept in a variable so that begin() and end() below belong to the same vector. It is read
        // before a dog is pressed, which shows that the choice goes out on entry.
        const std::vector<std::string> choices = choicesSent();
        EXPECT_THAT(std::vector(choices.begin() + static_cast<std::ptrdiff_t>(sent), choices.end()),
                    ElementsAre("1@0"));
        EXPECT_EQ(playToTheEnd(), each.spins);
        EXPECT_EQ(caption, each.caption);
        // Selected 4 expects "option4"; the logged cases 12 and -1 both expect "option1".
        EXPECT_EQ(wheelFrame, concat("option", each.logged ? 1 : each.selected.integer()));
        EXPECT_DOUBLE_EQ(popupAlpha, 1);
        EXPECT_EQ(skips, each.dogsOnly ? std::vector<std::vector<int>>{DOGS_ONLY} : std::vector<std::vector<int>>{});
        EXPECT_EQ(logged() - before, each.logged ? 1 : 0);
        unload();
    }
}

TEST_F(DogWheelTest, TheDogsWaitForTheServersOption) {
    enter(7, DOGS, 3s);
    runFor(1s);
    tap("mcDog2");
    // With the second before the tap this makes 3.5s, past the 3s latency. The container still on
    // frame 1 shows that the early tap was dropped, not kept until the option came.
    runFor(2.5s);
    EXPECT_EQ(scene().child<Clip>("mcContainer").currentFrame(), 1) << "the dog was taken before the option";
    EXPECT_EQ(playToTheEnd(), 20);
    EXPECT_EQ(wheelFrame, "option7");
}

TEST_F(DogWheelTest, ResumesWithTheSavedOptionAndSendsNothing) {
    // The option comes from the saved data alone: 8 gives 25 spins.
    resumeBonus(CONFIG, DOGS, 0, R"({"data": {"selected": 8}})"_value);
    EXPECT_THAT(playingSounds(), Contains("introSound"));
    EXPECT_EQ(playToTheEnd(), 25);
    EXPECT_EQ(stepsSent(), std::vector{1}) << "only the first free spin's";
}

TEST_F(DogWheelTest, AWheelWithoutTheStopLabelStopsAtOnce) {
    enter(3, BARE_DOGS);
    runFor(INTRO);
    press("mcDog1");
    press("mcWheel");
    // Far too short for a normal run of the wheel, so the stop sound by now means that it did not
    // wait for the missing label. The 9 spins of option 3 must still be handed over.
    runFor(0.2s);
    EXPECT_THAT(playedSounds, Contains("stopSound"));
    EXPECT_THAT(logLines(), Contains(testing::HasSubstr("option3")));
    waitFor(CExtraFreeRotationMessages::INITIATED, 6s);
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 9);
}

TEST_F(DogWheelTest, PlaysOnIntoTheFreeSpinsItHandsOver) {
    start(CONFIG);
    scriptSpin({.bonusId = DOGS, .granted = 5});
    answer(R"({"data": {"selected": 1}})"_value);
    // Five steps to match the five spins that option 1 gives and the scripted spin grants.
    for (const double win : {0, 20, 0, 0, 40})
        scriptStep({.win = win});
    enterBonus();
    runFor(INTRO);
    press("mcDog3");
    press("mcWheel");
    waitForExit(20s);
    finishFreeSpins();
    expectSettled();
}

TEST_F(DogWheelTest, CanBeLeftAtAnyStep) {
    // Each step relies on the ones before it: the wheel can be pressed once a dog is chosen. After
    // that press the stops fall at about 0.2s, 1.7s and 5.7s.
    leaveAfterEachOf({
        [&] { enter(2); },
        [&] {
            runFor(INTRO);
            press("mcDog1");
        },
        [&] {
            press("mcWheel");
            runFor(0.2s);
        },
        [&] { runFor(1.5s); },
        [&] { runFor(4s); },
    });
}

} // namespace
} // namespace solvenna::test
