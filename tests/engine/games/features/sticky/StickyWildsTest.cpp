/*
 * Checks wilds that stay on the reels during free spins, for several games that share
 * StickyWildsFeature but differ in ids, sounds and timing. A table row gives one game's expected
 * values, and the StickyWilds tests run once for each row; the StickyTest ones cover single games
 * and resumed runs. A fresh run queues its spin and steps before beginRun(), while resume() plants
 * the run in the bets reply and then starts the game. The results are read from the feature's held
 * cells, the messages caught by the spy, and the server's window. Cells are numbered down each
 * reel in threes.
 */
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/sticky/StickyWildsFeature.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "probe/StageQuery.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Cells = std::vector<int>;

constexpr const char* CONFIG = "test/choices/config";
constexpr int PLAIN_SYMBOL = 4;

class StickyTest : public BonusTest {
protected:
    void addFeature(const std::string& name) {
        addAsset(name, R"([{"rect": [30, 56, 740, 408], "fill": "#fff"}])");
        addSounds({"featureToWild", "featureSymbolStop"});
    }

    void watchReels() {
        spy().onMessage = [this](const Envelope& msg) {
            if (const auto* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL))
                changes.push_back(concat(change->index, "=", change->symbol));
            // Keeps the latest flags for the second reel, one for each row: with cell 4 held they
            // are false, true, false. An empty list means that its mover has nothing left to
            // ignore.
            if (const auto* ignored = msg.as(SlotMoverMessages::IGNORE_SYMBOLS); ignored && ignored->reel == 1)
                secondReelFlags = ignored->rows;
            return 0;
        };
    }

    /// The quiet window has fives, which one game takes for wilds.
    static ScriptedSpin showing(std::map<int, int> cells, double win = 0) {
        // insert() leaves a key that is already there alone, so a wild that a test puts in cell 0,
        // 7 or 14 is kept and the plain symbol goes into the others.
        cells.insert({{0, PLAIN_SYMBOL}, {7, PLAIN_SYMBOL}, {14, PLAIN_SYMBOL}});
        return {.cells = cells, .win = win};
    }

    // The bonus and the window go into the bets reply before start(), as the game learns of an
    // open run while it loads. The step becomes the bonus version, which is also the number of the
    // next step sent: a run resumed at 3 sends step 3.
    void resume(int bonusId, int step, const Value& restore, const std::map<int, int>& cells = {}) {
        const Value bonus = Value::object(
            {{"hash", bonusId}, {"guid", "restored"}, {"version", step}, {"lines", 20}, {"restore", restore}});
        patchReply("bets", Value::object({{"bonus", bonus}, {"wheels", windowOf(showing(cells))}}));
        start(CONFIG);
        runFor(1s);
    }

    // Queue the spin and its steps before calling this, since the press on ButtonStart sets the
    // run spinning.
    void beginRun() {
        spin();
        waitFor(MessagesVO::START_FREE_ROTAION);
        press("ButtonStart");
    }

    // Reads the loaded feature itself, so a game that has one must be running.
    Cells held() { return findModule<StickyWildsFeature>()->heldCells().cells(); }
    int timesPlayed(const std::string& sound) { return static_cast<int>(std::ranges::count(playedSounds, sound)); }
    static const FreeSpinState& run() { return CExtraFreeRotationMessages::state(); }

    std::vector<std::string> changes;
    std::vector<bool> secondReelFlags;
};

// What one game is expected to do. A new game joins the shared tests by a new row in MEMBERS.
struct Member {
    std::string name;
    // The bonus whose free spins hold wilds in this game.
    int bonusId;
    // The symbol that sticks when it lands in such a run.
    int wild;
    /// An id under which a resumed run's held cell comes back.
    int sticky;
    // The symbol that the held cells are changed to when the run ends. It may be the plain wild or
    // another id.
    int endSymbol;
    /// The next spin waits for the covers to play.
    bool waits;
    /// What the reels are told before a win with cells 4 and 9 held and cell 6 new.
    std::vector<std::string> changesForWin;
    /// "featureToWild" and "featureSymbolStop", for two wilds on different reels.
    int toWildSounds;
    int stopSounds;
    // Whether a run resumed at its first step holds the plain wilds in the window too, and not
    // just the cells that show the sticky id.
    bool restoresWildsBeforeFirstSpin;

    // PrintToStringParamName() builds the test names from this output, so a name must be unique
    // and made of letters, digits and underscores.
    friend void PrintTo(const Member& member, std::ostream* out) { *out << member.name; }
};

const Member MEMBERS[] = {
    {"WezzlinStickyWildsFeature", 2, 1, 15, 1, true, {"4=1", "6=1", "9=1"}, 2, 0, false},
    {"SkedwynStickyWildsFeature", 6, 5, 16, 16, true, {}, 1, 0, false},
    {"SprocklinStickyWildsFeature", 2, 1, 15, 14, true, {"4=14", "9=14"}, 3, 2, false},
    {"WendropheStickyWildsFeature", 4, 1, 14, 14, true, {"4=14", "9=14"}, 3, 2, false},
    {"BrimvoltGrandStickyWildsFeature", 3, 1, 14, 14, false, {"4=1", "6=1", "9=1"}, 2, 0, true},
    {"YembrookStickyWildsFeature", 3, 1, 14, 14, true, {}, 2, 0, true},
    {"GruntavelStikyWildsFeature", 3, 1, 14, 14, true, {}, 1, 0, true},
    {"RuskabelStickyWildsFeature", 6, 1, 19, 19, false, {"4=19", "9=19"}, 1, 0, false},
};

class StickyWilds : public StickyTest, public testing::WithParamInterface<Member> {
protected:
    // The member game is initialised before this body runs, although it is declared below, so its
    // name can be used here.
    StickyWilds() { addFeature(game.name); }

    const Member& game = GetParam();
};

INSTANTIATE_TEST_SUITE_P(, StickyWilds, testing::ValuesIn(MEMBERS), testing::PrintToStringParamName());

// The first step holds cells 4 and 9, the second shows 4 again and adds 6 with a win, and the
// third adds 13. The checks follow that order, each tied to the message at which the state must
// have changed.
TEST_P(StickyWilds, StayFromTheirSpinToTheEndOfTheRun) {
    start(CONFIG);
    watchReels();
    scriptSpin({.bonusId = game.bonusId, .granted = 3});
    scriptStep(showing({{4, game.wild}, {9, game.wild}}));
    scriptStep(showing({{4, game.wild}, {6, game.wild}}, 50));
    scriptStep(showing({{13, game.wild}}));
    beginRun();

    waitFor(MessagesVO::LAST_REEL_STOPED);
    EXPECT_THAT(held(), ElementsAre(4, 9));
    // Cell 4 is the middle row of the second reel, and cell 9 lies on the fourth, so one flag is
    // set here.
    EXPECT_THAT(secondReelFlags, ElementsAre(false, true, false));
    if (game.name != "RuskabelStickyWildsFeature") {
        EXPECT_THAT(logLines(), testing::Contains("id: 1 false,true,false"));
    } else {
        EXPECT_EQ(std::ranges::count_if(
                      logLines(),
                      [](const std::string& line) { return line.ends_with("can not find resource: ToStickyWild"); }),
                  2)
            << "a phone has no turning clip for either new wild";
    }
    runFor(0.4s);
    // After 0.4 seconds a game that waits for its covers is still on the first spin, and the
    // others have begun the second.
    EXPECT_EQ(run().Count, game.waits ? 1 : 2);
    EXPECT_EQ(timesPlayed("featureToWild"), game.toWildSounds);
    EXPECT_EQ(timesPlayed("featureSymbolStop"), game.stopSounds);

    waitFor(MessagesVO::CREATING_ANIMATION);
    EXPECT_THAT(held(), ElementsAre(4, 9)) << "the win is shown first";
    // Taking the list empties it, so the check after the run sees just the changes made from here
    // on.
    EXPECT_EQ(std::exchange(changes, {}), game.changesForWin);
    const bool leavesHeldOut = game.name == "YembrookStickyWildsFeature";
    // Each entry is a row counted from 1, with 0 for a reel outside the win. One game leaves out
    // the second reel, where cell 4 is already held.
    EXPECT_THAT(slotServer().GetWinPosition().at(0).Positions, ElementsAre(2, leavesHeldOut ? 0 : 2, 2, 0, 0));
    waitFor(MessagesVO::START_SLOTS);
    // Cell 6 joins the held ones between the display of the win and the start of the next spin.
    EXPECT_THAT(held(), ElementsAre(4, 6, 9));

    finishFreeSpins();
    const auto ended = [&](int cell) { return concat(cell, "=", game.endSymbol); };
    // Cell 13 came with the last spin and is changed back too, in ascending order with the rest.
    EXPECT_THAT(changes, ElementsAre(ended(4), ended(6), ended(9), ended(13)));
    EXPECT_THAT(secondReelFlags, IsEmpty());
    EXPECT_FALSE(isVisible("StickyWild"));
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 3));
    EXPECT_EQ(spy().count(MessagesVO::END_FREE_ROTATION), 1);
    expectSettled();
}

TEST_P(StickyWilds, ComeBackWithAResumedRun) {
    const std::map<int, int> cells{{3, game.sticky}, {8, game.wild}};
    // At step 1 no free spin has been played. Cell 3 comes back by its sticky id, while the plain
    // wild in cell 8 counts for some games and not for others.
    resume(game.bonusId, 1, R"({"data": {"spins": 5}})"_value, cells);
    EXPECT_EQ(held(), game.restoresWildsBeforeFirstSpin ? Cells({3, 8}) : Cells({3}));
    unload();

    // At step 3, with one of three spins left, the run is under way, so both cells are held and a
    // single step, number 3, remains.
    resume(game.bonusId, 3, R"({"all": 3, "counter": 1})"_value, cells);
    EXPECT_THAT(held(), ElementsAre(3, 8));
    EXPECT_FALSE(isVisible("popupCollect"));
    scriptStep(showing({{10, game.wild}}));
    press("btnContinue");
    finishFreeSpins();
    EXPECT_THAT(stepsSent(), ElementsAre(3));
    expectSettled();
}

TEST_P(StickyWilds, CanBeLeftWhileTheirCoversPlay) {
    start(CONFIG);
    scriptSpin({.bonusId = game.bonusId, .granted = 2});
    scriptStep(showing({{4, game.wild}}));
    beginRun();
    waitFor(MessagesVO::LAST_REEL_STOPED);
    // A weak pointer does not keep the feature alive, so it turns empty after leave() unless
    // something, such as a cover still playing, holds on to the feature.
    const Weak<StickyWildsFeature> feature = findModule<StickyWildsFeature>();
    leave();
    EXPECT_FALSE(feature);
}

TEST_F(StickyTest, CoversShowOnlyInsideTheirMask) {
    const std::tuple<const char*, int, const char*> games[] = {
        {"WezzlinStickyWildsFeature", 2, "StickySymbolsMask"},
        {"RuskabelStickyWildsFeature", 6, "AnimMask"},
        {"GruntavelStikyWildsFeature", 3, "GruntavelStikyWildsFeature"},
    };
    for (const auto& [feature, bonusId, mask] : games) {
        addFeature(feature);
        addAsset(mask, R"([{"rect": [30, 56, 740, 408], "fill": "#fff"}])", 2); // The pay lines take an "AnimMask" too.
        resume(bonusId, 2, R"({"all": 5, "counter": 4, "summ": 0})"_value, {{4, 1}});
        std::vector<std::string> masks;
        const DisplayObject* branch = sim::findVisible(sim().stage(), "StickyWild").at(0);
        // Climbs from the cover to the stage and notes the name of each clip used as a mask on the
        // way. branch is the child of part on that path, so its index can be compared with that of
        // a mask lying in the same container. The step in the loop header also runs after
        // continue, which keeps the two in line.
        for (const DisplayObject* part = branch->parent(); part; branch = part, part = part->parent()) {
            const auto* shape = dynamic_cast<const Clip*>(part->mask());
            if (shape == nullptr)
                continue;
            masks.push_back(shape->symbolName());
            if (const auto* holder = dynamic_cast<const Container*>(part); shape->parent() == holder) {
                EXPECT_LT(holder->indexOf(*shape), holder->indexOf(*branch)) << feature << ": the covers lie above it";
            }
        }
        EXPECT_THAT(masks, testing::Contains(mask)) << feature;
        unload();
        // The next round adds another game's feature, so this one must be gone before that game
        // loads.
        removeAsset(feature);
    }
}

TEST_F(StickyTest, AResumedRunTakesBackTheHeldIdsOfItsGame) {
    const std::pair<const char*, Cells> games[] = {
        {"WezzlinStickyWildsFeature", {3, 8, 13}},
        {"SprocklinStickyWildsFeature", {8, 13}},
        {"WendropheStickyWildsFeature", {3}},
    };
    for (const auto& [feature, restored] : games) {
        addFeature(feature);
        // The window offers ids 14, 15 and 18 in cells 3, 8 and 13. Wezzlin takes all three,
        // Sprocklin 15 and 18, and Wendrophe just 14. The string_view makes the comparison one of
        // text and not of pointers.
        resume(feature == std::string_view("WendropheStickyWildsFeature") ? 4 : 2, 1, Value::object(),
               {{3, 14}, {8, 15}, {13, 18}});
        EXPECT_EQ(held(), restored) << feature;
        unload();
        removeAsset(feature);
    }
}

TEST_F(StickyTest, WildsOfOtherRunsDoNotStick) {
    addFeature("WezzlinStickyWildsFeature");
    start(CONFIG);
    // The same feature holds wilds in bonus 2, so a wild in a run of bonus 3 must be free again by
    // the second spin.
    scriptSpin({.bonusId = 3, .granted = 2});
    scriptStep(showing({{4, 1}}));
    scriptStep();
    beginRun();
    waitFor([] { return run().Count == 2; }, "the second spin");
    EXPECT_THAT(held(), IsEmpty());
}

TEST_F(StickyTest, TheRunGoesOnWhenTheCoversRunOut) {
    addFeature("WezzlinStickyWildsFeature");
    start(CONFIG);
    scriptSpin({.bonusId = 2, .granted = 3});
    // Five wilds land and four get a cover, in ascending order of cells. The second step shows
    // cell 10 again, which must neither be held nor stop the run.
    scriptStep(showing({{3, 1}, {4, 1}, {5, 1}, {9, 1}, {10, 1}}));
    scriptStep(showing({{10, 1}}));
    scriptStep();
    beginRun();
    waitFor([] { return run().Count == 3; }, "the third spin");
    EXPECT_THAT(held(), ElementsAre(3, 4, 5, 9));
    finishFreeSpins();
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 3));
}

TEST_F(StickyTest, OnTheDesktopRuskabelsWildsTurnBeforeTheMoversHearOfThem) {
    // The device type has to be set before start(), which loads the game for it.
    startup.deviceType = DeviceType::WEB;
    start("test/choices-desktop/config");
    watchReels();
    scriptSpin({.bonusId = 6, .granted = 2});
    scriptStep(showing({{4, 1}}));
    scriptStep();
    beginRun();
    waitFor(MessagesVO::LAST_REEL_STOPED);
    runFor(0.5s);
    EXPECT_THAT(held(), ElementsAre(4));
    // The cell is held already, but the mover of its reel gets its flags no earlier than the start
    // of the next spin.
    EXPECT_THAT(secondReelFlags, IsEmpty());
    waitFor(MessagesVO::START_SLOTS);
    EXPECT_THAT(secondReelFlags, ElementsAre(false, true, false));
    // The server's window now has the sticky id 19 in place of the wild that landed.
    EXPECT_EQ(slotServer().GetWheel().at(4), 19);
}

// The art has four covers: the fifth new wild stays uncovered, and the movers still leave it be.
TEST_F(StickyTest, RuskabelHoldsANewWildThatFindsNoCoverToSpare) {
    addFeature("RuskabelStickyWildsFeature");
    start(CONFIG);
    watchReels();
    scriptSpin({.bonusId = 6, .granted = 2});
    scriptStep(showing({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    scriptStep();
    beginRun();
    waitFor(MessagesVO::LAST_REEL_STOPED);
    EXPECT_THAT(held(), ElementsAre(1, 2, 3, 4));
    // Cells 3, 4 and 5 make up the second reel. Cell 5 is missing from the held cells, yet its
    // flag is set and its symbol becomes 19 like the others.
    EXPECT_THAT(secondReelFlags, ElementsAre(true, true, true));
    EXPECT_EQ(slotServer().GetWheel().at(5), 19);
    finishFreeSpins();
    EXPECT_THAT(secondReelFlags, IsEmpty());
}

TEST_F(StickyTest, AResumedRunOpensWithItsPopupAndWaitsForTheButton) {
    // One pop-up of a resumed run: the clip and frame it shows, and the number of spins it
    // announces. An empty multiplier means that the pop-up has no such text to check.
    struct Case {
        std::string feature;
        int bonusId;
        const char* restore;
        std::string content;
        int frame;
        int spins;
        std::string multiplier = {};
    };
    const std::string chosen = "mcFreespinsPopupContent";
    const Case cases[] = {
        {"BrimvoltGrandStickyWildsFeature", 3, "{}", chosen, 1, 5},
        {"GruntavelStikyWildsFeature", 5, "{}", chosen, 3, 15},
        {"RuskabelStickyWildsFeature", 7, R"({"data": {"spins": 12}})", chosen, 5, 12},
        {"SkedwynPopups", 7, R"({"data": {"spins": 12, "spinsMultiplier": 3}})", "mcPopupContent", 3, 12, "X3"},
        {"SkedwynPopups", 8, R"({"data": {"spinsMultiplier": 2}})", "mcPopupContent", 4, 10, "X2"},
        {"SkedwynPopups", 5, "{}", "mcPopupContent", 1, 10, "X1"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(concat(row.feature, " ", row.bonusId));
        addFeature(row.feature);
        resume(row.bonusId, 1, Value::parse(row.restore));
        EXPECT_EQ(asset("popupCollect").child<Clip>(row.content).currentFrame(), row.frame);
        // Ruskabel's pop-up has the count on itself, and the others have it inside the content
        // clip.
        const bool countInContent = !row.feature.starts_with("Ruskabel");
        EXPECT_EQ(fieldAmount(countInContent ? row.content : "popupCollect", "txtFreespinsCount"), row.spins);
        EXPECT_EQ(run().FreeSpinNumber, row.spins);
        if (!row.multiplier.empty()) {
            EXPECT_EQ(fieldText(row.content, "txtMultiplier"), row.multiplier);
        }

        // A tap on the reels must not start the run, so the count of spins is still 0 a second
        // later.
        tapReels();
        runFor(1s);
        EXPECT_EQ(run().Count, 0);
        // Queued before the tap, because the button sends the first step.
        scriptStep();
        // The rows with a multiplier use a pop-up whose button has another name.
        tap(row.multiplier.empty() ? "btnStartFreespins" : "btnStart");
        runFor(0.5s);
        EXPECT_EQ(run().Count, 1);
        EXPECT_FALSE(isVisible("popupCollect"));
        // The pop-up has given its texts back to the art, which the next pop-up uses again.
        const Clip& popup = asset("popupCollect");
        EXPECT_TRUE((countInContent ? popup.child<Clip>(row.content) : popup).child("txtFreespinsCount").visible());
        unload();
        removeAsset(row.feature);
    }
}

TEST_F(StickyTest, ResumedGiftSpinsGetNoPopupAndKeepTheirCount) {
    addFeature("YembrookStickyWildsFeature");
    addFeature("RuskabelStickyWildsFeature");
    // Bonus 10 has no pop-up even with both features loaded, and the run still gets its 5 spins.
    resume(10, 1, Value::object());
    EXPECT_FALSE(isVisible("popupCollect"));
    EXPECT_EQ(run().FreeSpinNumber, 5);
}

TEST_F(StickyTest, APopupWithoutItsButtonStartsTheRunByItself) {
    addFeature("YembrookStickyWildsFeature");
    // Registered without children, so the pop-up has no button that a player could press.
    addAsset("popupCollect");
    addAsset("featureBackground4", R"([{"name": "meadow", "rect": [0, 0, 800, 400], "fill": "#0f0"}])");
    // Must be queued before resume(), as the run starts by itself during the second that resume()
    // lets pass.
    scriptStep({.granted = 10});
    resume(4, 1, Value::object());
    EXPECT_THAT(stepsSent(), testing::Contains(1));
    EXPECT_TRUE(isVisible("meadow"));
}

} // namespace
} // namespace solvenna::test
