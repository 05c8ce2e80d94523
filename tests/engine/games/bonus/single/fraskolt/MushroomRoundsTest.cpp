// Fraskolt's rounds of three picks, after each of which the player collects or plays on, up to four rounds.
#include "engine/games/bonus/OptionsTest.h"
#include "engine/games/bonus/single/fraskolt/FraskoltBonus2.h"
#include "platform/core/Strings.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr int MUSHROOMS = 74;
/// Its intro lacks the labels "state1" and "state2".
constexpr int BARE_MUSHROOMS = 77;

// A test enters, queues one reply for each request to come, opens the board with startPlaying and
// then picks. Each pick sends its item number with steps 1 to 3; the decision goes out at step 4,
// as 1 to collect or 2 to play on.
class MushroomRoundsTest : public OptionsTest {
protected:
    MushroomRoundsTest() {
        addSounds({"bonus_ambient", "bonus_pick", "ButtonClick", "bonusIntro", "bonusOutro", "addMushroom"});
    }

    // `item` is the value of this one pick and `sum` the round's total so far; the total is also
    // sent as the win.
    void scriptPick(double item, double sum) {
        answer(Value::object({{"win", sum}, {"data", Value::object({{"item", item}, {"sum", sum}})}}));
    }
    void scriptCollect(double won) { answer(Value::object({{"win", won}}), won); }
    /// A reply with no balance of its own.
    void scriptBare(const Value& members) {
        // Built by hand and sent through reply, because answer would add the account's balance,
        // whose absence is the point here.
        Value json = Value::object({{"cmd", "bonus"}});
        for (const auto& [name, value] : members.members())
            json.set(name, value);
        reply("bonus", json);
    }

    void enter() {
        start(CONFIG);
        scriptSpin({.bonusId = MUSHROOMS});
        enterBonus();
    }

    Clip& board() { return scene().child<Clip>("contain"); }
    Clip& table() { return board().child<Clip>("table"); }
    bool blocked() { return board().child("Btn_block").visible(); }
    // Visible is not enough: the button fades, so the decision counts as open when it has reached
    // full alpha.
    bool deciding() { return board().child("Btn_get").visible() && board().child("Btn_get").alpha() == 1; }
    std::string valueOf(int number) { return sceneText(concat("contain.item1_", number, "_mc.r_con.tf_txt")); }
    // A greyed item is known by the filter on its value clip; an item with no filter is still in
    // its normal colours.
    bool grey(int number) { return !board().child(concat("item1_", number, "_mc.r_con")).filters().empty(); }
    bool marker(int number) { return board().child(concat("metka", number)).visible(); }

    void startPlaying() {
        press("shirm.ButtonStart");
        waitFor([this] { return !blocked(); }, "the board", 10s);
    }

    void pickRound(std::initializer_list<int> numbers) {
        for (const int number : numbers) {
            press(concat("item1_", number, "_btn"));
            // After the first two picks the board unblocks, but after the third it stays blocked
            // and offers the decision, so either one shows that the reply has arrived.
            waitFor([this] { return !blocked() || deciding(); }, "the reply", 5s);
        }
        runFor(0.5s);
    }

    void playOn() {
        press("Btn_set");
        waitFor([this] { return !blocked(); }, "the next round", 5s);
    }

    void collectAndLeave(const std::string& counted) {
        waitFor([this] { return isVisible("Btn_next"); }, "the final table", 10s);
        // Gives the count-up time to finish; read earlier, the text could still show an amount on
        // the way to the total.
        runFor(2.5s);
        EXPECT_EQ(sceneText("contain.table.winText.cur_win"), counted);
        press("Btn_next");
        waitForExit();
        expectSettled();
    }
};

// From 1 upwards the fraction is cut off and not rounded, so 5.5 shows as "5"; below 1 two
// decimals are kept, so 0.5 shows as "0.50".
TEST(MushroomValuesTest, ShowWholeAmountsFromOne) {
    for (const auto& [value, text] : {std::pair{1234.5, "1,234"}, {5.5, "5"}, {0.5, "0.50"}, {1, "1"}, {12, "12"}})
        EXPECT_EQ(FraskoltBonus2::itemValueText(value), text) << value;
}

// The result is the picks less those of the current round, which number step - 1. Step 3 with 8
// picks has 2 in the current round and greys 6; step 4 with 3 picks greys none, as the first round
// still awaits its decision.
TEST(MushroomValuesTest, GreyTheRoundsThatAreOverOnAResumedBoard) {
    struct Case {
        int step, picks, greyed;
    };
    for (const Case& each : {Case{1, 3, 3}, Case{1, 0, 0}, Case{4, 6, 3}, Case{2, 4, 3}, Case{3, 8, 6}, Case{4, 3, 0}})
        EXPECT_EQ(FraskoltBonus2::greyedOnRestore(each.step, each.picks), each.greyed)
            << each.step << " " << each.picks;
}

TEST_F(MushroomRoundsTest, ARoundOfThreePicksThenCollect) {
    enter();
    EXPECT_TRUE(blocked());
    EXPECT_DOUBLE_EQ(board().alpha(), 0);
    screenshot("mushrooms-intro");
    // The sums deliberately differ from the totals of the items, so the checks can tell which of
    // the two a text shows.
    scriptPick(1234.5, 1000);
    scriptPick(5.5, 1005);
    scriptPick(0.5, 1006);
    scriptCollect(1006);
    startPlaying();
    runFor(0.5s);
    EXPECT_EQ(table().currentFrame(), 10) << "the prompt stops at its label";

    pickRound({1, 5, 9});
    EXPECT_EQ(valueOf(1), "1,234");
    EXPECT_EQ(valueOf(5), "5");
    EXPECT_EQ(valueOf(9), "0.50");
    EXPECT_EQ(sceneText("contain.win_txt"), coins("1,006"));
    EXPECT_TRUE(deciding());
    EXPECT_TRUE(blocked());
    EXPECT_EQ(table().currentFrame(), 21);
    // The decision shows the last item at first; the total appears on the final table after
    // collecting.
    EXPECT_EQ(sceneText("contain.table.winText.cur_win"), coins("0.50")) << "the third item's value, not the sum";
    screenshot("mushrooms-decision");

    press("Btn_get");
    EXPECT_THAT(choicesSent(), ElementsAre("1@1", "5@2", "9@3", "1@4"));
    collectAndLeave(coins("1,006"));
}

TEST_F(MushroomRoundsTest, AStartPressedTwiceOpensTheBoardOnce) {
    enter();
    scriptPick(0.5, 0);
    runFor(1s);
    press("shirm.ButtonStart");
    // The second press comes while the first is still opening the board, and it must add neither a
    // click sound nor a second opening.
    press("shirm.ButtonStart");
    waitFor([this] { return !blocked(); }, "the board", 10s);
    EXPECT_EQ(std::ranges::count(playedSounds, "ButtonClick"), 1);
    press("item1_1_btn");
    waitFor([this] { return !blocked(); }, "the reply", 5s);
    EXPECT_EQ(valueOf(1), "0.50");
}

TEST_F(MushroomRoundsTest, APickThatWinsNothingShowsTheSumAsMoney) {
    enter();
    scriptPick(0.5, 0);
    startPlaying();
    // Before the first reply the text is a bare "0"; the reply's sum of 0 then replaces it with
    // the money format.
    EXPECT_EQ(sceneText("contain.win_txt"), "0");
    press("item1_1_btn");
    waitFor([this] { return !blocked(); }, "the reply", 5s);
    EXPECT_EQ(sceneText("contain.win_txt"), coins("0"));
}

TEST_F(MushroomRoundsTest, RepliesWithoutTheAccountKeepTheLastOneThatCarriedIt) {
    enter();
    answer(R"({"win": 5, "data": {"item": 5, "sum": 5}})"_value, 8); // the last balance that the bonus hears
    // Has neither sum nor win, so the 5.00 of the first reply must stay. The next reply raises it
    // to 8.00, and the collect reply again brings no balance.
    scriptBare(R"({"data": {"item": 2}})"_value);
    scriptBare(R"({"data": {"item": 1, "sum": 8}})"_value);
    scriptBare(R"({"win": 8})"_value);
    startPlaying();
    press("item1_1_btn");
    waitFor([this] { return !blocked(); }, "the first reply", 5s);
    press("item1_2_btn");
    waitFor([this] { return !blocked(); }, "the second reply", 5s);
    EXPECT_EQ(sceneText("contain.win_txt"), coins("5.00")) << "a reply without a sum leaves the win shown";
    pickRound({3});
    press("Btn_get");
    collectAndLeave(coins("8.00"));
}

TEST_F(MushroomRoundsTest, FourRoundsAndTheLastCollectsByItself) {
    enter();
    for (int round = 0; round < 4; ++round) {
        scriptPick(1, 1);
        scriptPick(2, 3);
        scriptPick(3, 6);
        // An empty reply serves the request to play on. The fourth round makes no such request, so
        // an extra reply there would be taken by the collect.
        if (round < 3)
            answer(Value::object({}));
    }
    scriptCollect(24);
    startPlaying();
    // Markers left after playing on from rounds one, two and three: one goes out each time, from
    // the third down to the first.
    const std::vector<std::array<bool, 3>> markers{{true, true, false}, {true, false, false}, {false, false, false}};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Each round uses the next three items: round 0 picks 1 to 3 and round 2 picks 7 to 9.
        pickRound({3 * round + 1, 3 * round + 2, 3 * round + 3});
        playOn();
        EXPECT_FALSE(canTap("Btn_get")) << "a faded-out button takes no press";
        EXPECT_EQ(sceneText("contain.win_txt"), "0");
        EXPECT_TRUE(grey(3 * round + 1));
        EXPECT_EQ((std::array{marker(1), marker(2), marker(3)}), markers[round]);
    }
    // Pressed one by one without pickRound, since the last round ends with no decision for its
    // wait to see.
    press("item1_10_btn");
    press("item1_11_btn");
    runFor(0.5s);
    press("item1_12_btn");
    runFor(0.5s);
    EXPECT_FALSE(board().child("Btn_get").visible());
    const auto sent = choicesSent();
    // The steps begin at 1 again in each round, and the final "1@4" goes out with no button
    // pressed.
    EXPECT_EQ(std::vector(sent.end() - 4, sent.end()), (std::vector<std::string>{"10@1", "11@2", "12@3", "1@4"}));
    EXPECT_EQ(std::ranges::count(sent, "2@4"), 3);
    collectAndLeave(coins("24.00"));
}

// All three cases have exactly one round behind them, hence the same markers and three grey items.
// They differ in the step: a decision after six picks, a round not yet begun, and a round with one
// pick made.
TEST_F(MushroomRoundsTest, ResumesAtTheDecisionOrInARound) {
    struct Case {
        int step;
        std::vector<int> selected;
        std::vector<bool> greyed;
        std::array<bool, 3> markers;
        bool deciding;
    };
    for (const Case& each :
         {Case{4, {2, 4, 6, 8, 10, 12}, {true, true, true, false, false, false}, {true, true, false}, true},
          Case{1, {1, 2, 3}, {true, true, true}, {true, true, false}, false},
          Case{2, {1, 2, 3, 7}, {true, true, true, false}, {true, true, false}, false}}) {
        SCOPED_TRACE(each.step);
        Value restore = R"({"win": 12, "balance": 500, "data": {"sum": "12.5", "selected": [], "items": []}})"_value;
        // Greying follows the order of the picks, not the item numbers: with 2, 4, 6, 8, 10, 12 it
        // is 2, 4 and 6 that go grey.
        for (const int number : each.selected)
            restore["data"]["selected"].push(number);
        // The values cover all twelve items and are looked up by item number, so item 2 shows 3.
        for (int number = 1; number <= 12; ++number)
            restore["data"]["items"].push(number * 1.5);
        resumeBonus(CONFIG, MUSHROOMS, each.step, restore);
        runFor(0.5s);
        for (std::size_t index = 0; index < each.selected.size(); ++index) {
            EXPECT_EQ(grey(each.selected[index]), each.greyed[index]) << each.selected[index];
            EXPECT_FALSE(isVisible(concat("item1_", each.selected[index], "_btn")));
        }
        EXPECT_EQ(valueOf(each.selected[0]), FraskoltBonus2::itemValueText(each.selected[0] * 1.5));
        EXPECT_EQ((std::array{marker(1), marker(2), marker(3)}), each.markers);
        EXPECT_EQ(deciding(), each.deciding);
        if (each.deciding) {
            EXPECT_EQ(sceneText("contain.table.winText.cur_win"), coins("12.5")) << "the sum as sent";
        }
        // The restored sum is the string "12.5": the win text formats it to two decimals, while
        // the decision shows it as it came.
        EXPECT_EQ(sceneText("contain.win_txt"), coins("12.50"));
        unload();
        forgetScript();
    }
}

TEST_F(MushroomRoundsTest, AResumedFourthRoundThatIsOverCollects) {
    Value restore = R"({"win": 30, "balance": 500, "data": {"sum": 30, "selected": [], "items": []}})"_value;
    for (int number = 1; number <= 12; ++number) {
        restore["data"]["selected"].push(number);
        restore["data"]["items"].push(2.5);
    }
    // The restore is scripted separately from the start so that the collect reply can be queued
    // between them; the resumed board asks for it by itself.
    scriptRestore(MUSHROOMS, 4, restore);
    scriptCollect(30);
    start(CONFIG);
    waitForScene();
    runFor(0.5s);
    EXPECT_THAT(choicesSent(), ElementsAre("1@4"));
    EXPECT_FALSE(board().child("Btn_set").visible());
    collectAndLeave(coins("30")); // without a count-up the decision's text stands
}

// Both waits for a missing label must end by themselves and leave a log line, or the board would
// stay blocked.
TEST_F(MushroomRoundsTest, AnIntroWithoutItsLabelsStillOpensTheBoard) {
    start(CONFIG);
    scriptSpin({.bonusId = BARE_MUSHROOMS});
    enterBonus();
    runFor(0.2s); // the wait for "state1" ends a frame later
    press("shirm.ButtonStart");
    waitFor([this] { return !blocked(); }, "the board", 10s);
    EXPECT_EQ(scene().find("shirm"), nullptr);
    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("state1")));
    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("state2")));
}

TEST_F(MushroomRoundsTest, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] {
            // All replies are queued in the first step, since the later ones pick and collect
            // without scripting more.
            enter();
            scriptPick(1, 1);
            scriptPick(2, 3);
            scriptPick(3, 6);
            scriptCollect(6);
        },
        [&] { startPlaying(); },
        [&] { pickRound({1}); },
        [&] {
            pickRound({2, 3});
        },
        [&] { press("Btn_get"); },
        [&] { runFor(2s); },
    });
}

} // namespace
} // namespace solvenna::test
