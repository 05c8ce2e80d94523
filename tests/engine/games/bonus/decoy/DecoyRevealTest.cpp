// The games of one pick whose other items then show what they might have held.
#include "engine/games/bonus/decoy/DecoyReveal.h"
#include "engine/games/bonus/OptionsTest.h"
#include "engine/games/bonus/decoy/OlvistreBonus2.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "platform/core/Strings.h"

#include <set>

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAreArray;

// One row for the tests that all three games share: how the art names things, what a pick sends
// and how long each stage lasts. The rows below fill it by position, so a new field must go into
// each of them at the same place.
struct Game {
    const char* name;
    int bonusId;
    /// The name of an item, by its index from 0.
    std::string prefix;
    // Added to the index to make a name: index 1 is "mcSkull1" where this is 0, and "sock_2" where
    // it is 1.
    int firstInName;
    // Counts the picked item too, so a board shows items - 1 decoys.
    int items;
    /// Inside an item.
    std::string picked;
    // Differs from `picked` only for Olvistre, whose items have one text for a win and another for
    // a loss.
    std::string decoy;
    /// What a pick of the second item sends.
    std::string secondItemSent;
    /// The count won, its caption, and the captions of the others.
    int won;
    std::string wonCaption;
    std::vector<std::string> decoys;
    /// From the reply to the decoys, and from them to the free spins.
    Seconds reveal;
    Seconds exit;
    /// The variant of the free spins, or "" for the spin's.
    std::string bonusIdSet;
};

const Game FESCORN{
    "Fescorn",
    63,
    "mcSkull",
    0,
    7,
    "mcText.txtCaption",
    "mcText.txtCaption",
    "2@0",
    12,
    "12 spins\nx2 multiplier",
    {"6 spins\nx3 multiplier", "7 spins\nx3 multiplier", "13 spins\nx2 multiplier", "16 spins", "21 spins", "66 spins"},
    2.5s,
    3.5s,
    ""};
const Game NAUVREL{"Nauvrel",
                   64,
                   "mcHelmet",
                   0,
                   5,
                   "mcText.txtValue",
                   "mcText.txtValue",
                   "1@1",
                   10,
                   "10 FREE SPINS",
                   {"5 FREE SPINS", "7 FREE SPINS", "12 FREE SPINS", "15 FREE SPINS"},
                   2s,
                   3s,
                   "4"};
const Game OLVISTRE{"Olvistre",
                    65,
                    "sock_",
                    1,
                    6,
                    "textContainerWin.countText",
                    "textContainerLose.countText",
                    "1@0",
                    17,
                    "17",
                    {"7", "10", "12", "21", "25"},
                    1.5s,
                    3s,
                    ""};

void PrintTo(const Game& game, std::ostream* stream) {
    *stream << game.name;
}

class DecoyTest : public OptionsTest {
protected:
    DecoyTest() { addSounds({"introSound", "bgSound", "outroSound", "winSound", "winSock"}); }

    std::string item(const Game& game, int index) const { return concat(game.prefix, game.firstInName + index); }
    std::string caption(const Game& game, int index, const std::string& path) {
        return sceneText(concat(item(game, index), ".", path));
    }

    void answerCount(const Value& count) { answer(Value::object({{"data", Value::object({{"freespin", count}})}})); }

    // A bonusId other than 0 replaces the game's own, so that a game's item names and times can be
    // used on another bonus, as NAUVREL's are on 66.
    void enter(const Game& game, const Value& count, int bonusId = 0) {
        start(CONFIG);
        scriptSpin({.bonusId = bonusId != 0 ? bonusId : game.bonusId});
        // The reply is scripted before the bonus is entered, so it is ready when a pick asks for
        // it.
        answerCount(count);
        enterBonus();
        openBoard(game);
    }

    void openBoard(const Game& game) {
        // Only Olvistre has an intro to press away; its socks cannot be tapped before that.
        if (game.bonusId == OLVISTRE.bonusId)
            press("BtnNext");
        runFor(0.5s);
    }

    /// Picks the second item, and keeps what the board shows once the decoys are in; answers the count handed over.
    int pickAndWait(const Game& game) {
        press(item(game, 1));
        // The margin of 0.3 s puts the reading just after the decoys are due and well before the
        // hand-over: for Fescorn 2.8 s after the pick, with the exit 3.5 s after the decoys.
        runFor(game.reveal + 0.3s);
        pickedCaption = caption(game, 1, game.picked);
        decoys = decoysShown(game);
        waitFor(CExtraFreeRotationMessages::INITIATED, game.exit + 1s);
        return CExtraFreeRotationMessages::state().FreeSpinNumber;
    }

    std::vector<std::string> decoysShown(const Game& game) {
        std::vector<std::string> shown;
        // Index 1 is the item that pickAndWait() presses, so it holds the prize and no decoy.
        for (int index = 0; index < game.items; ++index)
            if (index != 1)
                shown.push_back(caption(game, index, game.decoy));
        return shown;
    }

    std::string pickedCaption;
    std::vector<std::string> decoys;
};

class DecoyGameTest : public DecoyTest, public testing::WithParamInterface<Game> {
protected:
    const Game& game = GetParam();
};

TEST_P(DecoyGameTest, ShowsTheWonCountThenEveryOtherPrizeOnceAndHandsOver) {
    enter(game, game.won);
    press(item(game, 1));
    runFor(0.2s);
    // The others must be locked as soon as the pick is made, long before the decoys show.
    EXPECT_FALSE(canTap(item(game, 2)));
    EXPECT_EQ(caption(game, 1, game.picked), game.wonCaption);

    runFor(game.reveal + 0.3s);
    // Which item gets which decoy is left to chance, so only the set is compared. The won count is
    // in the list of each game here, which leaves exactly the other captions.
    EXPECT_THAT(decoysShown(game), UnorderedElementsAreArray(game.decoys));
    EXPECT_THAT(choicesSent(), ElementsAre(game.secondItemSent)) << "a second pick sends nothing";
    screenshot(concat("decoys-", game.name));
    waitFor(CExtraFreeRotationMessages::INITIATED, game.exit + 1s);
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, game.won);
    if (!game.bonusIdSet.empty()) {
        EXPECT_EQ(slotServer().GetBonusId(), game.bonusIdSet);
    }
}

TEST_P(DecoyGameTest, ACountOutsideItsListLeavesOneOfTheListOut) {
    // None of the three lists holds 8. Nothing is then struck out as the won count, and one entry
    // more than the board needs is left: Nauvrel has five values for four decoys.
    enter(game, 8);
    pickAndWait(game);
    // A set drops duplicates, so its size reaches items - 1 only if all decoys differ.
    EXPECT_EQ(std::set(decoys.begin(), decoys.end()).size(), game.items - 1);
    EXPECT_THAT(decoys, Not(Contains(pickedCaption)));
}

TEST_P(DecoyGameTest, AResumedGameStartsAfresh) {
    // The restored data name a pick, yet the game must ignore it: the board opens again, and the
    // first choice sent is the one made here.
    resumeBonus(CONFIG, game.bonusId, 3, R"({"data": {"picked": 2}})"_value);
    answerCount(game.won);
    openBoard(game);
    EXPECT_EQ(pickAndWait(game), game.won);
    EXPECT_EQ(choicesSent().front(), game.secondItemSent);
}

TEST_P(DecoyGameTest, CanBeLeftAtAnyStep) {
    // The steps follow on from one another. After the pick they add up to reveal + exit, for
    // Nauvrel 0.5 + 2 + 2.5 = 5 s, so the last leave falls about when the hand-over is due.
    leaveAfterEachOf({
        [&] { enter(game, game.won); },
        [&] {
            press(item(game, 1));
            runFor(0.5s);
        },
        [&] { runFor(game.reveal); },
        [&] { runFor(game.exit - 0.5s); },
    });
}

// The game's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, DecoyGameTest, testing::Values(FESCORN, NAUVREL, OLVISTRE),
                         [](const auto& test) { return test.param.name; });

TEST_F(DecoyTest, DrawsNeitherTheWonCountNorOneValueTwice) {
    start(CONFIG);
    constexpr int PRIZES[] = {5, 7, 10, 12, 15};
    // The draw is random, so one round could pass by luck; twenty make a repeated or won value
    // likely to show.
    for (int round = 0; round < 20; ++round) {
        // Five prizes without the won 10 leave exactly the four asked for, so the result is fixed
        // but for its order. With 8, which is no prize, any four of the five may come.
        EXPECT_THAT(DecoyReveal::drawDecoys(PRIZES, 10, 4), UnorderedElementsAreArray({5, 7, 12, 15}));
        const std::vector<int> apart = DecoyReveal::drawDecoys(PRIZES, 8, 4);
        EXPECT_EQ(std::set(apart.begin(), apart.end()).size(), 4);
        EXPECT_THAT(apart, Not(Contains(8)));
    }
}

TEST_F(DecoyTest, FescornNamesACountOfNoCaptionBySpins) {
    // 9 is not among Fescorn's captions, so there is no multiplier to name and the text falls back
    // to the bare number of spins.
    enter(FESCORN, 9);
    EXPECT_EQ(pickAndWait(FESCORN), 9);
    EXPECT_EQ(pickedCaption, "9 spins");
}

TEST_F(DecoyTest, NauvrelWritesItsCaptionsOnlyAtTheLabelForThemAndPlaysOnWithoutIt) {
    // Bonus 66 uses the same helmets with other art, whose label does not match. The texts stay
    // empty, but the 12 spins must still be handed over.
    enter(NAUVREL, 12, 66);
    EXPECT_EQ(pickAndWait(NAUVREL), 12);
    EXPECT_EQ(pickedCaption, "") << "the art's \"text\" is not \"txt\"";
    EXPECT_THAT(decoys, Each(""));
}

TEST_F(DecoyTest, NauvrelKeepsTheLightOfAGreyedHelmetHiddenToItsLastFrame) {
    enter(NAUVREL, 12);
    press(item(NAUVREL, 1));
    runFor(NAUVREL.reveal + 0.5s);
    // This art's light comes only with the last frame, after the caption.
    EXPECT_FALSE(scene().child("mcHelmet0.mcLight").visible());
    EXPECT_TRUE(scene().child("mcHelmet1.mcLight").visible()) << "the won one keeps it";
}

TEST_F(DecoyTest, OlvistreSocksWaitForTheIntroAndAMissingCountIsLogged) {
    start(CONFIG);
    scriptSpin({.bonusId = OLVISTRE.bonusId});
    // The reply carries no "freespin", which the game must treat as 0 and log, not wait for.
    answer(R"({"data": {}})"_value);
    enterBonus();
    runFor(1s);
    EXPECT_FALSE(canTap("sock_2"));

    openBoard(OLVISTRE);
    pickAndWait(OLVISTRE); // with 0 the free spins keep their own count
    EXPECT_EQ(pickedCaption, "0");
    EXPECT_THAT(logLines(), Contains(OlvistreBonus2::COUNT_ERROR));
    EXPECT_THAT(decoys, Not(Contains("0")));
    // Olvistre's list has six counts and 0 is none of them, so five different ones are still found
    // for the five other socks.
    EXPECT_EQ(std::set(decoys.begin(), decoys.end()).size(), 5);
}

} // namespace
} // namespace solvenna::test
