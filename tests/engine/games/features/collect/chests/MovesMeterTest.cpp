// The moves map meter in the real slot: the horse's walk, the end of a journey with and without both items, and the
// free spins that the collected spins become.
#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/features/collect/chests/CollectMovesFeature.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/vo/GameParams.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/engine/BonusTest.h"

#include <gmock/gmock.h>

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;

// The fields are the collected spins, the moves left, the moves of a whole journey, a number that
// stays 0 here, then count and limit of the snow and of the prince. "1;8;10;0;1;3;0;3" reads as 1
// spin, 8 of 10 moves, snow 1/3 and prince 0/3.
Value feature(const char* text) {
    return Value::object({{"feature", text}});
}

// One art for both collecting pop-ups; tests tell them apart by the name under which it is added.
constexpr const char* POPUP = R"({"frames": 6, "children": [{"name": "TxtWinBonusGame", "text": ""},
    {"name": "featureCollect", "rect": [0, 0, 60, 30], "fill": "#fff"}]})";

class MovesMeterTest : public BonusTest {
protected:
    MovesMeterTest() { addSounds({"mapOpen", "addOneCounter", "horseMove"}, 0.5s); }

    // A null map takes the default one with its "opened" and "closed" labels. All art, the bonus
    // entry and the counts have to be in place before start() loads the game.
    void open(const char* text, const char* map = nullptr, const char* config = OSTRIVAL) {
        std::string art = R"({"children": [{"name": "mcSnow", "frames": 3}, {"name": "mcPrince", "frames": 3},
            {"name": "mcSnowDis", "frames": 4}, {"name": "mcPrinceDis", "frames": 4},)";
        // Every counter text gets a second field with the suffix HighLight, the one that blinks.
        // The trailing comma is closed by the empty object added below.
        for (const char* name : {"txtMoves", "txtSpins", "txtSnow", "txtPrince"})
            art += concat(R"({"name": ")", name, R"(", "text": ""}, {"name": ")", name, R"(HighLight", "text": ""},)");
        addArt(config, "CollectSpinsMovesFeature", art + "{}]}");
        addArt(config, "popupMap", map ? map : R"({"frames": 10, "labels": [["opened", 4], ["closed", 9]],
            "children": [{"name": "mcHorse", "frames": 20}, {"name": "btnBack", "rect": [0, 0, 80, 40], "fill": "#fff"}]})");
        addArt(config, "popupCombo",
               R"({"frames": 4, "children": [{"name": "btnBack", "rect": [0, 0, 80, 40], "fill": "#fff"}]})");
        addArt(config, "popupCollect", POPUP);
        addArt(config, "popupCollectAlt", POPUP);
        // The id must be the 3 that the tests pass as the bonus, and its type makes the bonus a
        // run of free spins.
        editGame([](const Xml& game) {
            const Xml entry = game["bonus_games"].append("game");
            entry.setAttribute("id", "3");
            entry.setAttribute("type", "freeSpin");
        });
        patchReply("bets", feature(text));
        start(config);
    }

    /// The desktop game takes its art from its movie.
    void addArt(std::string_view config, const std::string& name, std::string_view art) {
        if (config != DESKTOP)
            return addAsset(name, art);
        const std::string path = "test/desktop/game.movie";
        const std::string_view exports = R"("exports":{)";
        std::string movie = fileContent(path).value();
        // The new entry goes in as the first export, directly behind the opening brace. Its
        // trailing comma relies on another export following, and the marker must match the file to
        // the letter.
        addFile(path, movie.insert(movie.find(exports) + exports.size(), concat("\"", name, "\":", art, ",")));
    }

    CollectMovesFeature& meter() { return *findModule<CollectMovesFeature>(); }
    Clip& art() { return meter().childAt<Clip>(0); }
    std::vector<std::string> texts() {
        std::vector<std::string> shown;
        for (const char* name : {"txtMoves", "txtSpins", "txtSnow", "txtPrince"})
            shown.push_back(art().child<TextField>(name).text());
        return shown;
    }
    // Null while the map is closed; the horse is what marks a pop-up as the map.
    Clip* horse() { return sim().stage().findDescendant<Clip>("mcHorse"); }
    Clip* combo() {
        // The map and the combo pop-up both have a btnBack, so the button counts as the combo's
        // only while no horse is on the stage.
        DisplayObject* back = horse() ? nullptr : sim().stage().findDescendant<DisplayObject>("btnBack");
        return back ? dynamic_cast<Clip*>(back->parent()) : nullptr;
    }
    void waitForMap() {
        // The horse is checked first, since its parent is read through a reference cast that would
        // throw on another type.
        waitFor([this] { return horse() && !dynamic_cast<Clip&>(*horse()->parent()).isPlaying(); }, "the map");
    }
    void back() {
        press("btnBack", 5s);
        waitFor([this] { return !horse(); }, "the map to close");
    }
    // A running total, so tests take the difference from a value read before the spin.
    int actions() { return spy().count(FeaturePanelMessages::SHOW_ACTION); }
};

// Spins rise from 0 to 1, moves drop from 10 to 8 and snow rises from 0 to 1. These three changes
// make the three messages counted below; the prince doesn't change.
TEST_F(MovesMeterTest, AMoveShowsTheHorseWalkingAndTheRisenCountersBlinkTogether) {
    open("0;10;10;0;0;3;0;3");
    EXPECT_EQ(texts(), (std::vector<std::string>{"10", "0", "0/3", "0/3"}));
    const int before = actions();
    scriptSpin({.extra = feature("1;8;10;0;1;3;0;3")});
    spin();
    // The texts are already new when the spin returns, before the map stands open.
    EXPECT_EQ(texts(), (std::vector<std::string>{"8", "1", "1/3", "0/3"}));
    EXPECT_EQ(actions() - before, 3);
    EXPECT_THAT(playedSounds, Contains("addOneCounter"));
    waitForMap();
    // From frame 1 of 20 to frame 4, 0.1 s a frame, with the walk's sound.
    EXPECT_EQ(horse()->currentFrame(), 1);
    EXPECT_THAT(playedSounds, Contains("horseMove"));
    runFor(0.35s);
    // Two of ten moves used are 4 of the horse's 20 frames. Three steps of 0.1 s take 0.3 s, and
    // the rest is margin.
    EXPECT_EQ(horse()->currentFrame(), 4);
    TextField& spins = art().child<TextField>("txtSpinsHighLight");
    TextField& moves = art().child<TextField>("txtMovesHighLight");
    // Where the blinking stands at this moment isn't fixed, so the check is that both fields
    // agree, not that they are lit.
    EXPECT_EQ(spins.visible(), moves.visible());
    runFor(2s);
    EXPECT_FALSE(spins.visible() || moves.visible());
    back();
    expectSettled();
}

// The moves go from 2 to 1 and then to 0. The first of these spins opens no map, and the second
// ends the journey.
TEST_F(MovesMeterTest, InAutoSpinTheMapWaitsForTheLastMoveAndThenTheComboShowsTheItemsDone) {
    open("0;2;10;0;0;3;2;3");
    scriptSpin({.extra = feature("0;1;10;0;0;3;2;3")});
    scriptSpin({.extra = feature("0;0;10;0;0;3;3;3")});
    startAutoSpins(3);
    waitFor([this] { return horse() != nullptr; }, "the map");
    // Three auto-spins were asked for, and the third must not be sent once no move is left.
    EXPECT_EQ(requests("spin").size(), 2U) << "the run stops with the moves";
    waitForMap();
    back();
    // Only the prince is complete.
    waitFor([this] { return combo() != nullptr; }, "the combo pop-up");
    // The prince has reached 3/3 and the snow is still at 0/3, which the pop-up shows on its
    // second frame.
    EXPECT_EQ(combo()->currentFrame(), 2);
    press("btnBack");
    runFor(0.1s);
    EXPECT_FALSE(combo());
    // Closing the pop-up doesn't take the stopped auto-spin up again.
    EXPECT_EQ(requests("spin").size(), 2U);
    expectSettled();
}

TEST_F(MovesMeterTest, TheComboPopupClosesOnceOnEveryJourney) {
    open("0;1;10;0;0;3;2;3");
    // Two journeys, because a listener left over from the first would show only on the second, as
    // a second restore.
    for (int journey = 1; journey <= 2; ++journey) {
        scriptSpin({.extra = feature("0;0;10;0;0;3;2;3")});
        spin();
        waitForMap();
        back();
        waitFor([this] { return combo() != nullptr; }, "the combo pop-up");
        // Read anew on each pass, just before the press, so that the difference covers this close
        // alone.
        const int restores = spy().count(SlotHudMessages::RESTORE_STATE);
        press("btnBack");
        runFor(0.1s);
        EXPECT_FALSE(combo()) << journey;
        EXPECT_EQ(spy().count(SlotHudMessages::RESTORE_STATE) - restores, 1) << journey;
        // A move comes back for the next journey.
        scriptSpin({.extra = feature("0;1;10;0;0;3;2;3")});
        spin();
    }
    expectSettled();
}

// The last move also brings the prince from 2 to 3, so both items are done when the journey ends,
// and the bonus takes the place of the combo pop-up.
TEST_F(MovesMeterTest, AJourneyWithBothItemsStartsTheBonusWithTheCollectedSpinsAndResets) {
    open("4;1;10;0;3;3;2;3");
    scriptSpin({.bonusId = 3, .granted = 1, .extra = feature("4;0;10;0;3;3;3;3")});
    spin();
    waitForMap();
    // The pop-up with the collected spins must not come over the open map; it waits for Back.
    EXPECT_FALSE(isVisible("popupCollectAlt"));
    back();
    // The HUD's restore starts the run, and the pop-up's end asks for it once more.
    waitFor([this] { return isVisible("btnStart"); }, "the start of the run");
    // The length of the run comes from the first field of the text, 4, and not from the single
    // spin that the script grants.
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 4);
    EXPECT_EQ(fieldText("popupCollectAlt", "TxtWinBonusGame"), "4");
    scriptStep();
    press("btnStart");
    runFor(0.5s);
    // The start of the run puts the moves back to 10 and both items to 0 in the stored text. Its
    // first field reads 5 while the panel shows 0 spins, so text and panel are checked separately.
    EXPECT_EQ(slotServer().GetFeatureData().text(), "5;10;10;0;0;3;0;3");
    EXPECT_EQ(texts(), (std::vector<std::string>{"10", "0", "0/3", "0/3"}));
    finishFreeSpins();
    expectSettled();
}

TEST_F(MovesMeterTest, AResumedBonusTakesTheKeptStringAndStartsItsRunAtThePopupsEnd) {
    // The restore brings its own meter text, and its 6 spins win over the 0 of the "bets" reply
    // and over the run's own "all" of 2. Its counter of 1 is why one scripted step is enough.
    scriptRestore(3, 1, R"({"all": 2, "counter": 1, "summ": 0, "gamewin": 0, "feature": "6;0;10;0;3;3;3;3"})"_value);
    open("0;5;10;0;0;3;0;3");
    waitFor([this] { return isVisible("popupCollectAlt"); }, "the collected pop-up");
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 6);
    EXPECT_EQ(fieldText("popupCollectAlt", "TxtWinBonusGame"), "6");
    // The texts wait for the next reading.
    EXPECT_EQ(texts()[1], "0");
    scriptStep();
    press("btnStart");
    finishFreeSpins();
    expectSettled();
}

TEST_F(MovesMeterTest, ABonusOfScattersGivesTheirEntryOfTheFreeSpinList) {
    open("0;5;10;0;0;3;0;3");
    // The scatter on reels 0, 2 and 4.
    scriptSpin({.cells = {{0, SCATTER}, {6, SCATTER}, {12, SCATTER}}, .bonusId = FREE_SPINS, .granted = 1});
    spin();
    waitFor(CExtraFreeRotationMessages::INITIATED);
    // Three scatters take the first entry of the list. The meter's own count, 0 here, plays no
    // part, and the ordinary pop-up is shown in place of the other one.
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, gameParams().FreeSpinCount.at(0));
    EXPECT_TRUE(isVisible("popupCollect"));
    scriptStep();
    press("btnStart");
    finishFreeSpins();
    expectSettled();
}

TEST_F(MovesMeterTest, OnTheWebGiftSpinsFromTheLobbyKeepTheMeterHiddenFromTheStart) {
    // Has to be set before open(), because the game takes the gift from its startup values.
    startup.gift_token = "gift";
    open("0;10;10;0;0;3;0;3", nullptr, DESKTOP);
    EXPECT_TRUE(shared().IsGiftFreeRotatingFromLobby);
    // Checked without a spin, so the meter must be hidden from the start and not by the first
    // reply.
    EXPECT_FALSE(meter().visible());
}

TEST_F(MovesMeterTest, AMapWithoutItsLabelsStillGivesPlayBack) {
    open("0;10;10;0;0;3;0;3", R"({"frames": 5, "children": [{"name": "mcHorse", "frames": 20},
        {"name": "btnBack", "rect": [0, 0, 80, 40], "fill": "#fff"}]})");
    scriptSpin({.extra = feature("0;9;10;0;0;3;0;3")});
    spin();
    // Without its "opened" label the map has no frame to stop on, so waitForMap() doesn't fit and
    // the button is awaited instead.
    waitFor([this] { return horse() && canTap("btnBack"); }, "the map");
    runFor(0.2s);
    back();
    // The missing label is logged once, not on each frame or each try.
    EXPECT_EQ(std::ranges::count_if(logLines(),
                                    [](const std::string& line) { return line.find("opened") != std::string::npos; }),
              1);
    expectSettled();
}

} // namespace
} // namespace solvenna::test
