/*
 * Plays bonus games in which one picked target decides the id and the number of the free spins
 * that follow. A scripted spin opens the bonus, a queued reply answers the pick, and
 * START_FREE_ROTAION marks the hand-over to the spins. MEMBERS holds what differs between the
 * games, and the PickOne tests run for each of its entries; the PickOneTest ones cover what a
 * single game does. The reply has to be queued before the pick that uses it, and watchRun() has to
 * be in place before the hand-over, or runId stays empty.
 */
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* CONFIG = "test/choices/config";
// Numbered on from 20, so SKEDWYN is 23 and BRIMVOLT 28. An entry put in the middle shifts the ids
// after it, and these are the ids that scriptSpin() and resumeBonus() are given.
enum BonusId { QUILLANDER = 20, POBSTRAKE, KEVANTHE, SKEDWYN, WENDROPHE, RUSKABEL, GRUNTAVEL, YEMBROOK, BRIMVOLT };

class PickOneTest : public BonusTest {
protected:
    PickOneTest() {
        addSounds({"bonus_intro", "bonus_preintro", "bonus_select", "bonus_click", "bonus_click_mystery", "bonus_outro",
                   "bonus_outro1", "bonus_outro2"});
    }

    // Queues the reply before the bonus opens, so a test only has to press a target. `cells`
    // places symbols in the spin that leads in.
    void enter(int bonusId, const Value& reply, const std::map<int, int>& cells = {}) {
        start(CONFIG);
        scriptSpin({.cells = cells, .bonusId = bonusId});
        answer(reply);
        enterBonus();
    }

    /// Waits for the hand-over, and gives the bonus id and the count that the run starts with.
    std::pair<int, int> awaitRun() {
        waitFor(MessagesVO::START_FREE_ROTAION, 10s);
        return {toInt(toNumber(slotServer().GetBonusId())), CExtraFreeRotationMessages::state().FreeSpinNumber};
    }

    Clip& target(int index, std::string_view container = "mcContainer") {
        return scene().child<Clip>(concat(container, ".mcTarget", index));
    }
};

struct Member {
    std::string name;
    int bonusId;
    /// What the second target leads to, when the reply names position 3 and 7 spins.
    std::pair<int, int> run;
    // The version sent with the pick after a normal entry: 1 gives "2@1", 0 gives "2@0".
    int version;
    // The same after a reconnect, where it can differ: Quillander goes from 1 to 0, Skedwyn stays
    // at 1.
    int resumedVersion;
    /// Where the other targets end; "up" if they are dimmed.
    std::string othersAt;
    /// From the pick to the hand-over.
    Seconds takes;
    /// What starts the spins, if they do not start by themselves.
    std::string button = {};

    // PrintToStringParamName() builds the test names from this, so `name` has to be unique and
    // made of letters, digits or underscores.
    friend void PrintTo(const Member& member, std::ostream* out) { *out << member.name; }
};

// The last three expect 10 spins although the award says 7, so their count does not come from the
// reply.
const Member MEMBERS[] = {
    {"Quillander", QUILLANDER, {4, 7}, 1, 0, "up", 0.4s},
    {"Pobstrake", POBSTRAKE, {4, 7}, 1, 0, "up", 0.4s},
    {"Kevanthe", KEVANTHE, {4, 7}, 1, 0, "up", 0.4s},
    {"Skedwyn", SKEDWYN, {7, 7}, 1, 1, "lose", 3.4s, "popupCollect.btnStart"},
    {"Wendrophe", WENDROPHE, {5, 7}, 1, 0, "up", 3.4s},
    {"Ruskabel", RUSKABEL, {5, 7}, 1, 1, "up", 0.4s, "mcContainer.btnStart"},
    {"Gruntavel", GRUNTAVEL, {4, 10}, 0, 0, "show_other", 0.7s},
    {"Yembrook", YEMBROOK, {4, 10}, 0, 0, "show_other", 1.2s},
    {"BrimvoltGrand", BRIMVOLT, {4, 10}, 0, 0, "show_other", 2.4s},
};

class PickOne : public PickOneTest, public testing::WithParamInterface<Member> {
protected:
    // `game` has its initializer further down, but that runs before this body, so it can be read
    // here.
    PickOne() {
        if (game.bonusId == SKEDWYN)
            addAsset("SkedwynPopups");
    }

    // Expects the pick to be made already. Ruskabel hands over only when its button is pressed,
    // while Skedwyn hands over by itself and needs its button afterwards; that is why the button
    // is pressed in two places. The step is scripted first, because the spins may begin as soon as
    // the hand-over is done.
    void playToTheRun() {
        scriptStep();
        if (game.bonusId == RUSKABEL)
            press(game.button);
        else
            waitFor([this] { return spy().count(MessagesVO::START_FREE_ROTAION) > 0; }, "the run", game.takes + 0.3s);
        EXPECT_EQ(toInt(toNumber(runId)), game.run.first);
        EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, game.run.second);
        if (game.bonusId == SKEDWYN)
            press(game.button);
        finishFreeSpins();
        EXPECT_EQ(spy().count(MessagesVO::START_FREE_ROTAION), 1);
        expectSettled();
    }

    // Keeps the id of the latest hand-over. An empty runId means that none has come, which the
    // "too early" check relies on.
    void watchRun() {
        spy().onMessage = [this](const Envelope& msg) {
            if (const std::string* id = msg.as(MessagesVO::START_FREE_ROTAION))
                runId = *id;
            return 0;
        };
    }

    const Member& game = GetParam();
    const Value award = R"({"data": {"spinsPosition": "3", "spins": 7}})"_value;
    std::string runId;
};

INSTANTIATE_TEST_SUITE_P(, PickOne, testing::ValuesIn(MEMBERS), testing::PrintToStringParamName());

TEST_P(PickOne, LeadsFromOnePickIntoItsFreeSpins) {
    enter(game.bonusId, award);
    watchRun();
    runFor(0.7s);
    EXPECT_FALSE(canTap("mcTarget1")) << "during the intro";
    runFor(2s);
    EXPECT_THAT(playingSounds(), Contains("bonus_select"));

    tap("mcTarget1");
    EXPECT_FALSE(canTap("mcTarget0"));
    runFor(0.25s);
    const Clip& other = target(0, game.bonusId == GRUNTAVEL ? "mcPopup" : "mcContainer");
    EXPECT_EQ(other.currentLabel(), game.othersAt);
    // Checks both directions: others that stay at "up" must be dimmed, and others with a label of
    // their own must not be.
    EXPECT_EQ(other.alpha() < 1, game.othersAt == "up");
    // 0.25s have passed since the pick, so this stops 0.15s short of the hand-over. For `takes` =
    // 3.4s that is 0.25 + 3.0 = 3.25s.
    runFor(game.takes - 0.4s);
    EXPECT_EQ(runId, "") << "too early";

    playToTheRun();
    // Targets count from 0 and choices from 1, so mcTarget1 sends 2. "1@1" belongs to the step
    // scripted for the free spins.
    EXPECT_THAT(choicesSent(), ElementsAre(concat("2@", game.version), "1@1"));
}

TEST_P(PickOne, CanBePlayedAfterAReconnect) {
    // The resumed state names no award; that comes with the reply queued below, once a target is
    // pressed.
    resumeBonus(CONFIG, game.bonusId, 1, R"({"data": {}})"_value);
    watchRun();
    answer(award);
    press("mcTarget1");
    playToTheRun();
    EXPECT_THAT(choicesSent(), ElementsAre(concat("2@", game.resumedVersion), "1@1"));
}

TEST_P(PickOne, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] { enter(game.bonusId, award); },
        [&] {
            press("mcTarget1");
            // Stops short of the hand-over, so that the game is left while it is still pending.
            runFor(game.takes - 0.2s);
        },
    });
}

TEST_F(PickOneTest, WendrophesMysteryShowsWhatItHeld) {
    enter(WENDROPHE, R"({"data": {"spinsPosition": 2, "spins": 12}})"_value);
    press("mcTarget2");
    runFor(1s);
    const Clip& mystery = target(2).child<Clip>("mcMystery");
    EXPECT_EQ(mystery.currentFrame(), 2);
    EXPECT_EQ(mystery.descendants<TextField>("txtCount").at(0)->text(), "12");
    EXPECT_EQ(target(0).currentLabel(), "lose_end");
}

TEST_F(PickOneTest, AMysteryPositionThatCannotBeReadNamesNoBonus) {
    // Wendrophe's bonus id is the position plus 2: position 3 gives 5 in MEMBERS, and "2.0" is
    // read as 2 and gives 4. A missing, null or non-numeric position gives 0, not 0 + 2, and the 7
    // spins are kept.
    const std::pair<const char*, int> cases[] = {
        {R"({"spins": 7})", 0},
        {R"({"spinsPosition": null, "spins": 7})", 0},
        {R"({"spinsPosition": "many", "spins": 7})", 0},
        {R"({"spinsPosition": "2.0", "spins": 7})", 4},
    };
    for (const auto& [data, bonusId] : cases) {
        enter(WENDROPHE, Value::object({{"data", Value::parse(data)}}));
        press("mcTarget1");
        EXPECT_EQ(awaitRun(), std::pair(bonusId, 7)) << data;
    }
}

TEST_F(PickOneTest, RuskabelsMysteryShowsWhatItHeldAndLeavesOnlyTheButton) {
    enter(RUSKABEL, R"({"data": {"spinsPosition": 4, "spins": 12}})"_value);
    press("mcTarget5");
    runFor(1s);
    EXPECT_THAT(playedSounds, Contains("bonus_click_mystery"));
    // The clip for the count stands on frame 5 for 12 spins, so its frame is not the count itself.
    // The two feature clips stand on frame 4, as position 4 says.
    EXPECT_EQ(target(5).child<Clip>("mcFreespinsCount").currentFrame(), 5);
    EXPECT_EQ(target(5).child<Clip>("mcFeature").currentFrame(), 4);
    EXPECT_EQ(target(5).child<Clip>("mcFeatureDescription").currentFrame(), 4);
    EXPECT_EQ(scene().child("mcContainer.mcBgShadow").alpha(), 0.5);
    EXPECT_FALSE(canTap("mcTarget0"));
    EXPECT_TRUE(canTap("btnStart"));
}

TEST_F(PickOneTest, SkedwynsSceneGrowsFromTheBonusSymbolOfTheLastReel) {
    // With three cells to a reel, cell 13 = 4 * 3 + 1 is row 1 of the fifth reel. Cell 0 has the
    // same symbol in row 0 of the first reel and must not be the one used.
    enter(SKEDWYN, Value::object(), {{0, 3}, {13, 3}});
    for (const int row : {0, 1, 2})
        EXPECT_EQ(scene().child(concat("mcSymbol", row)).visible(), row == 1);
}

TEST_F(PickOneTest, ABuiltInTableOffersThreeTargetsAndTheMaskKeepsInStep) {
    enter(YEMBROOK, Value::object());
    runFor(2s);
    EXPECT_EQ(scene().child<Clip>("mcMask").currentFrame(), scene().frameOf("select"));
    // The fourth target is not on offer, so this tap must send nothing.
    tap("mcTarget3");
    runFor(1s);
    EXPECT_THAT(choicesSent(), testing::IsEmpty());
    tap("mcTarget2");
    scriptStep();
    // The empty reply names neither number, so both come from the game: 5 and 15 for the third
    // target, against 4 and 10 for the second in MEMBERS.
    EXPECT_EQ(awaitRun(), std::pair(5, 15));
    EXPECT_THAT(playingSounds(), Not(Contains("bonus_select")));
}

TEST_F(PickOneTest, OnTheDesktopAHoverSoundsOnceAndEndsOnTheIdleFrame) {
    startup.deviceType = DeviceType::WEB;
    start("test/choices-desktop/config");
    scriptSpin({.bonusId = QUILLANDER});
    enterBonus();
    runFor(2.5s);
    // Drops the sounds of the entry, so that ElementsAre() can demand exactly one sound for two
    // RollOvers and a RollOut.
    playedSounds.clear();
    for (const EventKind move : {EventKind::RollOver, EventKind::RollOver, EventKind::RollOut}) {
        target(0).dispatch(move);
        runFor(0.3s);
    }
    EXPECT_THAT(playedSounds, ElementsAre(testing::HasSubstr("bonus_item_over")));
    EXPECT_EQ(target(0).currentLabel(), "up");
}

TEST_F(PickOneTest, OnTheDesktopATargetAnswersThePointer) {
    startup.deviceType = DeviceType::WEB;
    start("test/choices-desktop/config");
    scriptSpin({.bonusId = GRUNTAVEL});
    enterBonus();
    runFor(2s);
    Clip& first = target(0, "mcPopup");
    const Clip& table = first.child<Clip>("mcTable");
    first.dispatch(EventKind::RollOver);
    runFor(0.5s);
    EXPECT_EQ(first.currentLabel(), "over");
    // The last child is drawn on top, so the neighbours do not cover a target under the pointer.
    EXPECT_EQ(first.parent()->children().back().get(), &first);
    EXPECT_GT(table.currentFrame(), 1);

    first.dispatch(EventKind::RollOut);
    runFor(0.5s);
    EXPECT_EQ(first.currentLabel(), "out");
    EXPECT_EQ(table.currentFrame(), 1);
}

} // namespace
} // namespace solvenna::test
