// Ulderby's mini slot: five pulls of a lever at 10 coins each, whose stop symbols and wins the server names.
#include "engine/games/blocks/CollectMiniSlotMessages.h"
#include "engine/games/bonus/OptionsTest.h"
#include "engine/games/bonus/single/ulderby/bonus5/MiniSlotReels.h"
#include "engine/games/bonus/single/ulderby/bonus5/UlderbyBonus5.h"
#include "platform/core/Strings.h"

#include <optional>

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

constexpr int MINI_SLOT = 72;

// What one pull is answered with, a symbol for each reel from the left. An empty Pull sends an
// empty "w" and a win of 0.
struct Pull {
    std::vector<int> symbols;
    double win = 0;
};

class MiniSlotBonusTest : public OptionsTest {
protected:
    MiniSlotBonusTest() { addSounds({"bonusbg", "intro", "outro", "win", "jackpot", "slotSpin", "slotStop"}); }

    /// The replies of the pulls; the last one carries the sum, when there is one, and pays it.
    void scriptPulls(const std::vector<Pull>& pulls, std::optional<double> summ) {
        for (std::size_t index = 0; index < pulls.size(); ++index) {
            const bool last = index + 1 == pulls.size();
            Value data = Value::object({{"w", Value::array()}, {"win", pulls[index].win}});
            for (const int symbol : pulls[index].symbols)
                data["w"].push(symbol);
            // Without a sum the field is left out and the last pull pays 0, whatever the pulls
            // have won.
            if (last && summ)
                data.set("summ", *summ);
            answer(Value::object({{"data", data}}), last ? summ.value_or(0) : 0);
        }
    }

    // The listener is in place before the bonus opens, so an update sent on entry would be
    // recorded too; a new game is expected to send none before its first pull.
    void enter(const std::vector<Pull>& pulls, std::optional<double> summ) {
        start(CONFIG);
        listenForCoins();
        scriptSpin({.bonusId = MINI_SLOT});
        scriptPulls(pulls, summ);
        enterBonus();
    }

    void listenForCoins() {
        spy().onMessage = [this](const Envelope& msg) {
            // as() gives null for a message of another kind, so the list holds the updates alone,
            // in the order they came.
            if (const int* coins = msg.as(CollectMiniSlotMessages::UPDATE))
                coinsTold.push_back(*coins);
            return 0;
        };
    }

    Clip& reel(int index) { return scene().child<Clip>(concat("mcReel", index)); }
    Clip& display() { return scene().child<Clip>("mcDisplay"); }
    // The lever takes the pointer only while a pull is possible: not during the intro, while the
    // reels turn or after the last pull.
    bool leverArmed() { return scene().child("mcLever").pointerEnabled(); }

    /// Pulls once and waits until the reels rest and the game has shown the pull.
    void pullAndSettle() {
        press("mcLever");
        // Asks all three reels, since they come to rest one after another. The condition also
        // holds for reels that have not started, so press() has to return with them turning.
        waitFor([this] { return !reel(0).isPlaying() && !reel(2).isPlaying() && !reel(1).isPlaying(); },
                "the reels to rest", 10s);
        // The total, the display and the lever follow once the reels rest, so they get a second to
        // catch up.
        runFor(1s);
    }

    std::vector<int> restingSymbols() {
        std::vector<int> symbols;
        // The label ends in the symbol's number: "symbol5" gives 5. A reel that rests on a label
        // without a number makes std::stoi throw and fails the test.
        for (int index = 0; index < UlderbyBonus5::COUNT_REELS; ++index)
            symbols.push_back(std::stoi(reel(index).currentFrameLabel().substr(std::string_view("symbol").size())));
        return symbols;
    }

    std::vector<int> coinsTold;
};

TEST(MiniSlotReelTest, CountsTheFramesToTheSymbolAcrossTheStripsEnd) {
    struct Case {
        int current, goal, total, frames;
    };
    // From 15 to 5 on a strip of 20 it is 5 frames to the end and 5 more, 10 in all. A goal equal
    // to the current frame gives a whole turn of 20 and not 0, so the reel still spins, and from
    // 20 to 1 it is a single frame.
    for (const Case& each : {Case{1, 9, 20, 8}, Case{15, 5, 20, 10}, Case{7, 7, 20, 20}, Case{20, 1, 20, 1}})
        EXPECT_EQ(MiniSlotReel::framesToGo(each.current, each.goal, each.total), each.frames) << each.current;
}

TEST_F(MiniSlotBonusTest, FivePullsShowTheirSymbolsAndTheOutroPaysTheSum) {
    // The fourth pull repeats the symbols of the third but wins 0. It must neither sound the
    // jackpot nor switch the display, so the win decides and not the symbols.
    const std::vector<Pull> pulls{{{1, 2, 3}, 0}, {{4, 4, 4}, 20}, {{5, 5, 5}, 100}, {{5, 5, 5}, 0}, {{2, 3, 1}, 0}};
    enter(pulls, 120);
    EXPECT_THAT(playingSounds(), Contains("intro"));
    EXPECT_EQ(sceneText("txtCoins"), "50");
    EXPECT_EQ(sceneText("txtTotalWin"), coins("0"));
    EXPECT_FALSE(leverArmed()) << "until the intro has gone";
    EXPECT_TRUE(coinsTold.empty());
    screenshot("minislot-intro");
    runFor(1.5s);
    EXPECT_THAT(playingSounds(), Contains("bonusbg")) << "after the intro";
    press("mcIntro.btnStart");

    const std::vector<std::string> totals{coins("0"), coins("20"), coins("120"), coins("120"), coins("120")};
    // The display stands on frame 1 without a win and on frame 2 with one.
    const std::vector<int> frames{1, 2, 2, 1, 1};
    for (std::size_t index = 0; index < pulls.size(); ++index) {
        SCOPED_TRACE(index);
        // playedSounds grows through the whole test. Its size before the pull marks where this
        // pull's own sounds begin.
        const auto played = playedSounds.size();
        pullAndSettle();
        EXPECT_EQ(restingSymbols(), pulls[index].symbols);
        // The pull is paid for by the time it has settled: 40 coins after the first and 0 after
        // the fifth.
        EXPECT_EQ(sceneText("txtCoins"), std::to_string(40 - 10 * static_cast<int>(index)));
        EXPECT_EQ(sceneText("txtTotalWin"), totals[index]);
        EXPECT_EQ(display().currentFrame(), frames[index]);
        const std::vector<std::string> sounds(playedSounds.begin() + static_cast<long>(played), playedSounds.end());
        EXPECT_EQ(std::ranges::count(sounds, "slotStop"), 3);
        EXPECT_EQ(std::ranges::count(sounds, "win"), index == 1 ? 1 : 0);
        // The pull of 100 plays the jackpot sound in place of the win sound, as the count above
        // expects no "win" for it.
        EXPECT_EQ(std::ranges::count(sounds, "jackpot"), index == 2 ? 1 : 0);
        if (index == 1) {
            EXPECT_EQ(sceneText("mcDisplay.txtWin"), coins("20"));
            screenshot("minislot-win");
        }
    }
    // Each pull sends the same choice, 1. The number after the @ starts at 1 here, so the fifth
    // pull carries 5.
    EXPECT_THAT(choicesSent(), ElementsAre("1@1", "1@2", "1@3", "1@4", "1@5"));
    EXPECT_THAT(coinsTold, ElementsAre(40, 30, 20, 10, 0));
    EXPECT_FALSE(leverArmed());

    waitFor([this] { return isVisible("mcOutro.btnCollect"); }, "the outro");
    runFor(3s);
    EXPECT_EQ(sceneText("mcOutro.txtWinBonusGame"), coins("120"));
    EXPECT_THAT(playedSounds, Contains("outro"));
    screenshot("minislot-outro");
    press("mcOutro.btnCollect");
    waitForExit();
    expectSettled();
}

TEST_F(MiniSlotBonusTest, ALastPullWithoutTheSumShowsNoneWon) {
    // The second pull wins 20, yet without "summ" in the last reply the outro must show 0.
    enter({{{1, 2, 3}, 0}, {{4, 4, 4}, 20}, {{1, 2, 3}, 0}, {{1, 2, 3}, 0}, {{1, 2, 3}, 0}}, std::nullopt);
    runFor(1.5s);
    press("mcIntro.btnStart");
    for (int pull = 0; pull < 5; ++pull)
        pullAndSettle();
    waitFor([this] { return isVisible("mcOutro.btnCollect"); }, "the outro");
    runFor(3s);
    expectNothingWonAndLeave("mcOutro.txtWinBonusGame", coins("0"), "mcOutro.btnCollect");
}

TEST_F(MiniSlotBonusTest, ResumesWithThePullsThatAreLeft) {
    // Step 3 is the next pull, so two are spent and 50 - 2 * 10 = 30 coins are left. The saved 35
    // and the 5 of the next pull make the final 40.
    scriptRestore(MINI_SLOT, 3, R"({"data": {"summ": 35}})"_value);
    scriptPulls({{{1, 1, 1}, 5}, {{3, 3, 3}, 0}, {{2, 2, 2}, 0}}, 40);
    start(CONFIG);
    waitForScene();
    // The resume itself sends one update. It is counted on the spy before the listener goes in, so
    // that coinsTold begins with the first pull's 20.
    EXPECT_EQ(spy().count(CollectMiniSlotMessages::UPDATE), 1);
    listenForCoins();
    EXPECT_EQ(sceneText("txtCoins"), "30");
    EXPECT_EQ(sceneText("txtTotalWin"), coins("35"));
    EXPECT_FALSE(isVisible("mcIntro"));
    EXPECT_THAT(playingSounds(), Contains("bonusbg"));
    for (int pull = 0; pull < 3; ++pull)
        pullAndSettle();
    EXPECT_EQ(sceneText("txtTotalWin"), coins("40"));
    EXPECT_THAT(coinsTold, ElementsAre(20, 10, 0));
    EXPECT_THAT(choicesSent(), ElementsAre("1@3", "1@4", "1@5"));
    press("mcOutro.btnCollect");
    waitForExit();
    expectSettled();
}

TEST_F(MiniSlotBonusTest, ASecondWinFirstSwitchesBackToTheTable) {
    enter({{{4, 4, 4}, 20}, {{2, 2, 2}, 10}, {}, {}, {}}, 30);
    press("mcIntro.btnStart");
    pullAndSettle();
    EXPECT_EQ(display().currentFrame(), 2);
    press("mcLever");
    runFor(1s);
    // Without this check the wait for frame 2 below could pass on the display of the old win.
    EXPECT_EQ(display().currentFrame(), 1) << "at the pull";
    EXPECT_FALSE(display().child("txtWin").visible());
    waitFor([this] { return display().currentFrame() == 2; }, "the new win", 10s);
    runFor(1s);
    EXPECT_EQ(sceneText("mcDisplay.txtWin"), coins("10"));
}

TEST_F(MiniSlotBonusTest, ASymbolOffTheStripStopsOnItsLastLabel) {
    // 9 is past the strip's five labels, 0 is before the first and the third reel gets no symbol
    // at all. All three rest on 5, and the game goes on to the next pull.
    enter({{{9, 0}, 0}, {}, {}, {}, {}}, 0);
    press("mcIntro.btnStart");
    pullAndSettle();
    EXPECT_EQ(restingSymbols(), (std::vector{5, 5, 5}));
    EXPECT_TRUE(leverArmed());
}

TEST_F(MiniSlotBonusTest, ANewGameSettlesItsReelsInOrderWhateverTheLastOneLeft) {
    enter({{{1, 2, 3}, 0}}, 0);
    press("mcIntro.btnStart");
    press("mcLever");
    // Leaves the first game with one reel at rest and another still turning, a state that the next
    // game must not take over.
    waitFor([this] { return !reel(0).isPlaying() && reel(1).isPlaying(); }, "the first reel to rest", 10s);
    unload();

    enter({{{3, 2, 1}, 0}, {}, {}, {}, {}}, 0);
    press("mcIntro.btnStart");
    press("mcLever");
    waitFor([this] { return !reel(0).isPlaying(); }, "the first reel to rest", 10s);
    EXPECT_TRUE(reel(1).isPlaying());
    EXPECT_TRUE(reel(2).isPlaying());
    EXPECT_FALSE(leverArmed());
    waitFor([this] { return leverArmed(); }, "the lever", 10s);
    // The reverse of the first game's 1, 2, 3, so stops carried over from that game would show
    // here.
    EXPECT_EQ(restingSymbols(), (std::vector{3, 2, 1}));
}

TEST_F(MiniSlotBonusTest, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] {
            // The first pull wins 10, so the later steps leave a game that has a win to show.
            enter({{{1, 2, 3}, 10}, {}, {}, {}, {}}, 10);
        },
        [&] { press("mcIntro.btnStart"); },
        [&] {
            press("mcLever");
            runFor(0.5s);
        },
        [&] { runFor(1.3s); },
        [&] { runFor(2s); },
    });
}

} // namespace
} // namespace solvenna::test
