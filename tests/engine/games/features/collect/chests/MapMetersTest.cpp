// The map meters in the real slot: Traskell's three options, played into the bonus that reads them, and Tolmerrin's
// journey in three parts, whose completed part pays on Back.
#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/features/collect/chests/CollectTolmerrinFeature.h"
#include "engine/games/features/collect/chests/CollectTraskellBonusFeature.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/engine/BonusTest.h"

#include <gmock/gmock.h>

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;

using Messages = CCollectFeaturePopupHandlerMessages;

// Wraps the meter's counts as the reply carries them; the same shape serves the "bets" reply read
// at the start and the extra of a spin.
Value feature(const char* text) {
    return Value::object({{"feature", text}});
}

// Shared ground of both map meters. Each of them shows its map in a pop-up that holds an
// "mcAnimation" clip and a "btnBack" button, so the helpers find the map by those names whichever
// meter opened it.
class MapMetersTest : public BonusTest {
protected:
    MapMetersTest() {
        addSounds({"mapOpen", "mapClose", "ButtonClick", "featureCollected0", "featureCollected1", "featureCollected2",
                   "bonusbg", "intro", "outro", "win"});
    }

    // Looks the clip up anew on each call and gives null while no map is on the stage, so it also
    // tells whether a map is open. Don't keep the pointer past a close.
    Clip* journey() { return sim().stage().findDescendant<Clip>("mcAnimation"); }
    bool mapIsOpen() { return journey() != nullptr && isVisible("btnBack"); }
    /// Until the pop-up stands open.
    void waitForMap() {
        waitFor(
            [this] {
                // The pop-up is the parent of the journey clip. A missing journey or a parent of
                // another type gives null, which counts as not yet open.
                const auto* popup = journey() ? dynamic_cast<Clip*>(journey()->parent()) : nullptr;
                return popup && !popup->isPlaying();
            },
            "the map");
    }
    void back() {
        press("btnBack", 5s);
        // Returns after the journey clip has left the stage, so a caller can check the state after
        // closing at once.
        waitFor([this] { return !journey(); }, "the map to close");
    }
    /// What the feature panel was last told about its visibility.
    void watchPanel() {
        // Messages of other kinds give null from as() and leave the value alone; of several
        // VISIBLE messages the last one counts.
        spy().onMessage = [this](const Envelope& msg) {
            if (const bool* visible = msg.as(FeaturePanelMessages::VISIBLE))
                panelVisible = *visible;
            return 0;
        };
    }
    // Counts since the start of the test, not since the last action, so a second map would raise
    // "mapOpen" to 2.
    int timesPlayed(const std::string& sound) const {
        return static_cast<int>(std::count(playedSounds.begin(), playedSounds.end(), sound));
    }

    // Empty until the first message. An empty optional equals neither true nor false, so comparing
    // it with a bool also proves that a message came.
    std::optional<bool> panelVisible;
};

// The text holds four pairs of count and limit. Options 0 to 2 take the second to fourth pair:
// "3;10;2;10;0;10;12;10" gives 2/10, 0/10 and 10/10.
class TraskellMapTest : public MapMetersTest {
protected:
    static constexpr const char* CONFIG = "test/maps/config";
    static constexpr int BONUS = 22;

    void open(const char* text) {
        // The counts must be in the reply before the start, because the tests read the captions
        // right after open() without a spin.
        patchReply("bets", feature(text));
        start(CONFIG);
    }

    CollectTraskellBonusFeature& meter() { return *findModule<CollectTraskellBonusFeature>(); }
    Clip& art() { return meter().childAt<Clip>(0); }
    std::vector<std::string> captions() {
        std::vector<std::string> texts;
        for (int option = 0; option < 3; ++option)
            texts.push_back(art().child<TextField>(concat("txtCount", option)).text());
        return texts;
    }
    Clip& icon(int option) { return art().child<Clip>(concat("mcIcon", option)); }

    /// Opens the last case that the bonus allows and collects.
    void playBonusOut() {
        // The answer names id1 as the selected case, which is why the tap goes to mcEffect1, and
        // its sum of 40 is the amount passed beside it. It is scripted before the tap that asks
        // for it.
        answer(R"({"data": {"level": {"next": 2, "result": {"finish": 1, "number": 5, "sum": 40,
                   "id1": {"value": 40, "selected": 1}}}}})"_value,
               40);
        press("mcEffect1");
        press("btnCollect");
        waitForExit();
    }
};

// Option 0 rises from 2 to 4 while option 2 falls from 12 to 0, and the journey shown is that of
// the rise.
TEST_F(TraskellMapTest, ARiseShowsThatOptionsMapWalkingFromTheOldCountToTheNew) {
    open("3;10;2;10;0;10;12;10");
    // A count above its limit is shown at the limit: 12 of 10 reads 10/10.
    EXPECT_EQ(captions(), (std::vector<std::string>{"2/10", "0/10", "10/10"}));
    // Option 0 stands at 2 of 10, which is 20 of 100, so its bar ends at -70. The bar's name
    // counts from 1 where the caption's counts from 0.
    EXPECT_NEAR(art().child("barMc1").x(), 10 - 100 + 20, 1e-6);
    scriptSpin({.extra = feature("3;10;4;10;0;10;0;10")});
    spin();
    waitFor([this] { return journey() != nullptr; }, "the map");
    EXPECT_THAT(playedSounds, Contains("mapOpen"));
    EXPECT_FALSE(canTap("ButtonStart"));
    // 20 frames of journey: from frame 4 to frame 8, 0.05 s a frame.
    waitForMap();
    // Twenty frames for ten counts make two frames a count, so the old count 2 is frame 4 and the
    // new count 4 is frame 8.
    EXPECT_EQ(journey()->currentFrame(), 4);
    runFor(0.1s);
    EXPECT_EQ(journey()->currentFrame(), 6);
    // At 0.05 s a frame this time would reach frame 10, so standing on 8 shows that the walk stops
    // at the new count.
    runFor(0.2s);
    EXPECT_EQ(journey()->currentFrame(), 8);
    // An open map holds the bonus with 1, and Back brings the answer down to 0.
    EXPECT_EQ(send(SlotControllerMessages::PAUSE_BONUS), 1);
    EXPECT_EQ(icon(0).currentFrame(), icon(0).totalFrames());
    EXPECT_EQ(captions()[0], "4/10");
    // A partial rise doesn't ask for the pause that a full option gets, which answers 2.
    EXPECT_EQ(send(Messages::UPDATE_AND_CHECK_PAUSE), 0);

    back();
    EXPECT_EQ(send(SlotControllerMessages::PAUSE_BONUS), 0);
    EXPECT_EQ(timesPlayed("mapClose"), 1);
    expectSettled();
}

// Option 0 goes from 2 to 3 and option 2 from 5 to 6. Both captions and icons follow, but one map
// opens, that of option 2.
TEST_F(TraskellMapTest, TwoRisesUpdateBothAndShowTheMapOfTheHigherOption) {
    open("0;10;2;10;0;10;5;10");
    scriptSpin({.extra = feature("0;10;3;10;0;10;6;10")});
    spin();
    waitForMap();
    EXPECT_EQ(captions(), (std::vector<std::string>{"3/10", "0/10", "6/10"}));
    // How far the icon has come when the map stands open isn't fixed, so both running and finished
    // pass. Option 1 did not rise, and its icon stays on frame 1.
    EXPECT_TRUE(icon(0).isPlaying() || icon(0).currentFrame() == icon(0).totalFrames());
    EXPECT_EQ(icon(1).currentFrame(), 1);
    // Option 2's journey, from frame 10 to frame 12.
    runFor(0.2s);
    EXPECT_EQ(journey()->currentFrame(), 12);
    EXPECT_EQ(timesPlayed("mapOpen"), 1);
    back();
    // In auto-spin a partial rise opens no map, and only the moved bars tell the lobby.
    scriptSpin({.extra = feature("0;10;4;10;0;10;6;10")});
    // The same counts again: the first auto-spin moves option 0 from 3 to 4 and the second moves
    // nothing, so one SHOW_ACTION is due for the two.
    scriptSpin({.extra = feature("0;10;4;10;0;10;6;10")});
    // The rises above have already sent their own messages, so the check takes the difference from
    // here.
    const int actions = spy().count(FeaturePanelMessages::SHOW_ACTION);
    startAutoSpins(2);
    runUntilIdle();
    EXPECT_EQ(timesPlayed("mapOpen"), 1);
    EXPECT_EQ(spy().count(FeaturePanelMessages::SHOW_ACTION) - actions, 1);
    EXPECT_EQ(captions()[0], "4/10");
}

TEST_F(TraskellMapTest, AFullOptionsMapRunsToItsEndAndItsBonusStartsOnBack) {
    open("0;10;9;10;0;10;0;10");
    scriptSpin({.bonusId = BONUS, .extra = feature("0;10;10;10;0;10;0;10")});
    startSpin();
    waitForMap();
    runFor(3s);
    EXPECT_EQ(journey()->currentFrame(), journey()->totalFrames());
    // Three seconds are more than the walk needs, so a bonus that didn't wait for the player would
    // be there by now.
    EXPECT_FALSE(findBonusGame()) << "the bonus waits for Back";
    EXPECT_EQ(send(Messages::UPDATE_AND_CHECK_PAUSE), 2);
    // A bare tap instead of back(), since this Back leads into the bonus scene that the next line
    // waits for.
    tap("btnBack");
    waitForScene();
    // The full option is emptied by the time the bonus scene stands, before the bonus is played.
    EXPECT_EQ(captions()[0], "0/10");
    playBonusOut();
    EXPECT_EQ(send(Messages::UPDATE_AND_CHECK_PAUSE), 0);
    expectSettled();
}

// Here option 1 is the full one, and a resumed bonus keeps it at 10/10 until it has been played
// out. Option 0 must keep its 4 throughout.
TEST_F(TraskellMapTest, AResumedBonusOfAFullOptionHoldsNoLaterSpin) {
    // Resumed before its first step or later, the bonus takes no count of another option away.
    for (const int step : {0, 1}) {
        SCOPED_TRACE(step);
        patchReply("bets", feature("0;10;4;10;10;10;0;10"));
        resumeBonus(CONFIG, BONUS, step, Value::object());
        EXPECT_EQ(captions(), (std::vector<std::string>{"4/10", "10/10", "0/10"}));
        playBonusOut();
        EXPECT_EQ(captions(), (std::vector<std::string>{"4/10", "0/10", "0/10"}));
        EXPECT_EQ(send(Messages::UPDATE_AND_CHECK_PAUSE), 0);
        // The reply agrees with the emptied meter, so this spin raises nothing and has to settle
        // without a map or a pause.
        scriptSpin({.extra = feature("0;10;4;10;0;10;0;10")});
        spin();
        expectSettled();
        // Leaves the game so that the second pass can resume it from its own patched reply.
        leave();
    }
}

TEST_F(TraskellMapTest, ABigWinHoldsTheMapUntilTheLobbysWindowCloses) {
    open("0;10;2;10;0;10;0;10");
    scriptSpin({.win = 500, .extra = R"({"feature": "0;10;3;10;0;10;0;10", "wt": "big",
                                         "coupon": {"id": "7", "type": "CREDITS", "limit": 1, "value": 50}})"_value});
    spin();
    runFor(1s);
    // Asserted, because without the lobby's window the unlock below would release nothing and the
    // wait would prove nothing.
    ASSERT_EQ(eventsOf("BIG_WIN").size(), 1U);
    EXPECT_FALSE(journey());
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE, std::optional<std::string>("special"));
    waitForMap();
    back();
    expectSettled();
}

TEST_F(TraskellMapTest, AMapWithoutItsLabelsStillOpensAndCloses) {
    // Replaces option 0's map with one that has no labels at all.
    addAsset("PopupMap0", R"({"frames": 4, "children": [{"name": "mcAnimation", "frames": 25},
        {"name": "btnBack", "rect": [0, 0, 80, 40], "fill": "#fff"}]})");
    open("0;10;2;10;0;10;0;10");
    scriptSpin({.extra = feature("0;10;3;10;0;10;0;10")});
    spin();
    // With no "pause" label there is no frame for the pop-up to stand on, so the wait asks for a
    // tappable button and not for a stopped clip.
    waitFor([this] { return journey() && canTap("btnBack"); }, "the map");
    back();
    EXPECT_EQ(std::ranges::count_if(logLines(),
                                    [](const std::string& line) { return line.find("pause") != std::string::npos; }),
              1);
    expectSettled();
}

// The text holds a pair of count and limit for each of the three parts, and its last number is the
// win: "10;10;0;12;0;10;0;25" completes the first part and pays 25.
class TolmerrinMapTest : public MapMetersTest {
protected:
    void open(const char* text) {
        addAsset("CollectTolmerrinFeature", R"({"frames": 5, "children": [{"name": "mcPart", "frames": 3},
            {"name": "txtCount", "text": ""}]})");
        std::string texts;
        // Each part's clip ends in a comma, so the empty object after the loop's text is needed to
        // close the list as valid JSON.
        for (int part = 0; part < 3; ++part)
            texts += concat(R"({"name": "mcText)", part, R"(", "frames": 6, "labels": [["pause", 3]],
                "children": [{"name": "mcText", "children": [{"name": "txtWin", "text": ""}]}]},)");
        // The journey clip exists from frame 4 on and the pop-up stops on frame 7. Waiting for
        // journey() therefore ends while the pop-up still opens, and waitForMap() ends when it
        // stands.
        addAsset("PopupMap", concat(R"({"frames": 11, "labels": [["init", 4], ["pause", 7]], "actions": [{"frame": 7,
            "stop": true}], "children": [{"name": "mcAnimation", "from": "init", "children": [
                {"name": "mcFrame", "frames": 4}, {"name": "mcMap", "frames": 30, "y": 100},)",
                                    texts, R"({}]}, {"name": "btnBack", "rect": [0, 0, 80, 40], "fill": "#fff"}]})"));
        patchReply("bets", feature(text));
        start(OSTRIVAL);
    }

    CollectTolmerrinFeature& meter() { return *findModule<CollectTolmerrinFeature>(); }
    Clip& art() { return meter().childAt<Clip>(0); }
    std::string caption() { return art().child<TextField>("txtCount").text(); }
    Clip& map() { return journey()->child<Clip>("mcMap"); }
};

TEST_F(TolmerrinMapTest, ARiseMovesTheMapAndBackGivesPlayBack) {
    open("2;10;0;12;0;10;0;0");
    EXPECT_EQ(caption(), "2/10");
    EXPECT_EQ(art().child<Clip>("mcPart").currentFrame(), 1);
    watchPanel();
    scriptSpin({.extra = feature("3;10;0;12;0;10;0;0")});
    spin();
    waitFor([this] { return journey() != nullptr; }, "the map");
    EXPECT_EQ(caption(), "3/10");
    EXPECT_EQ(panelVisible, false);
    runFor(0.3s);
    // Frames 2 to 3 of 30, and the map raised from its place by 50 and by 500 for the journey done.
    EXPECT_EQ(map().currentFrame(), 3);
    // On frame 3 two of the 30 frames are done: 100 - 50 - 33.33 leaves the map at about 16.67.
    EXPECT_NEAR(map().y(), 100 - 50 - 500 * 2.0 / 30, 1e-6);
    // The win text of a part belongs to its completion, so after a partial rise the clip is gone
    // from the map.
    EXPECT_FALSE(journey()->has("mcText0"));
    EXPECT_EQ(send(Messages::IS_COLLECTED), 0);
    waitForMap();
    back();
    EXPECT_EQ(panelVisible, true);
    EXPECT_EQ(timesPlayed("ButtonClick"), 1);
    expectSettled();
}

TEST_F(TolmerrinMapTest, ACompletedPartPaysOnBackAndTheNextPartBegins) {
    open("9;10;0;12;0;10;0;0");
    scriptSpin({.win = 25, .extra = feature("10;10;0;12;0;10;0;25")});
    spin();
    waitForMap();
    runFor(0.5s);
    // The answer is 2 while a completed part waits to be collected, and 0 again once Back has paid
    // it.
    EXPECT_EQ(send(Messages::IS_COLLECTED), 2);
    EXPECT_EQ(journey()->child<Clip>("mcFrame").currentFrame(), 2);
    EXPECT_EQ(fieldText("PopupMap", "mcAnimation.mcText0.mcText.txtWin"), coins("25.00"));
    EXPECT_THAT(playedSounds, Contains("featureCollected0"));
    runFor(2s);
    // The win is already in balance(), so the HUD must lag behind by exactly the 25 until the
    // player presses Back.
    EXPECT_EQ(fieldAmount("Hud", "TxtBalance"), balance() - 25) << "the win waits for Back";
    back();
    EXPECT_EQ(meter().currentPart(), 1);
    // The next part shows the second pair of the text it already has, 0 of 12; no further spin is
    // needed.
    EXPECT_EQ(caption(), "0/12");
    EXPECT_EQ(art().child<Clip>("mcPart").currentFrame(), 2);
    EXPECT_EQ(send(Messages::IS_COLLECTED), 0);
    expectSettled();
}

// The count stays at 4 while the reply names a win of 25. The win alone opens no map and leaves
// nothing to collect.
TEST_F(TolmerrinMapTest, AWinWithoutARiseHoldsNothing) {
    open("4;10;0;12;0;10;0;0");
    scriptSpin({.extra = feature("4;10;0;12;0;10;0;25")});
    spin();
    EXPECT_EQ(send(Messages::IS_COLLECTED), 0);
    EXPECT_FALSE(journey());
    expectSettled();
}

TEST_F(TolmerrinMapTest, InAutoSpinOnlyARiseWithAWinOpensTheMap) {
    open("4;10;0;12;0;10;0;0");
    scriptSpin({.extra = feature("5;10;0;12;0;10;0;0")});
    scriptSpin({.win = 10, .extra = feature("10;10;0;12;0;10;0;10")});
    startAutoSpins(2);
    waitFor([this] { return journey() != nullptr; }, "the map");
    // The first auto-spin went from 4 to 5 without a win. One sound in all shows that the map
    // belongs to the second spin.
    EXPECT_EQ(timesPlayed("mapOpen"), 1);
    EXPECT_EQ(caption(), "10/10");
    waitForMap();
    back();
    expectSettled();
}

} // namespace
} // namespace solvenna::test
