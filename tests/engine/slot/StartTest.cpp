/*
 * Starts whole games in a simulated lobby and checks the way from launch to a playable slot, and
 * how a start fails. A test first alters what the start will read, such as game settings, sound
 * files, replies or startup values. It then launches, lets time pass until a message or state is
 * reached, and looks at progress, requests, sounds and the events told to the lobby. The closing
 * tests need no slot: they hold the phases and ranks that decide the order in which features are
 * made.
 */
#include "engine/core/CCasinoSounds.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/loader/mobile/AssetManager.h"
#include "engine/slot/config/MobileSlotConfig.h"
#include "engine/slot/controller/CSlotSoundsController.h"
#include "engine/slot/controller/SlotHudController.h"
#include "engine/slot/features/FeatureClasses.h"
#include "engine/slot/features/FeatureTable.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "engine/slot/utils/SlotSounds.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/view/SlotHudView.h"
#include "engine/slot/view_controller/CHeader.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "support/engine/SlotTest.h"

#include <gmock/gmock.h>

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

class SlotStart : public SlotTest {
protected:
    double progress() { return theEngine().loadingProgressPercents(); }
};

TEST_F(SlotStart, ProgressRisesAndReachesOneOnlyAfterTheMinimumTime) {
    launch(OSTRIVAL);
    // Loaded assets stand for half the progress. Login brings it above 0.9 within the first
    // second, yet it stays below 1 until about 3.1s after the launch.
    waitFor([&] { return progress() == 0.5; }, "the assets");
    waitFor(SlotControllerMessages::ON_LOGGED);
    EXPECT_LT(now(), 1s);
    EXPECT_THAT(progress(), AllOf(Gt(0.9), Lt(1)));
    waitFor([&] { return progress() == 1; }, "the end of loading");
    EXPECT_NEAR(now().count(), 3.1, 0.15);
    EXPECT_EQ(CSlots::Width(), 5);
    EXPECT_EQ(CSlots::Height(), 3);
    EXPECT_EQ(slotServer().GetMaxLines(), 20);
    EXPECT_EQ(spy().count(SlotControllerMessages::ON_LOGGED), 1);
    EXPECT_THAT(playedSounds, Contains("MainAmbient"));
}

TEST_F(SlotStart, ASlowLoadIsReadyWithItsLastSound) {
    // Four seconds outlast the minimum loading time, so nothing is left to wait for when ON_LOGGED
    // comes and progress is already 1.
    patchReply("bets", {}, 4s);
    launch(OSTRIVAL);
    waitFor(SlotControllerMessages::ON_LOGGED);
    EXPECT_EQ(progress(), 1);
}

TEST_F(SlotStart, UnloadingAtAnyMomentOfTheStartLeavesNothingBehind) {
    for (const char* game : {OSTRIVAL, DESKTOP}) {
        // Each number of frames cuts the start off at another point, from before its first frame
        // to eleven frames in.
        for (int frames = 0; frames < 12; ++frames) {
            launch(game);
            runFrames(frames);
            unload();
            // Reset after the unload, so that a callback left over from the start shows itself as
            // a changed progress or a new lobby event. The 4s exceed the 3.1s that a full start
            // takes.
            Engine::state().loadingProgressPercents = 0;
            lobbyEvents.clear();
            runFor(4s);
            EXPECT_EQ(Engine::state().loadingProgressPercents, 0) << game << " " << frames;
            EXPECT_THAT(lobbyEvents, IsEmpty()) << game << " " << frames;
        }
    }
}

TEST_F(SlotStart, AFailedAssetIsReportedOnce) {
    // One movie fails by its status and the other by its content. Either may fail first, so the
    // patterns accept both names, but only one of them may be reported and the balance must not be
    // asked for.
    reply("Slots.movie", SimulatedReply::withStatus(404), 99);
    reply("Hud.movie", SimulatedReply::ok("no movie"), 99);
    launch(OSTRIVAL);
    runFor(30s);
    EXPECT_THAT(eventsOf("ERROR"), ElementsAre(MatchesRegex("file .*main/(Slots|Hud).movie unable to load")));
    EXPECT_THAT(eventsOf("FILE_ERROR"), ElementsAre(MatchesRegex(".*main/(Slots|Hud).movie")));
    EXPECT_THAT(requests("balance"), IsEmpty());
}

TEST_F(SlotStart, AnAssetOutsideTheContentFolderIsNeverFetched) {
    // The failure is reported like that of a file that could not be loaded, though no request goes
    // out.
    editGame([](const Xml& game) { game["res_mobile"].append("res").setAttribute("url", "../secret.movie"); });
    launch(OSTRIVAL);
    runFor(1s);
    EXPECT_THAT(eventsOf("ERROR"), ElementsAre(EndsWith("../secret.movie unable to load")));
    EXPECT_THAT(requests("secret.movie"), IsEmpty());
}

TEST_F(SlotStart, AGameWithoutAssetsFailsInsteadOfWaiting) {
    // The game has parameters but no resources, so there is no file whose arrival could move the
    // start on; it has to end in an error.
    addFile("bare.xml", R"(<casino get_balance_url="/game/balance"><slot_games><game id="151"><game_params/></game>
                           </slot_games></casino>)");
    launch("bare");
    runFor(5s);
    EXPECT_THAT(eventsOf("ERROR"), ElementsAre(StartsWith("Start game error")));
    EXPECT_LT(progress(), 1);
}

TEST_F(SlotStart, TheSoundListAloneSaysWhatIsLoaded) {
    // Three names lead to two requests, and only Spin ends up as a sound.
    addFile("games/ostrival/sounds/sounds.json", R"({"Spin": "mp3", "Missing": "mp3", "../../../../x": "mp3"})");
    start(OSTRIVAL);
    EXPECT_TRUE(MobileSlotConfig::hasSoundList());
    EXPECT_THAT(requests("*.mp3"), SizeIs(2));
    EXPECT_THAT(sounds().sounds, ElementsAre(Field(&CCasinoSounds::SoundRecord::Name, "Spin")));

    // An empty object gives no sounds at all rather than a return to the known names.
    addFile("games/ostrival/sounds/sounds.json", "{}");
    start(OSTRIVAL);
    EXPECT_THAT(sounds().sounds, IsEmpty());
}

TEST_F(SlotStart, ALongSoundListIsLoadedAShareAFrameAndTheSlotIsBuiltWithAllOfIt) {
    constexpr int SOUNDS = 40;
    Value list = Value::object();
    for (int index = 0; index < SOUNDS; ++index) {
        const std::string name = concat("Tone", index);
        list.set(name, "mp3");
        addFile(concat("games/ostrival/sounds/", name, ".mp3"), silentMp3(0.1s));
    }
    addFile("games/ostrival/sounds/sounds.json", list.toJson());
    launch(OSTRIVAL);
    std::size_t asked = 0;
    std::size_t mostInAFrame = 0;
    // The loop steps frame by frame up to the login; the limit of 600 keeps a start that never
    // logs in from hanging the test.
    for (int frames = 0; spy().count(SlotControllerMessages::ON_LOGGED) == 0 && frames < 600; ++frames) {
        runFrames(1);
        const std::size_t soFar = requests("*.mp3").size();
        // exchange hands back the earlier total while storing the new one, so the difference is
        // this frame's requests: 8 before and 12 now count as 4.
        mostInAFrame = std::max(mostInAFrame, soFar - std::exchange(asked, soFar));
    }
    EXPECT_EQ(asked, SOUNDS);
    EXPECT_LT(mostInAFrame, SOUNDS / 2) << "no one frame reads them all";
    EXPECT_EQ(sounds().sounds.size(), SOUNDS);
}

TEST_F(SlotStart, WithoutASoundListEachKnownNameIsTriedOnce) {
    setParam("has_smallwin_sounds_pool", true);
    // Text that cannot be read as a list counts as no list, so the start falls back on the names
    // it knows.
    addFile("games/ostrival/sounds/sounds.json", "not a list");
    for (const char* name : {"SmallWin0", "SmallWin1"})
        addFile(concat("games/ostrival/sounds/", name, ".mp3"), silentMp3(0.1s));
    start(OSTRIVAL);
    EXPECT_FALSE(MobileSlotConfig::hasSoundList());
    EXPECT_THAT(requests("ReelStop.mp3"), SizeIs(1));
    EXPECT_TRUE(sounds().HasSound("ScatterStop4"));
    // The plain "SmallWin" is no member of the pool: counting it would have the last index play nothing.
    EXPECT_EQ(CSoundsList::state().smallWinPool, 2);
}

TEST_F(SlotStart, TheDefaultSoundListHasThePoolsBetweenTheReelsAndTheWins) {
    setParam("has_smallwin_sounds_pool", true);
    setParam("has_spin_bg_sounds_pool", true);
    editGame([](const Xml& game) { game.append("winSounds").append("winSound").setAttribute("sounds", "Cheer"); });
    start(OSTRIVAL);
    std::vector<std::string> names;
    for (const SoundFile& file : defaultSoundFiles())
        names.push_back(file.name);
    const auto pools = std::ranges::find(names, "SmallWin0");
    // Guards the range below: were SmallWin0 not found, the difference would be 0 and pools + 11
    // would run past the end. Eleven is five names for each of the two pools, and Cheer from
    // winSounds.
    ASSERT_GE(names.end() - pools, 11);
    EXPECT_THAT(std::vector(pools, pools + 11),
                ElementsAre("SmallWin0", "SmallWin1", "SmallWin2", "SmallWin3", "SmallWin4", "SpinBg0", "SpinBg1",
                            "SpinBg2", "SpinBg3", "SpinBg4", "Cheer"));
}

TEST_F(SlotStart, AFeatureGetsItsSoundsOrLearnsThatThereAreNone) {
    addFile("games/ostrival/sounds/horn.mp3", silentMp3(0.1s));
    start(OSTRIVAL);
    int calls = 0;
    // With no names the callback runs before load returns.
    FeatureSoundsLoader::load(this, {}, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // With names it waits for a later frame and runs once for the whole list, even though no file
    // was added for "absent".
    FeatureSoundsLoader::load(this, {"horn", "absent"}, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    runFrames(3);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(sounds().HasSound("horn"));

    // This time the slot is the owner instead of the test, and unloading it before the sounds are
    // in has to cancel the callback.
    FeatureSoundsLoader::load(slot(), {"horn"}, [&] { ++calls; });
    unload();
    runFrames(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(SlotStart, TheDesktopPlaysBeforeItsSoundsHaveCome) {
    patchReply("sounds.movie", {}, 2s);
    // The desktop never scales a game: its host makes the stage as large as the art.
    sim().stage().resize(800, 556);
    start(DESKTOP);
    // The slot is up while the sounds movie is still on its way: no sounds controller exists yet,
    // and ReelStop is looked for only after START_SOUNDS_ON_LOAD.
    EXPECT_EQ(theEngine().loadingProgressState(), 2);
    EXPECT_EQ(findModule<CSlotSoundsController>(), nullptr);
    waitFor(CSlotSoundsController::START_SOUNDS_ON_LOAD);
    EXPECT_TRUE(sounds().HasSound("ReelStop"));
    spin();
    EXPECT_EQ(shownSymbols(), slotServer().GetWheel());
    screenshot("desktop");
}

TEST_F(SlotStart, TheDesktopPlaysWithoutADamagedSoundsMovieAndNamesItToTheHost) {
    // Unlike a missing game movie, a broken sounds movie does not stop the start; it is named once
    // in FILE_ERROR, and a spin still shows the server's symbols.
    reply("sounds.movie", SimulatedReply::ok("no movie"), 99);
    sim().stage().resize(800, 556);
    start(DESKTOP);
    runFor(5s);
    EXPECT_THAT(eventsOf("FILE_ERROR"), ElementsAre(EndsWith("test/desktop/sounds")));
    spin();
    EXPECT_EQ(shownSymbols(), slotServer().GetWheel());
}

TEST_F(SlotStart, TheDesktopReportsAMissingGameMovie) {
    // The setting names the movie, and the report shows the name in lower case.
    setParam("hud", "NoSuchHud");
    launch(DESKTOP);
    runFor(60s);
    EXPECT_THAT(eventsOf("ERROR"), ElementsAre(EndsWith("/nosuchhud unable to load")));
    EXPECT_THAT(requests("balance"), IsEmpty());
}

TEST_F(SlotStart, ALostConnectionEndsTheSession) {
    // Login stalls at the bets, the connection gives up within the minute, and the session's key
    // is emptied.
    reply("bets", SimulatedReply::never(), 99);
    launch(OSTRIVAL);
    runFor(60s);
    EXPECT_THAT(eventsOf("ERROR"), ElementsAre("Slot Connection Error"));
    EXPECT_EQ(slotServer().GetKey(), "");
}

TEST_F(SlotStart, ARefusedLoginIsToldInABoxOrElseByTheLobby) {
    const auto refuseLogin = [this] {
        lobbyEvents.clear();
        shared().CasinoConfig->GetAutorizationURL = "/login";
        reply("login", R"({"error": 1001})"_value);
        // The success callback fails the test, so a refusal that still went on to log in would be
        // caught.
        slotServer().InitByLogin("demo", "wrong", [] { FAIL(); });
        runFor(1s);
        EXPECT_EQ(slotServer().GetKey(), "");
    };
    start(OSTRIVAL);
    // Without its art the message box cannot be shown, so the text goes to the lobby as an ERROR.
    // The desktop game below still has its box, and there the lobby must hear nothing.
    AssetManager::removeAsset("MessageBoxWin");
    refuseLogin();
    EXPECT_THAT(eventsOf("ERROR"), ElementsAre(StartsWith("Your session has ended")));

    start(DESKTOP);
    refuseLogin();
    EXPECT_THAT(eventsOf("ERROR"), IsEmpty());
    EXPECT_THAT(textOf("Txt"), StartsWith("Your session has ended"));
    tap("BtnCancel");
    EXPECT_FALSE(isVisible("BtnOk"));
}

TEST_F(SlotStart, AGiftWinsOverACouponAndACouponNeedsItsNumber) {
    const auto launchHeld = [this] {
        launch(OSTRIVAL);
        // Answering PAUSE_BONUS with true holds the free spins back, so the state set at login can
        // be looked at before they begin; FREE_SPINS_START is expected to be absent for the same
        // reason.
        spy().onMessage = [](const Envelope& msg) { return msg.is(SlotControllerMessages::PAUSE_BONUS); };
        waitFor(SlotControllerMessages::ON_LOGGED);
        return spy().count(SlotControllerMessages::START_FREE_SPINS_FROM_LOBBY) == 1;
    };
    startup.free_spins_id = "coupon";
    EXPECT_FALSE(launchHeld());

    // startup keeps its values from one launch to the next. The id alone starts nothing, the
    // number makes the coupon count, and the gift token added later wins while the coupon is still
    // there.
    startup.free_spins_num = 10;
    EXPECT_TRUE(launchHeld());
    EXPECT_TRUE(shared().IsFreeRotatingFromLobby);
    EXPECT_EQ(slotServer().GetBonusKey(), "coupon");

    startup.gift_token = "gift";
    EXPECT_TRUE(launchHeld());
    EXPECT_TRUE(shared().IsGiftFreeRotatingFromLobby);
    EXPECT_FALSE(shared().IsFreeRotatingFromLobby);
    EXPECT_EQ(slotServer().GetBonusKey(), "gift");
    EXPECT_EQ(slotServer().GetCurrentBet(), 1);
    EXPECT_THAT(eventsOf("FREE_SPINS_START"), IsEmpty());
}

TEST_F(SlotStart, FreeSpinsFromTheLobbyReadyTheHudAtLoginUnlessAModuleHoldsTheirStart) {
    struct Case {
        bool gift;
        bool held;
        bool readied;
    };
    startup.free_spins_id = "coupon";
    startup.free_spins_num = 10;
    // Whether the spins are a gift makes no difference: readied is the opposite of held in all
    // four rows.
    for (const auto& [gift, held, readied] :
         {Case{true, false, true}, {false, false, true}, {true, true, false}, {false, true, false}}) {
        // startup lasts across the rounds, so the token of an earlier row has to be taken away
        // again.
        if (gift)
            startup.gift_token = "gift";
        else
            startup.gift_token.reset();
        launch(OSTRIVAL);
        bool loggedIn = false;
        int readiedAtLogin = 0;
        // Transitions count only once ON_LOGGED has been seen; one to the same state during
        // loading would otherwise pass for the one at login.
        spy().onMessage = [&](const Envelope& msg) {
            const auto* state = msg.as(SlotHudMessages::TRANSIT_TO);
            if (msg.is(SlotControllerMessages::ON_LOGGED))
                loggedIn = true;
            else if (loggedIn && state && *state == SlotHudMessages::STATE_POPUP_PRESPIN)
                ++readiedAtLogin;
            return held && msg.is(SlotControllerMessages::PAUSE_BONUS);
        };
        waitFor(SlotControllerMessages::ON_LOGGED);
        EXPECT_EQ(readiedAtLogin > 0, readied) << "gift " << gift << ", held " << held;
    }
}

TEST_F(SlotStart, TheBuildNotesHowLongItTook) {
    start(OSTRIVAL);
    EXPECT_TRUE(hasLogged("Slot built in "));
    EXPECT_TRUE(hasLogged(" ms"));
}

TEST_F(SlotStart, AGameWithoutLinesStillEndsItsSpins) {
    setParam("isUnderHud", false);
    setParam("animationType", "other");
    start(OSTRIVAL);
    // A forced win makes sure that there is something to present, and the spin still has to reach
    // its end under these settings.
    standIn().forceOutcome("win");
    spin();
    EXPECT_FALSE(shared().IsRotating);
}

TEST_F(SlotStart, TheReelsFillTheRoomBetweenTheLobbysPanelAndTheHud) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}, {800, 480}}) {
        sim().stage().resize(width, height);
        // The panel takes the top tenth of the stage; at 1280 by 720 it ends at 72, and the margin
        // below is 36.
        startup.topPanel = Point{1.0 * width, height / 10.0};
        start(OSTRIVAL);
        const CSlots& view = slot().reelsView();
        const Rect reels = view.GetAni().globalMatrix().apply(view.getSize());
        const Rect hud = slot().hudController().hudView().hud().stageBounds();
        const double margin = height * 0.05;
        EXPECT_NEAR(reels.center().x, width / 2.0, 1) << width;
        EXPECT_GE(reels.top(), startup.topPanel->y) << width;
        EXPECT_LE(reels.bottom(), hud.top()) << width;
        // The reels grow until one direction is full, so the smaller of the free width and the
        // free height has to equal the margin, while the other may be larger.
        EXPECT_NEAR(std::min(width - reels.width, hud.top() - startup.topPanel->y - reels.height), margin, 1) << width;
        screenshot(concat("fit-", width));
    }
    startup.topPanel.reset();
    start(OSTRIVAL);
    // With no panel to make room for, the modules are left unscaled and unmoved.
    EXPECT_EQ(theEngine().ModuleManager()->matrix(), Matrix{});
}

TEST_F(SlotStart, TheHudCanBeRaisedAboveTheHeader) {
    for (const bool above : {false, true}) {
        setParam("hud_above_header", above);
        start(OSTRIVAL);
        const Container& modules = *theEngine().ModuleManager();
        // Being above means standing directly after the header among the children; comparing with
        // the setting also checks that this is not so when it is off.
        EXPECT_EQ(modules.indexOf(slot().hudController()) == modules.indexOf(*findModule<CHeader>()) + 1, above);
    }
}

TEST_F(SlotStart, AClassThatIsNotBuiltIsNamedInTheError) {
    start(OSTRIVAL);
    EXPECT_THAT([&] { FeatureClasses::instance().create("NoSuchFeature", slot().featureContext()); },
                ThrowsMessage<Error>(HasSubstr("NoSuchFeature")));

    // Art that switches on a feature that this build lacks stops the start, rather than playing without it.
    const auto rows = featureRows();
    // The table may name classes that this build does not register. The first such row serves as
    // the example; if there is none, the rest of the test is skipped.
    const auto lacking = std::ranges::find_if(
        rows, [](const FeatureRow& row) { return !FeatureClasses::instance().has(row.className); });
    if (lacking == rows.end())
        GTEST_SKIP() << "every feature of the table is built";
    // Adding the row's resource is what switches its feature on for the next launch.
    addAsset(std::string(lacking->resource()));
    launch(OSTRIVAL);
    runFor(5s);
    EXPECT_THAT(eventsOf("ERROR"),
                ElementsAre(AllOf(StartsWith("Start game error"), HasSubstr(std::string(lacking->className)))));
    EXPECT_LT(progress(), 1);
}

// The order in which a game's features hear the slot's broadcasts, and in which the feature panel lays them out,
// comes from the phases and ranks of the rows in the families' files. It is written down here, and only here, so that
// a row that moves to another phase or rank, or a new one, shows in this list as the change of order that it is.
TEST(FeatureRows, TheFamiliesRowsGiveTheOrderInWhichFeaturesAreMade) {
    using enum FeaturePhase;
    const std::vector<std::pair<FeaturePhase, std::vector<std::string_view>>> phases = {
        {METERS,
         {"CollectHobrenthFeature",
          "ClockFeature",
          "CollectFreespinWinsFeature",
          "CollectPastrovelFeature",
          "CollectCouponFeature",
          "MultiplyFeature",
          "CollectDaysFeature",
          "CollectKessabyFeature",
          "CollectNoddlewickFeature",
          "CollectNoddlewickFeature2",
          "SelectSymbolsFeature",
          "ChangeSymbolsFeature",
          "CollectMovesFeature",
          "CollectWezzlinFeature",
          "CollectEmptySpinsFeature",
          "CollectMiniSlotFeature",
          "CollectTrevaldeFeature",
          "TransformSymbolsFeature",
          "CollectRindlebackFeature",
          "CollectQuandrelFeature",
          "CollectWheelFortuneFeature",
          "CollectNauvrelFeature",
          "CollectTuvessleFeature",
          "TuvessleMultiplierFeature",
          "SplitFeature",
          "JackpotFeature",
          "CollectFemberloFeature",
          "FreezingWildFeature",
          "CollectKlenmarFeature",
          "CollectTraskellBonusFeature",
          "CollectTraskellFSFeature",
          "CollectWobberlinFeature",
          "CollectTolmerrinFeature",
          "CollectCrandolphsFeature"}},
        {FREE_SPINS_AND_RESPINS,
         {"WildFreespinsFeature", "CollectFesterlynFeature", "BrumwichFeature", "SindraloFeature",
          "FreespinsSolvennaFeature", "CollectTimerChestFeature", "FenwarrowSymbolsFeature", "QuimbrelFeature",
          "FreespinsKastilooFeature", "HavelundFreezeSymbolFeature", "HavelundFreespinFeature", "TarrowmeldFeature",
          "OmbreskSymbolsFeature", "VelquistFeature", "YarvessaChariotFeature", "YarvessaFreezeSymbolsFeature",
          "TrundlemereFreezeSymbolsFeature", "FreespinsGostrelleFeature", "CollectMorviqueFeature"}},
        {BET_AND_JACKPOTS, {"ChangeBetPopup", "RenquishJackpotFeature", "WimbletoftJackpotFeature"}},
        {HELD_AND_CHANGED_SYMBOLS,
         {"CollectPennivale2Feature",
          "FreespinsPillowickFeature",
          "HaverlinNugdeFeature",
          "HaverlinTransformSymbols",
          "KlaxmereExtendedSymbol",
          "OrvendelSymbolsFeature",
          "HaskivoFeature",
          "ThornquayJackpotFeature",
          "ThornquayFreespinsPopup",
          "ThornquayExtendedWild",
          "FreespinsDravolineFeature",
          "GruntavelStikyWildsFeature",
          "TobbrickFreezedSymbols",
          "RuskabelStickyWildsFeature",
          "VormandaSymbolFeature",
          "NolbrechtSymbolsFeature",
          "NolbrechtFreespinsFeature",
          "SkedwynStickyWildsFeature",
          "SkedwynPopups",
          "BlenhookFeature",
          "JuvrenneFeature",
          "JuvrenneAdditionalSpinsFeature",
          "OblundeExtendedWild",
          "DasterfolkExtendedWild"}},
        {BET_QUESTION, {"ChangeBetPopupYesNo"}},
        {WILDS,
         {"TindlewopMovingWildsFeature",
          "MirrowellExtendedWild",
          "WezzlinStickyWildsFeature",
          "YembrookStickyWildsFeature",
          "PobstrakeCoinsFeature",
          "KevantheCoinsFeature",
          "BrimvoltGrandStickyWildsFeature",
          "SprocklinStickyWildsFeature",
          "QuillanderCoinsFeature",
          "ZallowynMovingWildsFeature",
          "WendropheFeature",
          "WendropheStickyWildsFeature",
          "QuorlashMovingWildsFeature",
          "KastilooWild2Feature",
          "JubbletonSpinningStreakFeature",
          "Dundelark2ExtendedWild",
          "FreespinsDravoline2Feature",
          "BramquistRespinFeature",
          "BramquistRevealFeature",
          "BramquistFreespinsIntroOutro",
          "LumbriskFeature",
          "FreespinsCobberlyFeature",
          "Mirrowell2ExtendedWild",
          "EpsworthFireballFeature",
          "GraddlowSpinningStreakFeature"}},
        {FIXED_RESPINS,
         {"TobbrickRespinFeature", "VormandaRespinFeature", "YarvessaRespinFeature", "HavelundRespinFeature",
          "SculvaneRespinFeature", "ExtraFixedRespinFeature"}},
        {NUDGES, {"NudgeFeature", "DasterfolkNudgeFeature", "BonusNudgeFeature"}},
    };
    // The rows come from three functions, and each phase is then filtered from them without
    // sorting, so a change of rank within a phase shows as a changed list.
    std::vector<FeatureRow> made;
    for (const auto rows : {featureRows(), fixedRespinRows(), nudgeRows()})
        made.insert(made.end(), rows.begin(), rows.end());
    std::size_t listed = 0;
    for (const auto& [phase, names] : phases) {
        std::vector<std::string_view> madeInPhase;
        for (const FeatureRow& row : made)
            if (row.phase == phase)
                madeInPhase.push_back(row.className);
        EXPECT_THAT(madeInPhase, ElementsAreArray(names)) << "in phase " << static_cast<int>(phase);
        listed += names.size();
    }
    // Catches a row whose phase is not in the table above, which the loop would pass over: it
    // raises made but not listed.
    EXPECT_EQ(made.size(), listed);
    // These two families are kept apart from featureRows, and each may use only its own phase.
    EXPECT_TRUE(
        std::ranges::all_of(fixedRespinRows(), [](const FeatureRow& row) { return row.phase == FIXED_RESPINS; }));
    EXPECT_TRUE(std::ranges::all_of(nudgeRows(), [](const FeatureRow& row) { return row.phase == NUDGES; }));
}

TEST(FeatureRows, RowsAreOrderedByPhaseAndRankWhateverOrderTheFamiliesComeIn) {
    using enum FeaturePhase;
    // The phase goes first and the rank only decides within it: METERS 10 and 20 precede WILDS 10,
    // and NUDGES 10 comes last though it is given third.
    const std::vector<FeatureRow> rows = {
        {"Wild", WILDS, 10}, {"Second", METERS, 20}, {"Nudge", NUDGES, 10}, {"First", METERS, 10}};
    std::vector<std::string_view> names;
    for (const FeatureRow& row : orderFeatureRows(rows))
        names.push_back(row.className);
    EXPECT_THAT(names, ElementsAre("First", "Second", "Wild", "Nudge"));

    // Left to the families, the order of two rows of one place would be the order in which they were linked.
    EXPECT_THAT(
        [] {
            orderFeatureRows({{"Coupon", METERS, 10}, {"Clock", METERS, 10}});
        },
        ThrowsMessage<Error>(AllOf(HasSubstr("Coupon"), HasSubstr("Clock"), HasSubstr("same phase and rank"))));
    EXPECT_THAT(
        [] {
            // The two places differ, so it is the repeated class name alone that is refused.
            orderFeatureRows({{"Coupon", METERS, 10}, {"Coupon", WILDS, 10}});
        },
        ThrowsMessage<Error>(HasSubstr("Coupon has two rows")));
}

} // namespace

} // namespace solvenna::test
