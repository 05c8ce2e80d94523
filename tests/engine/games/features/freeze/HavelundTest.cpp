/*
 * Drives a freeze feature through respins and a fire feature through free spins of the same game.
 * The fixture wraps the recorder of its base class: it samples both features as certain messages
 * pass, then hands each message on, so its lists fill while the game runs. Cells are numbered down
 * the reels, three to a reel, and a reel with all three cells frozen becomes a stack and leaves
 * the list of held cells. Changed assets and restored runs have to be in place before `startWith`,
 * and replies are scripted in the order in which the spins use them.
 */
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/freeze/HavelundFreespinFeature.h"
#include "engine/games/features/freeze/HavelundFreezeSymbolFeature.h"
#include "engine/games/features/freeze/RespinFreezeTest.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/view/CSlots.h"
#include "probe/StageQuery.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Cells = std::map<int, int>;

constexpr const char* CONFIG = "test/havelund/config";
constexpr int FROZEN = HavelundFreezeSymbolFeature::ID_SYMBOL;
constexpr int FIRE = HavelundFreespinFeature::FEATURE_SYMBOL;
constexpr int RESPINS = 2;
constexpr int HAVELUND_FREE_SPINS = 3;

// Takes the map by value, so the caller's trigger stays as it was and several replies can build on
// it. A cell that is already in the map is overwritten.
Cells with(Cells cells, std::initializer_list<int> frozen) {
    for (const int cell : frozen)
        cells[cell] = FROZEN;
    return cells;
}

class HavelundTest : public RespinFreezeTest {
protected:
    void startWith() {
        // The recorder keeps a reference to this message id, not a copy, so the id has to outlive
        // the call.
        startRecording(CONFIG, {"FeatureSymbolStop", "addFlash", "featureAnim"}, MessagesVO::LAST_REEL_STOPED);
        // The recorder is copied before its place is taken and is called last. Without that call
        // the symbol changes, releases and wheels would no longer be noted.
        const auto recordTheRest = spy().onMessage;
        spy().onMessage = [this, recordTheRest](const Envelope& msg) {
            if (msg.is(RespinFeatureMessages::END))
                seen.emplace_back("end");
            if (msg.is(MessagesVO::START_SLOTS))
                seen.emplace_back("start");
            // Asks the feature as the last reel stops, in the paid spin as in the respins. A 1
            // means that a stack stands.
            if (msg.is(MessagesVO::LAST_REEL_STOPED))
                stacksShown.push_back(send(HavelundFreezeSymbolFeature::IS_ACTIVE));
            if (const auto* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL)) {
                // Read while the change is being sent, which shows whether the clip goes before or
                // after the reel has its symbol. A cell counts as covered if it is held or its
                // reel is a stack: cell 11 is on reel 11 / 3 = 3.
                const auto stacks = freeze().stackReels();
                coveredAtChange.push_back(freeze().heldCells().holds(change->index) ||
                                          std::ranges::count(stacks, change->index / CSlots::Height()) > 0);
            }
            // A reel without a fire gives null here, noted as "none".
            if (msg.is(MessagesVO::END_SLOTS) && fire().isActive())
                fires.push_back(fire().reelFire() ? fire().reelFire()->name() : "none");
            return recordTheRest(msg);
        };
    }

    HavelundFreezeSymbolFeature& freeze() { return *findModule<HavelundFreezeSymbolFeature>(); }
    HavelundFreespinFeature& fire() { return *findModule<HavelundFreespinFeature>(); }
    std::vector<int> held() { return freeze().heldCells().cells(); }
    // Leaves out holds, releases and mutes, so that symbol changes can be placed against the
    // starts of spins and the end of the respins.
    std::vector<std::string> changesAndEnds() {
        std::vector<std::string> picked;
        std::ranges::copy_if(seen, std::back_inserter(picked), [](const std::string& entry) {
            return entry.find('=') != std::string::npos || entry == "end" || entry == "start";
        });
        return picked;
    }
    long shown(std::string_view clip) { return static_cast<long>(sim::findVisible(sim().stage(), clip).size()); }
    long soundsOf(std::string_view name) { return std::ranges::count(playedSounds, name); }

    /// Three free spins: the fire lands on reel 1, then on the leftmost of reels 2 and 4 after a win, then stays.
    void scriptFreeSpins() {
        scriptSpin({.bonusId = HAVELUND_FREE_SPINS, .granted = 3});
        // The reels follow from the cells: 3 / 3 = 1, then 6 / 3 = 2 and 12 / 3 = 4.
        scriptStep({.cells = {{3, FIRE}}});
        scriptStep({.cells = {{6, FIRE}, {12, FIRE}}, .win = 20});
        scriptStep();
    }

    void playFreeSpins() {
        spin();
        press("ButtonStart");
        finishFreeSpins();
    }

    std::vector<int> stacksShown;
    /// For each symbol given back: whether its frozen clip still stood over it.
    std::vector<bool> coveredAtChange;
    std::vector<std::string> fires;
};

TEST_F(HavelundTest, FreezeAndStackThroughTheRespinsAndGiveTheSymbolsBackAtTheNextSpin) {
    startWith();
    // Cells 3, 4 and 5 fill reel 1, which is a stack from the first spin on. Cells 0 and 10 are
    // single ones on reels 0 and 3.
    const Cells trigger{{0, FROZEN}, {3, FROZEN}, {4, FROZEN}, {5, FROZEN}, {10, FROZEN}};
    scriptSpin({.cells = trigger, .bonusId = RESPINS, .bonusRows = {}, .granted = 3});
    scriptStep({.cells = with(trigger, {13})});
    // Cells 9 and 11 join cell 10 and make reel 3 the second stack. Cell 14 comes with the last
    // respin and stays unfrozen.
    scriptStep({.cells = with(trigger, {13, 9, 11})});
    scriptStep({.cells = with(trigger, {13, 9, 11, 14})});
    startSpin();
    waitFor(RespinFeatureMessages::END);
    runUntilIdle();

    EXPECT_THAT(freeze().stackReels(), ElementsAre(1, 3));
    EXPECT_THAT(held(), ElementsAre(0, 13))
        << "the stack of reel 3 took its frozen cell; the last respin freezes nothing";
    EXPECT_THAT(stacksShown, ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(soundsOf("FeatureSymbolStop"), 2);
    EXPECT_THAT(choicesSent(), ElementsAre("1@1", "1@2", "1@3"));
    EXPECT_EQ(shown("SymbolStack2"), 2) << "until the next spin";
    EXPECT_EQ(std::ranges::count(seen, "release 0"), 1);

    seen.clear();
    scriptSpin({});
    spin();
    // The stacks are written back first, reel by reel, and the single cells after them. Cell 14 is
    // not in the list because it did not freeze.
    EXPECT_THAT(changesAndEnds(), ElementsAre("start", "3=2", "4=2", "5=2", "9=2", "10=2", "11=2", "0=2", "13=2"));
    EXPECT_THAT(coveredAtChange, Each(true)) << "the clips go only once the reels show the symbol";
    EXPECT_THAT(held(), IsEmpty());
    EXPECT_EQ(shown("SymbolStack2"), 0);
    EXPECT_EQ(send(HavelundFreezeSymbolFeature::IS_ACTIVE), 0);
    EXPECT_EQ(logLinesEndingWith("gives back the frozen cell 13"), 1);
    expectSettled();
}

TEST_F(HavelundTest, GiveTheSymbolsBackAtOnceWhenTheRespinsEndAfterTheNextAutoSpinHasStarted) {
    startWith();
    scriptSpin({.cells = {{0, FROZEN}}, .bonusId = RESPINS, .bonusRows = {}, .granted = 2});
    scriptStep({.cells = {{0, FROZEN}, {13, FROZEN}}});
    scriptStep({.cells = {{0, FROZEN}, {13, FROZEN}}});
    scriptSpin({});
    startAutoSpins(2);
    // The four starts are the paid spin, its two respins and the second auto spin.
    waitFor([this] { return std::ranges::count(seen, "start") == 4; }, "the auto spin after the respins");
    runUntilIdle();
    EXPECT_THAT(stacksShown, ElementsAre(0, 0, 0, 0)) << "single cells are no stack";
    // The respins end after the fourth start, so the start that would normally give the symbols
    // back has already passed. They are written right after the end instead.
    EXPECT_THAT(changesAndEnds(), ElementsAre("start", "start", "start", "start", "end", "0=2", "13=2"));
    EXPECT_THAT(held(), IsEmpty());
    expectSettled();
}

TEST_F(HavelundTest, ComeBackWithTheFrozenCellsAndStacksOfUnfinishedRespins) {
    // The 2 is the step at which the run goes on, and the request after the button carries it.
    scriptRestore(RESPINS, 2, R"({"counter": 1})"_value);
    // Cells 6, 7 and 8 fill reel 2 and come back as a stack, while cell 1 is alone on reel 0 and
    // comes back held.
    patchReply("bets", Value::object({{"wheels", windowOf({.cells = with({}, {1, 6, 7, 8})})}}));
    startWith();
    runFor(1s);
    EXPECT_THAT(freeze().stackReels(), ElementsAre(2));
    EXPECT_THAT(held(), ElementsAre(1));
    EXPECT_EQ(send(HavelundFreezeSymbolFeature::IS_ACTIVE), 1);
    scriptStep({.cells = with({}, {1, 6, 7, 8})});
    press("ButtonStart");
    waitFor(RespinFeatureMessages::END);
    EXPECT_THAT(stepsSent(), ElementsAre(2));
    expectSettled();
}

TEST_F(HavelundTest, BurnAFireOnTheReelOfTheFeatureSymbolInEachFreeSpinAndWaitForItToGoOut) {
    startWith();
    scriptFreeSpins();
    spin();
    waitFor([this] { return fire().isActive() && canTap("ButtonStart"); }, "the end of the intro");
    EXPECT_NE(engine::asset("HavelundFreespinFeature").parent(), nullptr);
    EXPECT_THAT(stepsSent(), IsEmpty()) << "the player starts the run";
    press("ButtonStart");
    // Stops at this message because the outro still shows then, with the feature's clip already
    // off the stage. `finishFreeSpins` below plays on until the feature is no longer active.
    waitFor(MessagesVO::END_FREE_ROTATION, 120s);
    EXPECT_THAT(fires, ElementsAre("mcReel1", "mcReel2", "mcReel2"));
    EXPECT_EQ(soundsOf("addFlash"), 3);
    EXPECT_EQ(soundsOf("featureAnim"), 3);
    EXPECT_EQ(fire().featureReel(), 2) << "a spin without the symbol keeps the fire where it was";
    EXPECT_THAT(choicesSent(), ElementsAre("1@1", "1@2", "1@3"));
    EXPECT_EQ(shown("HavelundFeatureOutro"), 1);
    EXPECT_EQ(engine::asset("HavelundFreespinFeature").parent(), nullptr);
    finishFreeSpins();
    EXPECT_FALSE(fire().isActive());
    expectSettled();
}

TEST_F(HavelundTest, PlayTheIntroAgainWhenUnfinishedFreeSpinsComeBack) {
    // One spin of this run is left to play, and it goes out as step 3. Its fire symbol on cell 9
    // lights reel 3.
    scriptRestore(HAVELUND_FREE_SPINS, 3, R"({"all": 3, "counter": 1, "summ": 20})"_value);
    startWith();
    scriptStep({.cells = {{9, FIRE}}});
    waitFor([this] { return fire().isActive() && canTap("ButtonStart"); }, "the end of the intro");
    press("ButtonStart");
    finishFreeSpins();
    EXPECT_THAT(fires, ElementsAre("mcReel3"));
    EXPECT_THAT(choicesSent(), ElementsAre("1@3"));
    expectSettled();
}

TEST_F(HavelundTest, PlayTheFreeSpinsWhenTheArtLacksItsIntroAndOutros) {
    // A run that waited for one of these clips to end would hang. The fire's outro is asked for in
    // each of the three free spins, the other two clips once in the run.
    for (const char* clip : {"HavelundFeatureIntro", "HavelundFeatureOutro", "ReelFireOutro"})
        removeAsset(clip);
    startWith();
    scriptFreeSpins();
    playFreeSpins();
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 3));
    EXPECT_EQ(logLinesEndingWith("can not find resource: HavelundFeatureIntro"), 1);
    EXPECT_EQ(logLinesEndingWith("can not find resource: ReelFireOutro"), 3);
    EXPECT_EQ(logLinesEndingWith("can not find resource: HavelundFeatureOutro"), 1);
    expectSettled();
}

TEST_F(HavelundTest, GoOnWithTheFreeSpinsWhenTheFeatureClipHasNoFireForTheReel) {
    // This clip has the labels of the loop but no fires inside. The fire belongs on reels 1, 2 and
    // 2 in turn, hence one log line for reel 1 and two for reel 2.
    addAsset("HavelundFreespinFeature", R"({"frames": 20, "labels": {"loop_spin_start": 2, "loop_spin_end": 8}})");
    startWith();
    scriptFreeSpins();
    playFreeSpins();
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 3));
    EXPECT_EQ(logLinesEndingWith("has no fire for reel 1"), 1);
    EXPECT_EQ(logLinesEndingWith("has no fire for reel 2"), 2);
    expectSettled();
}

} // namespace
} // namespace solvenna::test
