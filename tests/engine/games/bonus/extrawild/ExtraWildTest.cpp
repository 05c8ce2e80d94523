// The extra-wild bonus games, played from the spin that wins them into their free spins, and Haskivo's gold symbol in
// those free spins.
#include "engine/games/bonus/extrawild/ExtraWildGames.h"
#include "engine/games/features/single/haskivo/HaskivoFeature.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/bonus/BonusGameHolder.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Swap = SlotMoverMessages::SymbolSwap;

constexpr const char* HASKIVO = "games/haskivo/config";
constexpr const char* REVEAL = "test/reveal/config";
/// Haskivo and the reveal on the desktop.
constexpr const char* REVEAL_DESKTOP = "test/reveal-desktop/config";
// The bonus ids choose the game that opens: EGG is Haskivo's changer and REVEAL_ID is Hobrenth's
// reveal, whichever of the configurations is loaded.
constexpr int EGG = 2;
constexpr int REVEAL_ID = 5;
// Unless a spin says otherwise, this is also what the bonus options hold until the egg's reply
// replaces them with its symbol.
constexpr int SPINS_WON = 10;

class ExtraWildTest : public BonusTest {
protected:
    ExtraWildTest() { addSounds({"bonusGameIntro", "SymbolsChange", "bonus_win"}, 0.2s); }

    // Call it after start(), and again after each new start(). It replaces the spy's handler, so a
    // test that wants to hear more has to call this one from its own.
    void listen() {
        spy().onMessage = [this](const Envelope& msg) {
            if (const Swap* swap = msg.as(SlotMoverMessages::CHANGE_REEL_SYMBOLS))
                swaps.push_back(concat(swap->from, ">", swap->to));
            if (const std::string_view* state = msg.as(SlotHudMessages::TRANSIT_TO))
                hudStates.emplace_back(*state);
            // The spy hears first: by a reply the feature has had the spin's start.
            if (msg.is(MessagesVO::GOT_SPIN))
                if (const auto* panel =
                        findModule<HaskivoFeature>()->find<Container>(HaskivoFeature::FEATURE_CLASS_NAME))
                    spinsShown.push_back(panel->child<TextField>(HaskivoFeature::TXT_FREESPINS_COUNT).text());
            return 0;
        };
    }

    // `latency` holds the reply back, so that a test can look at the game while it is still
    // waiting for the symbol.
    void enter(const char* config, int bonusId, const Value& reply, Seconds latency = 0s) {
        start(config);
        listen();
        scriptSpin({.bonusId = bonusId, .granted = SPINS_WON});
        answer(reply, 0, latency);
        enterBonus();
    }

    /// The steps of the free spins, with the gold form of `gold` on the first cell of each. They are scripted before
    /// a hand-over that starts the spins by itself.
    void scriptRun(int gold = 0, int spins = SPINS_WON) {
        // With gold 7 the first cell shows 17, the symbol that the swap "7>17" puts on the strips;
        // with 0 it shows a plain 5. Only the fourth spin wins.
        for (int spin = 1; spin <= spins; ++spin)
            scriptStep({.cells = {{0, gold == 0 ? 5 : gold + HaskivoFeature::GOLD_SYMBOLS_DIF}},
                        .win = spin == 4 ? 30.0 : 0.0});
    }

    // Plays the free spins to their end from whichever state the bonus left: spins that run by
    // themselves, an offer with a button, or a host that still shows its scene. Each of these is
    // looked for first, so none has to be there.
    void playRun() {
        for (const char* button : {"btnStart", "btnContinue"})
            if (canTap(button))
                tap(button);
        // A host that stayed waits for the player's first spin.
        if (findModule<BonusGameHolder>())
            press("ButtonStart");
        finishFreeSpins();
        expectSettled();
    }

    int count(std::string_view line) const {
        return static_cast<int>(std::ranges::count(logLines(), std::string(line)));
    }
    // The changer writes one such line to the log for each pass, which makes the log the only
    // counter of passes here. Changing the wording of that line breaks the tests that use this.
    int passes() const {
        return static_cast<int>(std::ranges::count_if(
            logLines(), [](const std::string& line) { return line.find("currentSymbol = ") != std::string::npos; }));
    }
    int played(std::string_view sound) const { return static_cast<int>(std::ranges::count(playedSounds, sound)); }
    Clip& changer() { return scene().child<Clip>(SymbolChanger::MC_CHANGER); }
    Clip& reveal() { return scene().child<Clip>(WildReveal::MC_REVEAL); }
    // Where the egg keeps its symbol for the free spins: "7" after a reply with wild 7. Hobrenth's
    // game leaves the number of spins there.
    static std::string bonusOptions() { return BonusGame::serverInterface().GetBonusOptions(); }

    std::vector<std::string> swaps;
    std::vector<std::string> hudStates;
    /// By the panel, at each free spin's reply.
    std::vector<std::string> spinsShown;
};

// Haskivo's changer

struct Passes {
    // The changer begins at 3, climbs to 10 and only then comes to 2. So 3 takes one pass, 10
    // takes eight and 2, the last in turn, takes nine.
    int wild;
    /// The last pass is the one that shows the wild.
    int passes;
};

class ChangerPassesTest : public ExtraWildTest, public testing::WithParamInterface<Passes> {};

TEST_P(ChangerPassesTest, StepsFromSymbolToSymbolUntilTheServersShows) {
    const Passes& expected = GetParam();
    enter(HASKIVO, EGG, Value::object({{"data", Value::object({{"wild", expected.wild}})}}));
    EXPECT_FALSE(changer().visible());
    EXPECT_TRUE(isVisible("startBtn1"));
    // Either of the two buttons starts the game, and both must go with the first press.
    press("startBtn2");
    EXPECT_FALSE(isVisible("startBtn1"));
    EXPECT_FALSE(isVisible("startBtn2"));
    // This sound marks the end of the last pass. The assertion stops the test here, as the counts
    // below mean nothing while the changer is still running.
    ASSERT_TRUE(runUntil([this] { return played("bonus_win") > 0; }, 10s));
    EXPECT_EQ(passes(), expected.passes);
    // The sound belongs to the change between two passes, so a symbol found on the first pass
    // plays none and symbol 10 plays seven.
    EXPECT_EQ(played("SymbolsChange"), expected.passes - 1);
    // The frames count from 1 and the symbols from 2, so symbol 10 is on frame 9.
    EXPECT_EQ(changer().child<Clip>(SymbolChanger::MC_SYMBOL_TO_SHOW).currentFrame(), expected.wild - 1);
    EXPECT_EQ(bonusOptions(), concat(expected.wild));
}

INSTANTIATE_TEST_SUITE_P(, ChangerPassesTest, testing::Values(Passes{3, 1}, Passes{2, 9}, Passes{10, 8}),
                         [](const auto& test) { return concat("Symbol", test.param.wild); });

TEST_F(ExtraWildTest, HaskivoPlaysFromTheEggIntoFreeSpinsWithTheGoldSymbol) {
    enter(HASKIVO, EGG, R"({"data": {"wild": 7}})"_value);
    EXPECT_THAT(playingSounds(), Contains("bonusGameIntro"));
    screenshot("haskivo-egg");
    press("startBtn1");
    ASSERT_TRUE(runUntil([this] { return played("bonus_win") > 0; }, 10s));
    EXPECT_THAT(choicesSent(), ElementsAre("1@0"));
    EXPECT_EQ(bonusOptions(), "7");
    screenshot("haskivo-named");

    // The scene stays for two seconds, and then the spins start by themselves.
    scriptRun(7);
    // Just short of the two seconds: the scene must still be there and no strip may have been
    // changed yet.
    runFor(1.9s);
    EXPECT_TRUE(scene().visible());
    EXPECT_THAT(swaps, IsEmpty());
    waitForExit(1s);
    EXPECT_THAT(hudStates, Contains(SlotHudMessages::STATE_FREESPIN));
    EXPECT_THAT(swaps, Contains("7>17"));
    EXPECT_FALSE(findModule<HaskivoFeature>()->child(HaskivoFeature::FEATURE_CLASS_NAME).visible())
        << "it is for the web";

    playRun();
    // Step 0 comes before the run, and the ten free spins are steps 1 to 10.
    EXPECT_THAT(stepsSent(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    // Read at the reply, when the spin under way is already taken off: the first of ten shows "9"
    // and the last "0".
    EXPECT_THAT(spinsShown, ElementsAre("9", "8", "7", "6", "5", "4", "3", "2", "1", "0"));
    // Every mover that took fresh strips got the gold symbol again; the last swap is the one at the end.
    EXPECT_GT(std::ranges::count(swaps, "7>17"), 2);
    // The swap must be forgotten with the free spins. One spin of the base game may send no
    // further swap and may show no 17.
    const auto swapsAtTheEnd = swaps.size();
    startSpin();
    runUntilIdle();
    EXPECT_EQ(swaps.size(), swapsAtTheEnd) << "the base game's strips were given the gold symbol";
    EXPECT_THAT(shownSymbols(), Not(Contains(17)));
}

TEST_F(ExtraWildTest, TheWebPanelShowsTheGoldSymbolAndCountsTheSpinsDownOnlyWithOne) {
    struct Run {
        // Both games run on the same configuration and with the same reply, so the difference in
        // the panel comes from the options that each leaves behind.
        int bonusId;
        /// The bonus options that the spin leaves, when not the spins won. The egg's reply replaces them with its
        /// symbol, which makes a gold one; with none the strips are left alone.
        std::optional<std::string> options;
        // The frame of the gold symbol's clip: 7 for symbol 7, and the first frame when there is
        // no gold symbol.
        int frame;
        std::vector<std::string> texts;
    };
    // Begins at "10" where the test before begins at "9", because the panel is read here at the
    // start of each spin, before the feature has counted it.
    const std::vector<std::string> countdown{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"};
    const Run runs[] = {
        {EGG, std::nullopt, 7, countdown},
        // Hobrenth's reveal keeps no symbol, so with no options there is none.
        {REVEAL_ID, "", 1, std::vector<std::string>(SPINS_WON, "10")},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(concat("bonus ", run.bonusId));
        start(REVEAL_DESKTOP);
        listen();
        // Both runs share one fixture, so swaps of the first would otherwise be taken for those of
        // the second.
        swaps.clear();
        std::vector<std::string> texts;
        std::vector<int> frames;
        std::vector<bool> shown;
        // `heard` is copied from the old handler before the new one is assigned, so the call at
        // the end reaches the one from listen() and not this one itself.
        spy().onMessage = [this, &texts, &frames, &shown, heard = spy().onMessage](const Envelope& msg) {
            // The spy hears first: the panel still shows what it showed before the spin.
            const auto* feature = findModule<HaskivoFeature>();
            // The spin that wins the bonus starts the slots too, when there is no panel yet. Such
            // a start is passed over, so the lists hold the free spins alone.
            if (msg.is(MessagesVO::START_SLOTS) && feature)
                if (const auto* panel = feature->find<Clip>(HaskivoFeature::FEATURE_CLASS_NAME)) {
                    shown.push_back(panel->visible());
                    texts.push_back(panel->child<TextField>(HaskivoFeature::TXT_FREESPINS_COUNT).text());
                    frames.push_back(panel->child<Clip>(HaskivoFeature::GOLD_SYMBOL).currentFrame());
                }
            return heard(msg);
        };
        Value extra;
        // An empty string counts as options too: it overwrites the number of spins. Without
        // `options` the reply is left as it is.
        if (run.options)
            extra = Value::object(
                {{"bonus", Value::object({{"hash", run.bonusId}, {"guid", "won"}, {"options", *run.options}})}});
        scriptSpin({.bonusId = run.bonusId, .granted = SPINS_WON, .extra = extra});
        answer(R"({"data": {"wild": 7}})"_value);
        enterBonus();
        scriptRun(run.options ? 0 : 7);
        // The egg waits for a press and then starts the spins by itself. The reveal runs without a
        // press and stays on its end, where playRun() starts the first spin.
        if (run.bonusId == EGG) {
            press("startBtn1");
            waitForExit(10s);
        } else {
            waitFor([this] { return reveal().currentLabel() == WildReveal::LABEL_END; }, "the end of the reveal", 5s);
        }
        playRun();
        // The three lists grow together, so ten texts here also prove that the two checks of each
        // entry below do not pass on empty lists.
        EXPECT_EQ(texts, run.texts);
        EXPECT_THAT(frames, testing::Each(run.frame));
        EXPECT_THAT(shown, testing::Each(true));
        EXPECT_EQ(swaps.empty(), run.options.has_value());
        EXPECT_FALSE(findModule<HaskivoFeature>()->find<Clip>(HaskivoFeature::FEATURE_CLASS_NAME));
        // The next run starts the slot anew, so neither scripted replies nor a loaded game may be
        // left over.
        forgetScript();
        unload();
    }
}

TEST_F(ExtraWildTest, HaskivoStopsOnTheFirstPassEndAfterALateReply) {
    enter(HASKIVO, EGG, R"({"data": {"wild": 4}})"_value, 1.5s);
    press("startBtn2");
    // The reply is still on its way, so the changer goes on from pass to pass and may not end yet,
    // although symbol 4 is only the second in its order.
    runFor(1s);
    EXPECT_GT(passes(), 1);
    EXPECT_EQ(played("bonus_win"), 0);
    ASSERT_TRUE(runUntil([this] { return played("bonus_win") > 0; }, 10s));
    EXPECT_EQ(changer().child<Clip>(SymbolChanger::MC_SYMBOL_TO_SHOW).currentFrame(), 3);
    scriptRun(4);
    waitForExit(3s);
    playRun();
}

TEST_F(ExtraWildTest, AReplyWithoutAWildStillEndsTheAnimationAndHandsOver) {
    // Before the press the egg is not waited for; during the passes they end at the next pass end.
    enter(HASKIVO, EGG, R"({"data": {}})"_value);
    // Has to be scripted now: with no symbol to wait for, the egg hands over without a press, and
    // its spins start at once.
    scriptRun();
    runFor(0.5s);
    EXPECT_FALSE(isVisible("startBtn1"));
    waitForExit(3s);
    playRun();

    forgetScript();
    unload();
    // A wild of 0 counts as none. It comes a second late, so this time the press is made before
    // the game can know that there is no symbol.
    enter(HASKIVO, EGG, R"({"data": {"wild": 0}})"_value, 1s);
    scriptRun();
    press("startBtn1");
    waitForExit(5s);
    playRun();

    forgetScript();
    unload();
    enter(REVEAL, REVEAL_ID, R"({"data": {}})"_value);
    scriptRun();
    waitFor([this] { return reveal().currentLabel() == WildReveal::LABEL_END; }, "the end of the reveal", 5s);
    // With no symbol to go to, the clip stays on its first frame, but the reveal still plays to
    // its end.
    EXPECT_EQ(reveal().child<Clip>(WildReveal::MC_SYMBOLS).currentFrame(), 1);
    playRun();
}

TEST_F(ExtraWildTest, HaskivoResumesTheNamedSymbolWithoutARequest) {
    // The bonus is restored at its first step with the symbol already in its data. The changer
    // still plays, three passes for symbol 5, but no choice may be sent again.
    resumeBonus(HASKIVO, EGG, 1, R"({"counter": 10, "data": {"wild": 5}})"_value);
    listen();
    scriptRun(5);
    press("startBtn1");
    ASSERT_TRUE(runUntil([this] { return played("bonus_win") > 0; }, 10s));
    EXPECT_EQ(passes(), 3);
    EXPECT_EQ(bonusOptions(), "5");
    EXPECT_THAT(choicesSent(), IsEmpty());
    waitForExit(3s);
    EXPECT_THAT(swaps, Contains("5>15"));
    playRun();
    // No step 0 this time, since that one was made before the game was left.
    EXPECT_EQ(stepsSent().front(), 1);
}

TEST_F(ExtraWildTest, HaskivoGoesStraightOnWithFreeSpinsUnderWayAndTheirSymbol) {
    // Seven of the ten spins are left at step 3, so seven steps are scripted below. The restored
    // data have no wild; the symbol can only come from the options, patched in before the start.
    scriptRestore(EGG, 3, R"({"all": 10, "counter": 7, "data": {}})"_value);
    patchReply("bets", R"({"bonus": {"options": "6"}})"_value);
    scriptRun(6, 7);
    start(HASKIVO);
    listen();
    waitFor([this] { return findModule<HaskivoFeature>()->goldSymbol() == 6; }, "the gold symbol");
    // Passes both when there is no bonus game and when there is one whose scene was not put on the
    // stage; either way the player sees no egg.
    EXPECT_EQ(findBonusGame() ? findBonusGame()->scene().stage() : nullptr, nullptr);
    playRun();
    EXPECT_EQ(stepsSent().front(), 3);
    EXPECT_THAT(choicesSent(), Not(Contains("1@0")));
    EXPECT_THAT(swaps, Contains("6>16"));
}

// Hobrenth's reveal

TEST_F(ExtraWildTest, HobrenthHoldsItsRevealUntilTheReplyAndOffersTheSpins) {
    // The late reply leaves time to see both places where the reveal stops: on its start label
    // until its timer ends, and on the hidden symbol until the reply is in.
    enter(REVEAL, REVEAL_ID, R"({"data": {"wild": 5}})"_value, 3s);
    EXPECT_THAT(playingSounds(), Contains("bonusGameIntro"));
    runFor(1.3s);
    EXPECT_FALSE(reveal().isPlaying());
    EXPECT_EQ(reveal().currentLabel(), WildReveal::LABEL_START);
    waitFor([this] { return reveal().currentLabel() == WildReveal::LABEL_HIDDEN; }, "the hidden symbol", 2s);
    runFor(0.5s);
    // Half a second later it must still stand there, which tells a real stop from a label that is
    // merely passed.
    EXPECT_FALSE(reveal().isPlaying());
    EXPECT_EQ(reveal().currentLabel(), WildReveal::LABEL_HIDDEN);

    waitFor([this] { return reveal().currentLabel() == WildReveal::LABEL_END; }, "the end of the reveal", 4s);
    EXPECT_EQ(reveal().child<Clip>(WildReveal::MC_SYMBOLS).currentFrameLabel(), "symbol5");
    screenshot("hobrenth-reveal");
    // Unlike the egg, this game leaves the options as the spin set them, so the free spins find
    // "10" there.
    EXPECT_EQ(bonusOptions(), concat(SPINS_WON)) << "the symbol is not kept";
    EXPECT_THAT(hudStates, Contains(SlotHudMessages::STATE_POPUP_PRESPIN));
    // The host stays with the reveal on its end until the first free spin.
    scriptRun();
    runFor(1s);
    // Nothing has pressed the start button yet, so a second of waiting may not end the game.
    ASSERT_TRUE(findBonusGame());
    EXPECT_EQ(reveal().currentLabel(), WildReveal::LABEL_END);
    playRun();
    EXPECT_FALSE(findModule<BonusGameHolder>());
    EXPECT_EQ(choicesSent().front(), "1@0");
}

TEST_F(ExtraWildTest, HobrenthPlaysOnPastASymbolThatItCannotShow) {
    // The art has no label for symbol 11. The missing label is logged, and the reveal and the free
    // spins go on all the same.
    enter(REVEAL, REVEAL_ID, R"({"data": {"wild": 11}})"_value);
    waitFor([this] { return reveal().currentLabel() == WildReveal::LABEL_END; }, "the end of the reveal", 5s);
    EXPECT_THAT(logLines(), Contains(testing::HasSubstr("symbol11")));
    scriptRun();
    playRun();
}

TEST_F(ExtraWildTest, HobrenthShowsItsSceneWhenResumedInTheFreeSpins) {
    // Haskivo skips its scene in this state, whereas this game must show its own and wait there
    // for the player to go on with the seven spins left.
    scriptRestore(REVEAL_ID, 3, R"({"all": 10, "counter": 7, "data": {}})"_value);
    scriptRun(0, 7);
    start(REVEAL);
    waitForScene();
    EXPECT_TRUE(scene().visible());
    playRun();
    EXPECT_EQ(stepsSent().front(), 3);
}

TEST_F(ExtraWildTest, HobrenthResumesANamedSymbolWithoutARequest) {
    // The symbol comes from the restored data, so the reveal reaches its end without asking the
    // server for it.
    resumeBonus(REVEAL, REVEAL_ID, 1, R"({"counter": 10, "data": {"wild": 9}})"_value);
    waitFor([this] { return reveal().currentLabel() == WildReveal::LABEL_END; }, "the end of the reveal", 5s);
    EXPECT_EQ(reveal().child<Clip>(WildReveal::MC_SYMBOLS).currentFrameLabel(), "symbol9");
    scriptRun();
    playRun();
    EXPECT_THAT(choicesSent(), Not(Contains("1@0")));
}

// Leaving

TEST_F(ExtraWildTest, HaskivoCanBeLeftAtAnyStep) {
    // Each step goes on from the one before: entered, pressed, and then 1, 3.5 and 4.5 s later.
    // Symbol 2 takes nine passes, which keeps the changer busy for longest.
    leaveAfterEachOf({
        [&] { enter(HASKIVO, EGG, R"({"data": {"wild": 2}})"_value, 0.5s); },
        [&] { press("startBtn1"); },
        [&] { runFor(1s); },
        [&] { runFor(2.5s); },
        [&] { runFor(1s); },
    });
}

TEST_F(ExtraWildTest, HobrenthCanBeLeftAtAnyStepAndEndsAllThatItStarted) {
    // The reply takes 2.5 s, so the leaves after 1 s and 2 s come while it is awaited, and the
    // last one, after 4 s, comes behind it.
    leaveAfterEachOf({
        [&] { enter(REVEAL, REVEAL_ID, R"({"data": {"wild": 3}})"_value, 2.5s); },
        // Its start timer is still running, and then its wait at "hidden".
        [&] { runFor(1s); },
        [&] { runFor(1s); },
        [&] { runFor(2s); },
    });
}

} // namespace
} // namespace solvenna::test
