#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/nudge/HaverlinNugdeFeature.h"
#include "engine/games/features/nudge/NudgeGroups.h"
#include "engine/games/features/single/haverlin/HaverlinTransformSymbols.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Nudge = HaverlinNugdeFeature;

/// Four rows; the group is 13 over 12; every reel's strip is 8 9 10 3 13 12 11 8 3 9 10 11.
constexpr const char* HAVERLIN = "test/haverlin/config";
const std::vector GROUP{13, 12};
const std::vector<int> STRIP{8, 9, 10, 3, 13, 12, 11, 8, 3, 9, 10, 11};

class HaverlinNudgeTest : public BonusTest {
protected:
    /// The spin's symbols, reel by reel from the top.
    static Value wheels(const std::vector<std::vector<int>>& reels) {
        Value list = Value::array({});
        for (const std::vector<int>& column : reels)
            for (const int symbol : column)
                list.push(symbol);
        return Value::object({{"wheels", list}});
    }

    void watch() {
        spy().onMessage = [this](const Envelope& msg) {
            if (const auto* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL))
                events.push_back(concat(change->index, "=", change->symbol));
            if (const auto* hidden = msg.as(SlotReelsMessages::HIDE_ALONE_SYMBOL); hidden && hidden->k == 1)
                strips.push_back(stripShown());
            if (const auto* state = msg.as(SlotHudMessages::TRANSIT_TO))
                events.push_back(std::string(*state));
            if (msg.isAnyOf(SlotReelsMessages::SHOW_SYMBOLS, HaverlinTransformSymbols::START_TRANSFORMATION))
                events.push_back(concat(msg.name(), "@", std::lround(runtime().loop().now().count() * 10)));
            return 0;
        };
    }

    static std::vector<int> stripShown() {
        std::vector<int> shown;
        for (int cell = 0; cell < Nudge::NUDGE_SLOT_HEIGHT; ++cell)
            shown.push_back(asset(Nudge::FEATURE_CLASS_NAME).child<Clip>(concat("mcSymbol", cell)).currentFrame());
        return shown;
    }
    std::vector<int> wheelOn(int reel) { return CSlots::windowOf(slotServer().GetWheel(), reel); }

    std::vector<std::string> events;
    std::vector<std::vector<int>> strips;
};

TEST_F(HaverlinNudgeTest, NudgesEachReelThatShowsOneEndThenTransformsAndRunsTheFreeSpins) {
    start(HAVERLIN);
    watch();
    // Reel 0 shows no group, reel 3 shows both ends and reel 4 has no bonus symbol: only reels 1 and 2 move.
    const std::vector<std::vector<int>> landed{
        {8, 3, 4, 10}, {9, 10, 3, 13}, {12, 3, 8, 9}, {13, 12, 3, 8}, {12, 5, 9, 10}};
    scriptSpin({.win = 10, .bonusId = FREE_SPINS, .bonusRows = {2, 3, 2, 3, 0}, .granted = 2, .extra = wheels(landed)});
    scriptStep({.win = 5, .extra = wheels(landed)});
    scriptStep({.extra = wheels(landed)});
    spin();
    waitFor(HaverlinTransformSymbols::START_TRANSFORMATION, 10s);
    runFor(1s);
    EXPECT_EQ(wheelOn(1), (std::vector{10, 3, 13, 12}));
    EXPECT_EQ(wheelOn(2), (std::vector{13, 12, 3, 8}));
    EXPECT_EQ(wheelOn(3), landed[3]);
    EXPECT_EQ(wheelOn(4), landed[4]);
    // Reel 1 lies on its strip, with its true neighbours; reel 2 does not, and is framed by fillers.
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_THAT(strips[0], ElementsAre(11, 8, 9, 10, 3, 13, 12, 11));
    EXPECT_THAT(std::vector(strips[1].begin() + 1, strips[1].begin() + 6), ElementsAre(13, 12, 3, 8, 9));
    ASSERT_GE(events.size(), 13u);
    EXPECT_THAT(std::vector(events.begin(), events.begin() + 13),
                ElementsAre("state disabled", "4=10", "5=3", "6=13", "7=12", events[5], "8=13", "9=12", "10=3", "11=8",
                            events[10], events[11], events[12]));
    // A second apart, each nudge ends before the next, and the transform follows the last.
    const auto at = [&](std::size_t k) { return std::stol(events[k].substr(events[k].find('@') + 1)); };
    EXPECT_EQ(at(10) - at(5), 10);
    EXPECT_TRUE(events[11].starts_with("START_TRANSFORMATION@"));
    EXPECT_EQ(at(11), at(10));
    // The transform turns what the nudge left: 4 on reel 0 and 5 on reel 4.
    EXPECT_EQ(shownSymbols()[2], 16);
    EXPECT_EQ(shownSymbols()[17], 17);
    EXPECT_EQ(std::ranges::count(playedSounds, "addFlash"), 2);
    EXPECT_EQ(asset(Nudge::FEATURE_CLASS_NAME).parent(), nullptr);
    EXPECT_EQ(asset(Nudge::ANIMATION_SLOT_NUGDE).parent(), nullptr);
    press("btnStart");
    finishFreeSpins();
    expectSettled();
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2));
}

TEST_F(HaverlinNudgeTest, TheGameGivenBackDuringTheNudgesOrTheTransformOfARetriggerWaitsForThem) {
    // Without the lamps of added spins, whose display would pause the run during the transform.
    setParam("freeSpinsInFreeSpins", false);
    removeAsset("CFreeRotationCollectFuture");
    start(HAVERLIN);
    watch();
    const std::vector<std::vector<int>> landed{
        {8, 3, 4, 10}, {9, 10, 3, 13}, {12, 3, 8, 9}, {13, 12, 3, 8}, {12, 5, 9, 10}};
    const std::vector<std::vector<int>> quiet{
        {8, 9, 10, 11}, {8, 9, 10, 11}, {8, 9, 10, 11}, {8, 9, 10, 11}, {8, 9, 10, 11}};
    scriptSpin({.win = 10, .bonusId = FREE_SPINS, .bonusRows = {2, 3, 2, 3, 0}, .granted = 2, .extra = wheels(landed)});
    // Both free spins win the run again, and nudge two reels each before their transform.
    scriptStep({.win = 5, .bonusId = FREE_SPINS, .bonusRows = {2, 3, 2, 3, 0}, .granted = 1, .extra = wheels(landed)});
    scriptStep({.win = 5, .bonusId = FREE_SPINS, .bonusRows = {2, 3, 2, 3, 0}, .granted = 1, .extra = wheels(landed)});
    scriptStep({.extra = wheels(quiet)});
    scriptStep({.extra = wheels(quiet)});
    spin();
    press("btnStart");
    waitFor([this] { return std::ranges::count(playedSounds, "addFlash") == 3; }, "the first nudge in free spins", 30s);
    ASSERT_THAT(stepsSent(), ElementsAre(1));
    // The lobby's account came back, as after a purchase, and the HUD asks for the next free spin.
    send(MessagesVO::FROM_CLIENT_BALANCE_UPDATE, balance());
    EXPECT_THAT(stepsSent(), ElementsAre(1));
    waitFor([this] { return stepsSent().size() == 2; }, "the second free spin", 30s);
    const auto transforms = [this] {
        return std::ranges::count_if(events, [](const std::string& e) { return e.starts_with("START_TRANSFORM"); });
    };
    waitFor([&] { return transforms() == 3; }, "the second transform in free spins", 30s);
    ASSERT_THAT(stepsSent(), ElementsAre(1, 2));
    // A window of the lobby closes during the transform.
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2));
    finishFreeSpins();
    expectSettled();
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(std::ranges::count(playedSounds, "addFlash"), 6);
}

TEST_F(HaverlinNudgeTest, ReelsOfAnotherBonusDoNotHoldTheNextSpins) {
    start(HAVERLIN);
    const std::vector<std::vector<int>> cut{
        {9, 10, 3, 13}, {9, 10, 3, 13}, {8, 9, 10, 11}, {8, 9, 10, 11}, {8, 9, 10, 11}};
    // Bonus positions without the free spins' id would otherwise stay listed, and hold every later spin's end.
    Value spin = wheels(cut);
    spin.set("bonuspos", R"([{"Position": [3, 3, 0, 0, 0]}])"_value);
    scriptSpin({.extra = spin});
    scriptSpin({.extra = wheels(cut)});
    scriptSpin({.extra = wheels(cut)});
    for (int round = 0; round < 3; ++round)
        FeatureTest::spin(), runUntilIdle(30s);
    expectSettled();
    EXPECT_EQ(std::ranges::count(playedSounds, "addFlash"), 0);
}

TEST_F(HaverlinNudgeTest, StripAndMoveOfAReel) {
    Random random(7);
    struct Case {
        std::vector<int> column;
        std::vector<int> strip;
        std::vector<int> after;
    };
    const Case cases[] = {
        // The head on the bottom row: up a row, the written tail comes into view.
        {{9, 10, 3, 13}, {11, 8, 9, 10, 3, 13, 12, 11}, {10, 3, 13, 12}},
        // The tail on the top row: down a row, the head above it.
        {{12, 11, 8, 3}, {3, 13, 12, 11, 8, 3, 9, 10}, {13, 12, 11, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column[0]);
        const Nudge::Strip strip = Nudge::stripAround(STRIP, c.column, random);
        const auto move = Nudge::nudgeOf({0, c.column, GROUP}, strip);
        ASSERT_TRUE(move);
        EXPECT_THAT(move->strip, ElementsAreArray(c.strip));
        EXPECT_EQ(move->column(), c.after);
    }
    // Off the strip the outer cells are fillers from 6 to 15.
    const Nudge::Strip framed = Nudge::stripAround(STRIP, {12, 3, 3, 8}, random);
    EXPECT_THAT(std::vector(framed.begin() + 2, framed.begin() + 6), ElementsAre(12, 3, 3, 8));
    for (const int cell : {0, 1, 6, 7})
        EXPECT_TRUE(framed[cell] >= 6 && framed[cell] <= 15) << framed[cell];
    // The head further in: the tail overwrites the cell below it, and a filler comes into view.
    const std::vector<int> headInside{8, 3, 13, 9};
    const auto inside = Nudge::nudgeOf({0, headInside, GROUP}, Nudge::stripAround(STRIP, headInside, random));
    ASSERT_TRUE(inside);
    EXPECT_THAT(std::vector(inside->strip.begin() + 2, inside->strip.begin() + 6), ElementsAre(8, 3, 13, 12));
    EXPECT_THAT(inside->column(), ElementsAre(3, 13, 12, inside->strip[6]));
    EXPECT_FALSE(Nudge::nudgeOf({0, {13, 12, 8, 9}, GROUP}, framed));
    EXPECT_FALSE(Nudge::nudgeOf({0, {8, 9, 10, 11}, GROUP}, framed));
}

TEST_F(HaverlinNudgeTest, AReelTakesTheFirstGroupOfTheConfigurationThatItShows) {
    start(HAVERLIN);
    GameVO game;
    game.Groups = {{.sequence = {3, 4}}, {.sequence = {12, 13}}};
    game.Params.NudgeGroups = {"1", "0"};
    const NudgeGroups groups(game);
    // The reel shows a symbol of each group: the first configured wins, however the list is ordered.
    const auto nudged = groups.match({4, 8, 13, 9, 10, 11, 8, 9, 10, 11, 8, 9, 10, 11, 8, 9, 10, 11, 8, 9}, 0);
    ASSERT_TRUE(nudged);
    EXPECT_THAT(nudged->group, ElementsAre(4, 3));
    EXPECT_THAT(groups.groups(), ElementsAre(ElementsAre(4, 3), ElementsAre(13, 12)));
}

} // namespace
} // namespace solvenna::test
