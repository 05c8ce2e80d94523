/*
 * Plays the pick-on-the-reels bonuses through a scene and checks the captions, the HUD's win, the
 * choices sent and the way out. A test enters with begin() or resume(), queues a server reply
 * built by answerOf() and then calls pick(), so the reply is waiting before the press that uses
 * it. cells_ ties item numbers to reel cells and has to match the bonus symbols put in the window.
 * The times given to runFor() matter, since texts and amounts are read while the bonus is still
 * running.
 */
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr int KLENMAR = 81;
constexpr int TUVESSLE = 82;
// Its cells lack the label "text"; the reveal and the exit have to work all the same.
constexpr int CAPTIONLESS = 83;

// Cells are counted down each reel in turn, three to a reel, so cell = reel * 3 + row: cell 13 is
// reel 4, row 1. Items are numbered from 1 in that same order.
class OnReelPickTest : public BonusTest {
protected:
    static constexpr const char* CONFIG = "test/onreel/config";

    /// Long enough for the HUD to finish its count before an outro ends.
    explicit OnReelPickTest(bool withOutro = true) {
        addSounds(withOutro ? std::vector<std::string>{"bonusbg", "intro", "outro", "win"}
                            : std::vector<std::string>{"bonusbg", "intro", "win"},
                  3s);
    }

    /// A restore in a window with the three bonus symbols of `begin`, and `past` after it.
    void resume(int bonusId, const Value& restore, const std::vector<int>& past = {}) {
        Value wheels = Value::array();
        for (const int symbol : windowOf({.cells = {{2, SCATTER}, {6, SCATTER}, {13, SCATTER}}}))
            wheels.push(symbol);
        // The window is one flat list, so these land behind the five reels of three and must not
        // be taken for part of them.
        for (const int symbol : past)
            wheels.push(symbol);
        // This version is not what a resumed pick sends: with `next` 4 in the restore the choice
        // is "1@4", not "1@9".
        Value bonus = Value::object({{"hash", bonusId}, {"guid", "restored"}, {"version", 9}, {"lines", 20}});
        bonus.set("restore", restore);
        // The reply has to be changed before start(), because no spin follows: the bonus comes up
        // from the loading alone.
        patchReply("bets", Value::object({{"bonus", bonus}, {"wheels", wheels}}));
        start(CONFIG);
        waitForScene();
    }

    /// Bonus symbols on reel 0 row 2, reel 2 row 0 and reel 4 row 1, and any more that are asked for.
    void begin(int bonusId, std::map<int, int> more = {}) {
        std::map<int, int> cells{{2, SCATTER}, {6, SCATTER}, {13, SCATTER}};
        // merge() leaves a key that is already there alone, so `more` can add symbols but not
        // replace one of the three.
        cells.merge(more);
        start(CONFIG);
        scriptSpin({.cells = cells, .bonusId = bonusId});
        enterBonus();
        runFor(1s);
    }

    // Items map a number to its value and its selected flag: {{1, {20, 1}}, {2, {5, 0}}} makes id1
    // a picked 20 and id2 an unpicked 5. `sum` is written twice, as the result's sum and as the
    // top-level win; a test that needs them to differ edits the value afterwards.
    static Value answerOf(const std::map<int, std::pair<double, int>>& items, int next, int finish, double sum) {
        Value result = Value::object({{"finish", finish}, {"sum", sum}});
        for (const auto& [number, item] : items)
            result.set(concat("id", number), Value::object({{"value", item.first}, {"selected", item.second}}));
        return Value::object(
            {{"win", sum}, {"data", Value::object({{"level", Value::object({{"next", next}, {"result", result}})}})}});
    }

    void pick(int number) {
        // Item numbers start at 1 and the list at 0. at() throws for a number without a cell.
        const auto [reel, row] = cells_.at(number - 1);
        press(concat("mcReel", reel, ".mcCell", row));
    }

    Clip& item(const std::string& path) { return scene().child<Clip>(path); }
    double hudWin() { return fieldAmount("Hud", "TxtWin"); }

    // Pairs of reel and row in item order, for the three symbols of begin() and resume(). A test
    // that adds symbols must set the list anew, since an added cell can shift the numbers after
    // it.
    std::vector<std::pair<int, int>> cells_{{0, 2}, {2, 0}, {4, 1}};
};

TEST_F(OnReelPickTest, KlenmarPutsItemsOnTheBonusSymbolsAndAddsEachPickToTheWin) {
    // Cells 9 to 11 are reel 3, rows 0 to 2. With 2, 6 and 13 that makes six symbols; the first
    // five in cell order become items and cell 13 is left over.
    begin(KLENMAR, {{9, SCATTER}, {10, SCATTER}, {11, SCATTER}});
    EXPECT_TRUE(scene().has("mcReel0.mcCell2"));
    EXPECT_FALSE(scene().has("mcReel0.mcCell0"));
    EXPECT_FALSE(scene().has("mcReel4.mcCell1")) << "the sixth bonus symbol is no item";
    EXPECT_EQ(spy().count(SlotReelsMessages::HIDE_ALONE_SYMBOL), 5);
    cells_ = {{0, 2}, {2, 0}, {3, 0}, {3, 1}, {3, 2}};

    const double before = hudWin();
    answer(answerOf({{1, {20, 1}}}, 1, 0, 20));
    pick(1);
    // Pressed while the first pick is still playing, this must send nothing: the choices checked
    // at the end hold a single "2@1".
    pick(2);
    runFor(1.2s);
    EXPECT_EQ(sceneText("mcReel0.mcCell2.mcText.txtValue"), "20.00");
    EXPECT_NEAR(hudWin(), before + 20, 0.01);
    answer(answerOf({{1, {20, 1}}, {2, {50, 1}}}, 2, 0, 70));
    pick(2);
    runFor(1s);
    // 20 + 50 + 30 make the 100 won. Items 4 and 5 were not picked, so their values are revealed
    // but must stay out of the sum.
    answer(answerOf({{1, {20, 1}}, {2, {50, 1}}, {3, {30, 1}}, {4, {5, 0}}, {5, {7, 0}}}, 3, 1, 100), 100);
    pick(3);
    runFor(1.5s);
    EXPECT_NEAR(hudWin(), before + 100, 0.01);
    EXPECT_EQ(item("mcReel3.mcCell1").colorAdjust().saturation, 0);
    EXPECT_EQ(sceneText("mcReel3.mcCell2.mcText.txtValue"), "7.00");
    waitForExit();
    // The number after @ is the `next` of the reply before it: 0 at the start, then 1, then 2.
    EXPECT_THAT(choicesSent(), ElementsAre("1@0", "2@1", "3@2"));
    EXPECT_GE(spy().count(SlotReelsMessages::SHOW_SYMBOLS), 1);
    expectSettled();
}

TEST_F(OnReelPickTest, KlenmarEndsWhenNothingIsLeftToReveal) {
    begin(KLENMAR);
    // The finish marks all three items as selected after a single press, so no unpicked one
    // remains to be revealed; 20 + 5 + 7 = 32.
    answer(answerOf({{1, {20, 1}}, {2, {5, 1}}, {3, {7, 1}}}, 1, 1, 32), 32);
    pick(1);
    waitForExit(5s);
    expectSettled();
}

TEST_F(OnReelPickTest, KlenmarCellsWithoutTheirCaptionRunStillRevealAndEndOnce) {
    begin(CAPTIONLESS);
    answer(answerOf({{1, {20, 1}}, {2, {5, 0}}, {3, {7, 0}}}, 1, 1, 20), 20);
    pick(1);
    runFor(0.5s);
    EXPECT_EQ(sceneText("mcReel2.mcCell0.mcText.txtValue"), "5.00");
    waitForExit(5s);
    // One line for each of the three items; more would point to a cell that was run twice.
    EXPECT_EQ(std::ranges::count_if(logLines(),
                                    [](const std::string& line) {
                                        return line.starts_with("not waiting for the missing label \"text\"");
                                    }),
              3);
    EXPECT_THAT(choicesSent(), ElementsAre("1@0"));
    expectSettled();
}

class OnReelWithoutOutro : public OnReelPickTest {
protected:
    /// The game's own list has an "outro" too, which would play in the place of the bonus's.
    OnReelWithoutOutro() : OnReelPickTest(false) {
        editGame([this](const Xml& game) {
            // The attribute's text and the file name are joined as they stand, so the attribute
            // has to end with its separator.
            const std::string listPath = game["game_params"].attribute("sounds").text() + "sounds.json";
            Value list = Value::parse(fileContent(listPath).value_or("{}"));
            list.remove("outro");
            addFile(listPath, list.toJson());
        });
    }
};

TEST_F(OnReelWithoutOutro, KlenmarLeavesAtOnceWhenItsOutroCannotPlay) {
    begin(KLENMAR);
    answer(answerOf({{1, {20, 1}}, {2, {5, 0}}, {3, {7, 0}}}, 1, 1, 20), 20);
    pick(1);
    waitForExit(5s);
    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("the sound \"outro\"")));
    expectSettled();
}

TEST_F(OnReelPickTest, KlenmarResumesWithItsPicksShownAndCounted) {
    resume(KLENMAR, Value::object({{"data", answerOf({{2, {50, 1}}}, 4, 0, 50)["data"]}}));
    runFor(1s);
    EXPECT_EQ(sceneText("mcReel2.mcCell0.mcText.txtValue"), "50.00");
    EXPECT_FALSE(canTap("mcReel2.mcCell0"));
    // The reply lists the restored pick again beside the new one, and its total covers both: 5 +
    // 50 = 55.
    answer(answerOf({{1, {5, 1}}, {2, {50, 1}}, {3, {1, 0}}}, 5, 1, 55), 55);
    pick(1);
    waitForExit();
    EXPECT_THAT(choicesSent(), ElementsAre("1@4"));
}

TEST_F(OnReelPickTest, KlenmarReadsFiveReelsOfThreeOutOfALongerWindow) {
    // If the two symbols past the window were read, five would be hidden instead of three.
    resume(KLENMAR, Value::object({{"data", answerOf({}, 0, 0, 0)["data"]}}), {2, SCATTER, SCATTER});
    runFor(1s);
    EXPECT_EQ(spy().count(SlotReelsMessages::HIDE_ALONE_SYMBOL), 3);
    answer(answerOf({{1, {5, 1}}, {2, {1, 0}}, {3, {1, 0}}}, 1, 1, 5), 5);
    pick(1);
    waitForExit();
    EXPECT_THAT(choicesSent(), ElementsAre("1@0"));
}

TEST_F(OnReelPickTest, TuvessleSendsVersionZeroAndShowsTheWinOnceAtTheEnd) {
    begin(TUVESSLE);
    const double before = hudWin();
    answer(answerOf({{1, {20, 1}}}, 1, 0, 20));
    pick(1);
    runFor(1s);
    EXPECT_EQ(sceneText("mcReel0.mcCell2.mcAnimation.mcText.txtValue"), "20.00");
    EXPECT_NEAR(hudWin(), before, 0.01);
    EXPECT_FALSE(canTap("mcReel0.mcCell2")) << "a captioned item is disarmed";
    answer(answerOf({{1, {20, 1}}, {2, {30, 1}}, {3, {9, 0}}}, 2, 1, 50), 50);
    pick(2);
    runFor(1.05s);
    EXPECT_NEAR(hudWin(), before + 50, 0.01);
    EXPECT_EQ(item("mcReel4.mcCell1.mcAnimation").colorAdjust().saturation, 0);
    waitForExit();
    // The first reply has `next` 1, yet the second choice still carries 0, where Klenmar's would
    // carry 1.
    EXPECT_THAT(choicesSent(), ElementsAre("1@0", "2@0"));
    expectSettled();
}

TEST_F(OnReelPickTest, TuvessleAddsNothingToTheHudForAFinishWithoutItsWin) {
    begin(TUVESSLE);
    const double before = hudWin();
    Value finish = answerOf({{1, {20, 1}}, {2, {30, 1}}}, 1, 1, 50);
    // The result still holds its sum of 50, so this shows that the HUD goes by the top-level win
    // and not by that sum.
    finish.remove("win");
    answer(finish);
    pick(1);
    runFor(1.05s);
    EXPECT_NEAR(hudWin(), before, 0.01);
    EXPECT_THAT(textsContaining("NaN"), testing::IsEmpty());
    waitForExit();
    expectSettled();
}

TEST_F(OnReelPickTest, TuvessleLeavesASecondAfterAFinishThatCaptionsNothingNew) {
    begin(TUVESSLE);
    answer(answerOf({{1, {20, 1}}}, 1, 0, 20));
    pick(1);
    runFor(1s);
    // Item 1 already has its caption and no other item is listed, so the exit cannot depend on a
    // new caption coming to its end.
    answer(answerOf({{1, {20, 1}}}, 1, 1, 20), 20);
    pick(2);
    waitForExit(5s);
    expectSettled();
}

TEST_F(OnReelPickTest, EitherCanBeLeftAtAnyStep) {
    for (const int game : {KLENMAR, TUVESSLE}) {
        // The steps capture `game` by reference, so they have to run within this turn of the loop.
        leaveAfterEachOf({
            [&] { begin(game); },
            [&] {
                answer(answerOf({{1, {20, 1}}, {2, {1, 0}}, {3, {1, 0}}}, 1, 1, 20), 20);
                pick(1);
            },
            [&] { runFor(0.3s); },
            [&] { runFor(1s); },
        });
    }
}

} // namespace
} // namespace solvenna::test
