/*
 * Drives the bonus host through whole games, from the download of the movie to the exit, and
 * checks what the lobby, the HUD, the reels and the sounds get to see. The tests script the
 * server's replies, enter a bonus through a spin, make calls on the host in the game's place and
 * let simulated time run. Attributes, files and failing sound replies have to be set before the
 * slot starts. After a normal exit, many tests also check that the account and the slot have
 * settled.
 */
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/mobile/AssetManager.h"
#include "engine/shared/BalanceVersion.h"
#include "engine/shared/ClientReceiveMsgVO.h"
#include "engine/slot/CSlotReelsController.h"
#include "engine/slot/bonus/BonusGameHolder.h"
#include "engine/slot/bonus/CBonusLoader.h"
#include "engine/slot/bonus/ChestBonus.h"
#include "engine/slot/freerotation/CExtraFreeRotation.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "platform/audio/Audio.h"
#include "platform/display/Stage.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Inherits the registration of ChestBonus and its sounds, so a test here only has to start the
// slot and enter.
class HostTest : public ChestBonusTest {
protected:
    void enter(int bonusId = CHESTS) {
        scriptSpin({.win = 20, .bonusId = bonusId, .granted = 2});
        enterBonus();
    }

    void startAndEnter() {
        start(CONFIG);
        enter();
    }

    // Looked up through the current game on each call, so after a further bonus has started this
    // gives the new game's host. Keep a reference where the calls go on past an exit.
    IBaseGame& host() { return bonusGame().host(); }
    /// Calls the host as its game would, in an event.
    void act(const Callback& calls) { sim().loop().runEvent(calls); }

    std::vector<std::string> errors() const { return eventsOf(ClientReceiveMsgVO::ERROR); }
    int finishNotices() const { return countOf(eventsOf("BONUS_FREE_SPINS_FINISH")); }

    // Takes the first channel whose sound name contains the text, so "bonusbg" also finds
    // bonusbg.mp3. Without such a channel the result is NOT_A_NUMBER.
    double volumeOf(std::string_view sound) {
        for (const auto& channel : sim().audio().channels())
            if (channel->sound().name().find(sound) != std::string::npos)
                return channel->volume();
        return NOT_A_NUMBER;
    }
};

// Starting

TEST_F(HostTest, ShowsTheDownloadAndDropsTheMovieAfterwards) {
    start(CONFIG);
    // A movie that takes 2 s to arrive keeps the preloader up long enough to read its percentage.
    script().add({.pattern = sim::RequestPattern("chests.movie"), .reply = {.duration = 2s}});
    scriptSpin({.bonusId = CHESTS});
    startSpin();
    waitFor(MessagesVO::START_BONUS);
    EXPECT_EQ(fieldText("Preloader", "tfPercentage"), "0");
    runFor(2s);
    EXPECT_NEAR(fieldAmount("Preloader", "tfPercentage"), 50, 10);

    waitForScene();
    EXPECT_FALSE(findModule<CBonusLoader>());
    // Each call makes a new object, so two requests for the same name must differ.
    EXPECT_NE(host().getRes("Spark"), host().getRes("Spark"));
    EXPECT_TRUE(host().getRes("Header"));
    EXPECT_FALSE(host().getRes("Nothing"));

    act([&] { host().ExitAndRestore(balance(), 0); });
    // The movie is released together with the game, not kept for the next spin.
    EXPECT_FALSE(AssetManager::getAsset("chests"));
    EXPECT_FALSE(shared().IsBonusStarted);
}

TEST_F(HostTest, LogsEachStepFromTheDownloadToTheEnd) {
    // These are only the prefixes that pick lines out of the log; the order is checked below.
    // TryRunFreeRotation is among them so that an unwanted handover to free spins would show up in
    // the result.
    const std::vector<std::string_view> steps = {
        "BonusGameHolder",     "start load res", "loaded res",         "onAddToStage",
        "inited bonus sounds", "WAIT_TO_END",    "TryRunFreeRotation", "DESTROY"};
    const auto logged = [&] {
        std::vector<std::string> found;
        for (const std::string& line : logLines())
            if (std::ranges::any_of(steps, [&](std::string_view step) { return line.starts_with(step); }))
                found.push_back(line);
        return found;
    };
    start(CONFIG);
    scriptSpin({.bonusId = CHESTS});
    startSpin();
    waitForScene();
    act([&] { host().SubmitWinScoreEndExit(balance(), 0, 0.5s); });
    waitForExit();
    EXPECT_THAT(logged(), ElementsAre("BonusGameHolder create....", HasSubstr("start load res by url = http"),
                                      "loaded res with name = chests", "BonusGameHolder Start()",
                                      "inited bonus sounds: [bonusbg.mp3, chest.mp3]", "onAddToStageBonusMc",
                                      testing::MatchesRegex("WAIT_TO_END [0-9]+"), "DESTROY BonusGameHolder"));
}

TEST_F(HostTest, ABonusThatCannotStartIsReported) {
    struct Case {
        std::string attribute, value, error;
    };
    // Each row breaks one attribute. The first two fail at the load, the third has no source to
    // load, and the last names a class that was not registered.
    const Case cases[] = {
        {"src", "test/chests/missing.movie", "unable to load"},
        {"src", "../outside.movie", "unable to load"},
        {"src", "", "no src"},
        {"class_name", "NoSuchBonus", "NoSuchBonus"},
    };
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.value);
        setBonusAttribute(CHESTS, broken.attribute, broken.value);
        // Events of the row before would otherwise count as errors of this one.
        lobbyEvents.clear();
        start(CONFIG);
        scriptSpin({.bonusId = CHESTS});
        startSpin();
        runFor(15s);
        EXPECT_THAT(errors(), ElementsAre(HasSubstr(broken.error)));
        // The source is put right after each row, so that the last one fails because of its class
        // name alone.
        setBonusAttribute(CHESTS, "src", "test/chests/chests.movie");
    }
    // A path that leads out of the content folder is refused before a request is made.
    EXPECT_THAT(requests("outside.movie"), IsEmpty());
}

TEST_F(HostTest, ASceneThatLacksAPartIsReported) {
    // The movie itself loads, but its root is empty, so the game's first lookup, for mcChest1 in
    // onInit(), is the one that fails.
    addFile("test/chests/chests.movie", R"({"root": []})");
    start(CONFIG);
    scriptSpin({.bonusId = CHESTS});
    startSpin();
    runFor(15s);
    // The failure appears once among the collected errors and once as a lobby event.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("mcChest1")));
    EXPECT_EQ(errors().size(), 1);
}

TEST_F(HostTest, AGameThatFailsAtAMessageIsReportedOnceAndItsHostGoesOn) {
    startAndEnter();
    // The spy may have counted this message before, so only the difference matters.
    const int heard = spy().count(ChestBonus::OPEN_MISSING);
    for (int times = 0; times < 2; ++times)
        send(ChestBonus::OPEN_MISSING);
    EXPECT_EQ(spy().count(ChestBonus::OPEN_MISSING) - heard, 2);
    // Both messages went out, yet only the first may produce an error: a game that has failed is
    // not reported again.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("mcChest4")));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("bonus game failed")));
    ASSERT_TRUE(findModule<BonusGameHolder>());
    EXPECT_TRUE(findModule<BonusGameHolder>()->IsLive());
}

TEST_F(HostTest, WithoutASoundListItFetchesTheGamesSoundsAndDoesWithoutThoseThatFail) {
    // Without the list, the names come from the game's own bonusSounds(). The chest sound then
    // fails as well, and late, while the music loads.
    reply("sounds.json", SimulatedReply::withStatus(404));
    reply("chest.mp3", {.status = 404, .latency = 3s});
    startAndEnter();
    EXPECT_THAT(playingSounds(), Contains("bonusbg"));
    EXPECT_FALSE(host().SoundPlayInGroup(CSoundsList::GROUP_BONUS_GAME, "chest"));

    int ends = 0;
    // The end callback still comes, once and within two frames, although there is nothing to play.
    // A game that waits for the end of a sound would otherwise hang.
    host().SoundPlayInGroup2(CSoundsList::GROUP_BONUS_GAME, "chest", [&] { ++ends; });
    runFrames(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(HostTest, SoundsFromOutsideTheContentFolderAreNotFetched) {
    reply("sounds.json", SimulatedReply::withStatus(404));
    // The folder leads out of the content, so the sounds are not requested and the game runs on
    // without them.
    setParam("sounds", "../elsewhere/");
    startAndEnter();
    EXPECT_THAT(requests("bonusbg.mp3"), IsEmpty());
    EXPECT_FALSE(host().SoundPlayInGroup(CSoundsList::GROUP_BONUS_GAME, "chest"));
}

TEST_F(HostTest, AFreeSpinSceneWaitsForTheWinsButNotAfterAReconnect) {
    setBonusAttribute(CHESTS, "type", "freeSpin");
    start(CONFIG);
    scriptSpin({.win = 20, .bonusId = CHESTS});
    startSpin();
    // The preloader stands while the win of 20 is still being dealt with, and the holder has sent
    // its START by then.
    waitFor([this] { return findModule<CBonusLoader>(); }, "the preloader");
    EXPECT_GE(spy().count(BonusGameHolder::START), 1);
    waitForScene();

    // One case has restore data with no chest opened, the other has none at all. Both must lead to
    // a scene that can be tapped at once.
    for (const Value& restore : {R"({"data": {"opened": []}})"_value, Value()}) {
        leave();
        resumeBonus(CONFIG, CHESTS, 0, restore);
        EXPECT_TRUE(canTap("mcChest1"));
    }
}

TEST_F(HostTest, TheBonusBarTakesThePlaceOfAHiddenHud) {
    setBonusAttribute(CHESTS, "need_hide_hud", true);
    startAndEnter();
    EXPECT_FALSE(isVisible("Hud"));
    // The bar is the holder's last child, so it is drawn above the scene. It must span the stage
    // and touch its lower edge.
    const Rect bar = findModule<BonusGameHolder>()->children().back()->stageBounds();
    EXPECT_NEAR(bar.x, 0, 1);
    EXPECT_NEAR(bar.width, sim().stage().stageWidth(), 1);
    EXPECT_NEAR(bar.bottomRight().y, sim().stage().stageHeight(), 1);
    screenshot("bonus-hud");
}

TEST_F(HostTest, TheHudThatTheHostHidComesBackOnlyAfterAGameThatSaysSo) {
    // Differs from ChestBonus in this one answer, so a different result below can only come from
    // it.
    struct HudChestBonus final : ChestBonus {
        using ChestBonus::ChestBonus;
        bool hudComesBack() const override { return true; }
    };
    BONUS_CLASSES().add<HudChestBonus>("HudChestBonus");
    setBonusAttribute(CHESTS, "need_hide_hud", true);
    setBonusAttribute(VAULT, "need_hide_hud", true);
    // Both bonuses hide the HUD, but only VAULT runs the class that wants it back.
    setBonusAttribute(VAULT, "class_name", "HudChestBonus");
    start(CONFIG);
    // The plain game comes last: the spin button is hidden after it.
    for (const auto& [bonusId, shown] : {std::pair{VAULT, true}, std::pair{CHESTS, false}}) {
        enter(bonusId);
        EXPECT_FALSE(isVisible("Hud"));
        answer(R"({"win": 70, "data": {"finish": 1}})"_value, 70);
        press("mcChest1");
        waitForExit();
        EXPECT_EQ(isVisible("Hud"), shown) << bonusId;
    }
}

// Steps

TEST_F(HostTest, OnlyTheLatestRequestIsAnswered) {
    startAndEnter();
    std::vector<std::string> heard;
    // This reply takes 1 s, so the first request is still open when the second one is made two
    // frames later. Its callback must then stay silent.
    answer({}, 0, 1s);
    host().GetBonusData("left", 3, [&](const Value&) { heard.emplace_back("first"); });
    runFrames(2);
    // The reply cannot be read, so the same step is sent again. That is why 2@4 appears twice
    // below, and why the coupon reply is the one that reaches the callback.
    reply("bonus", SimulatedReply::ok("<html>"));
    answer(R"({"coupon": {"id": "c1", "type": "CREDITS"}})"_value);
    host().GetBonusData(2, 4, [&](const Value& reply) { heard.push_back(reply["cmd"].text()); });
    runFor(3s);

    EXPECT_THAT(heard, ElementsAre("bonus"));
    EXPECT_THAT(choicesSent(), ElementsAre("left@3", "2@4", "2@4"));
    EXPECT_EQ(requests("bonus").back()["guid"], slotServer().GetBonusKey());
    // A repeat that succeeds in the end is not an error for the lobby.
    EXPECT_THAT(errors(), IsEmpty());

    act([&] { host().SubmitWinScoreEndExit(balance(), 0, 0s); });
    waitForExit();
    EXPECT_THAT(playedSounds, Contains("collect_game"));
}

TEST_F(HostTest, ABadReplyGoesToTheLobbyAndNotToTheGame) {
    // The first two are errors that the server states itself. The others have no cmd, are not an
    // object, or do not come at all, and all three end as a connection error.
    const std::pair<SimulatedReply, std::string_view> cases[] = {
        {SimulatedReply::ok(R"({"cmd": "error", "code": 1006})"), ClientReceiveMsgVO::MONEY_ERROR},
        {SimulatedReply::ok(R"({"cmd": "error", "error_id": 1999})"), "1999"},
        {SimulatedReply::ok(R"({"win": 5})"), "Slot Connection Error"},
        {SimulatedReply::ok("[1]"), "Slot Connection Error"},
        {SimulatedReply::never(), "Slot Connection Error"},
    };
    startAndEnter();
    int answers = 0;
    // The game is entered once for all cases, so the host must also survive each bad reply and
    // accept the next request.
    for (const auto& [bad, event] : cases) {
        SCOPED_TRACE(bad.body);
        lobbyEvents.clear();
        script().clear();
        reply("bonus", bad, 10);
        host().GetBonusData(1, 0, [&](const Value&) { ++answers; });
        // Long enough for the reply that never comes to be given up as well.
        runFor(52s);
        // An error report names the step that was refused, not the spin before it.
        const std::string expected = event == "1999"
                                         ? concat("Server interface error 1999 ", slotServer().bonusAddress(), "?")
                                         : std::string(event);
        EXPECT_THAT(lobbyEvents, ElementsAre(HasSubstr(expected)));
    }
    EXPECT_EQ(answers, 0);
}

// Exits

TEST_F(HostTest, TheGamesBalanceGivesWayToANewerOneFromTheLobby) {
    startAndEnter();
    answer({});
    // The step is answered before the purchase below is counted, so the balance that it brought is
    // the older one.
    host().GetBonusData(1, 1, [](const Value&) {});
    runFor(1s);
    const double stale = slotServer().GetBalance();
    const double bought = stale + 5000;
    // Counted where the lobby's purchase reply came in.
    BalanceVersion::current().count();
    send(MessagesVO::FROM_CLIENT_BALANCE_UPDATE, bought);
    // The game reports its old balance twice, once during play and once at the exit. With 5000
    // bought in between, neither may overwrite the newer amount.
    act([&] { host().UpdateBalance(stale, 0); });
    EXPECT_EQ(slotServer().GetBalance(), bought);
    act([&] { host().ExitAndRestore(stale, 0); });
    EXPECT_EQ(slotServer().GetBalance(), bought);
}

TEST_F(HostTest, OnlyTheFirstExitCounts) {
    startAndEnter();
    EXPECT_EQ(eventsOf(ClientReceiveMsgVO::DISABLE_BUY_BUTTON).back(), "true");
    // Credits the win to the expected account, so that expectSettled() compares against the
    // balance that the exit reports.
    balance() += 70;
    // All three come in one event. The later two have no delay, so if they counted, they would end
    // the game sooner, with a balance of 1 or with free spins.
    act([&] {
        host().SubmitWinScoreEndExit(balance(), 70, 1s);
        host().SubmitWinScoreEndExit(1, 1, 0s);
        host().RunFreeRotation(0s, true, 5);
    });
    // The delay of 1 s is over and the fade is about halfway, for the picture and the music alike.
    // After another 0.4 s the holder is gone.
    runFor(1.3s);
    EXPECT_NEAR(findModule<BonusGameHolder>()->alpha(), 0.5, 0.2);
    EXPECT_NEAR(volumeOf("bonusbg"), 0.5, 0.2);
    runFor(0.4s);

    EXPECT_FALSE(findModule<BonusGameHolder>() || findModule<CExtraFreeRotation>());
    EXPECT_EQ(spy().count(MessagesVO::END_BONUS), 1);
    EXPECT_EQ(sounds().GetGroup(CSoundsList::GROUP_BG).Volume(), 0.5);
    expectSettled();
}

TEST_F(HostTest, EverythingThatAGameStartedEndsWithIt) {
    startAndEnter();
    int calls = 0;
    const auto count = [&] { ++calls; };
    // Holding the game keeps the object alive past its exit, so the calls stay away because they
    // were cancelled and not because the game was destroyed.
    const Ref<BonusGame> game = bonusGame();
    const Ref<Clip> spark = game->newClip("Spark");
    act([&] {
        // Taken before RemoveSelf(), since the calls after it must still go to the host that is
        // leaving.
        IBaseGame& leaving = host();
        answer({});
        leaving.GetBonusData(1, 0, [=](const Value&) { count(); });
        leaving.RunInTime(count, 0s);
        leaving.SetUpdateFunc(1, [=](int) { count(); });
        leaving.SoundPlayInGroup2(CSoundsList::GROUP_BONUS_GAME, "chest", count);
        leaving.addPreloader();
        // One delayed call belongs to the game and one to a part of it; both must end with the
        // game.
        callLater(*game, 1s, count);
        callLater(game->addPart<Container>(), 1s, count);
        // The clip hangs outside the game's own tree, so removing the scene alone would leave it
        // on the stage.
        game->addOutside(leaving.extraAniLayer(), *spark);

        leaving.RemoveSelf();
        // Music that is started after the exit, within the same event, must not play on either.
        leaving.SoundPlayInGroup(CSoundsList::GROUP_BG, "bonusbg", true);
    });
    runFor(3s);

    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(spark->parent() || findModule<CBonusLoader>());
    EXPECT_THAT(playingSounds(), Not(Contains("bonusbg")));
}

TEST_F(HostTest, WhatAPartRegistersEndsWithThePartAlsoMidRequest) {
    startAndEnter();
    int calls = 0;
    const auto count = [&] { ++calls; };
    const Ref<Clip> spark = bonusGame().newClip("Spark");
    DisplayObject& chest = scene().child("mcChest1");
    Container& part = bonusGame().addPart<Container>();
    // With 1 s of latency, the request is still under way when the part is closed.
    answer({}, 0, 1s);
    act([&] {
        host().GetBonusData(1, 0, part, [=](const Value&) { count(); });
        host().RunInTime(part, 0.5s, count);
        host().SetUpdateFunc(3, part, [=](int) { count(); });
        host().SetOnPressFunc(chest, 3, part, [=](int) { count(); });
        host().SetFPSController(*spark, 10, false, part, [=] {
            count();
            return false;
        });
        host().SoundPlayInGroup2(CSoundsList::GROUP_BONUS_GAME, "chest", part, count);
    });
    runFrames(1);
    // After one frame only the update function has run. The timer needs 0.5 s, the reply 1 s, and
    // the press has not happened yet.
    EXPECT_EQ(calls, 1);

    // Closes only the part; the game and its host stay, so the silence afterwards is due to the
    // part's scope.
    part.scope().close();
    // Puts the clip on a known frame, so that a frame controller still running would move it away.
    spark->gotoAndStop(1);
    // Sent straight to the chest, so that a press function left behind would be called.
    chest.dispatch(EventKind::PointerDown);
    runFor(3s);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(spark->currentFrame(), 1);
}

TEST_F(HostTest, BonusAfterBonusPilesNothingUp) {
    start(CONFIG);
    std::vector<std::size_t> objects;
    for (int round = 0; round < 8; ++round) {
        enter();
        answer(R"({"win": 70, "data": {"finish": 1}})"_value, 70);
        press("mcChest1");
        waitForExit();
        expectSettled();
        objects.push_back(Object::liveCount());
    }
    // The moving scenery makes the count waver by a few.
    EXPECT_LE(objects.back(), objects[1] + 10);
}

TEST_F(HostTest, AFurtherBonusOutlivesTheHostThatStartedIt) {
    startAndEnter();
    // The second game has to go on with the key of the first, as both belong to the same spin.
    const std::string key = slotServer().GetBonusKey();
    const int reelsShown = spy().count(CSlotReelsController::SHOW_SLOTS);
    const Weak<BonusGame> first = bonusGame();
    act([&] { host().RunBonusGame(VAULT); });
    waitForScene();

    // The first game and its movie are gone, but the bonus as a whole is not over: the flag stays
    // set, no finish notice goes out and the reels stay hidden.
    EXPECT_FALSE(first || AssetManager::getAsset("chests"));
    EXPECT_TRUE(shared().IsBonusStarted);
    EXPECT_EQ(finishNotices(), 0);
    EXPECT_EQ(spy().count(CSlotReelsController::SHOW_SLOTS), reelsShown);

    answer(R"({"win": 70, "data": {"finish": 1}})"_value, 70);
    press("mcChest1");
    waitForExit();
    EXPECT_EQ(requests("bonus").back()["guid"], key);
    // Two games have run, yet the lobby hears of one finish.
    EXPECT_EQ(finishNotices(), 1);
    // Only the first game's entry hides the reels.
    EXPECT_GT(spy().count(CSlotReelsController::SHOW_SLOTS), reelsShown);
    expectSettled();
}

TEST_F(HostTest, AFurtherBonusInTheSameMovieKeepsIt) {
    // With one movie for both bonuses, the end of the first must not release what the second is
    // using.
    setBonusAttribute(VAULT, "src", "test/chests/chests.movie");
    startAndEnter();
    const Weak<Clip> firstScene = scene();
    act([&] { host().RunBonusGame(VAULT, 2s); });
    // Within the 2 s of overlap both scenes exist. A second later the old one is gone and the
    // movie is still loaded.
    runFor(1.5s);
    EXPECT_TRUE(firstScene && firstScene != &scene());
    runFor(1s);
    EXPECT_FALSE(firstScene);
    EXPECT_TRUE(AssetManager::getAsset("chests"));
}

TEST_F(HostTest, HandsOverToFreeSpins) {
    start(CONFIG);
    for (const bool startSpin : {true, false}) {
        SCOPED_TRACE(startSpin);
        enter();
        // Two steps are scripted, to match the two free spins that are handed over below. Only the
        // first one wins.
        scriptStep({.win = 50});
        scriptStep();
        act([&] {
            slotServer().SetBonusId(std::to_string(FREE_SPINS));
            host().RunFreeRotation(7s, startSpin, 2);
        });
        EXPECT_TRUE(findModule<CExtraFreeRotation>());
        EXPECT_TRUE(hasLogged("TryRunFreeRotation"));
        // Without an automatic start the bonus stays on screen until the button is pressed,
        // however long that takes.
        if (!startSpin) {
            runFor(5s);
            EXPECT_TRUE(findBonusGame());
            press("btnStart");
        }
        waitForExit();
        finishFreeSpins();
        expectSettled();
    }
    // Two rounds with two free spins each make four requests; no chest was picked.
    EXPECT_EQ(requests("bonus").size(), 4);
    // Free spins take over from the game, so the usual end of a bonus is not announced.
    EXPECT_EQ(spy().count(MessagesVO::END_BONUS), 0);
}

// Services

TEST_F(HostTest, TheGamesSoundsFollowThePlayersSwitches) {
    startAndEnter();
    // Mutes the background group only, so the chest sound keeps its full volume. The second half
    // turns this round.
    send(MessagesVO::FROM_CLIENT_SOUNDS_BG_MUTE);
    host().SoundPlayInGroup(CSoundsList::GROUP_BONUS_GAME, "chest", true);
    EXPECT_EQ(volumeOf("bonusbg"), 0);
    EXPECT_EQ(volumeOf("chest.mp3"), 1);

    send(MessagesVO::FROM_CLIENT_SOUNDS_BG_UNMUTE);
    send(MessagesVO::FROM_CLIENT_SOUNDS_MUTE);
    EXPECT_EQ(volumeOf("bonusbg"), 1);
    EXPECT_EQ(volumeOf("chest.mp3"), 0);
}

TEST_F(HostTest, ASceneUnderTheHudLeavesTheHudOnTop) {
    setBonusAttribute(CHESTS, "hide_reels", false);
    setBonusAttribute(CHESTS, "is_under_hud", true);
    startAndEnter();
    const auto& reels = *findModule<CSlotReelsController>();
    const auto& holder = *findModule<BonusGameHolder>();
    // The holder sits directly below the reels in their common parent, with nothing in between.
    EXPECT_EQ(holder.parent()->indexOf(holder) + 1, holder.parent()->indexOf(reels));
    EXPECT_FALSE(isVisible("Slot1"));
    // Being lower in the order must not keep the chests from being tapped.
    EXPECT_TRUE(canTap("mcChest1"));

    act([&] { host().ExitAndRestore(balance(), 0); });
    EXPECT_TRUE(isVisible("Slot1"));
}

TEST_F(HostTest, ItemsAreAddressedByKindAndId) {
    startAndEnter();
    std::string heard;
    // Makes a callback that writes its kind and the id it is given, so the text records who was
    // called and in which order.
    const auto note = [&](char kind) { return [&, kind](int id) { heard += concat(std::string(1, kind), id); }; };
    host().SetUpdateFunc(1, note('u'));
    host().SetUpdateFunc(2, note('u'));
    host().RunInTime([&] { heard += "t"; }, 0s);
    runFrames(1);
    host().ResetUpdateFunc(1);
    host().ResetAllOnPressFunc();
    runFrames(1);
    // The first frame gives u1, u2 and t. Then update 1 is removed, and the second frame gives
    // only u2. Resetting the press functions leaves the updates alone.
    EXPECT_EQ(std::exchange(heard, ""), "u1u2tu2");

    DisplayObject& first = scene().child("mcChest1");
    DisplayObject& second = scene().child("mcChest2");
    const auto pressBoth = [&] {
        first.dispatch(EventKind::PointerDown);
        second.dispatch(EventKind::PointerDown);
    };
    // Two objects share the id 7, so switching that id off silences both.
    host().SetOnPressFunc(first, 7, note('a'));
    host().SetOnPressFunc(second, 7, note('b'));
    pressBoth();
    host().SetButtonIdxEnabled(7, false);
    pressBoth();
    host().SetButtonIdxEnabled(7, true);
    // Once the exit has begun, presses no longer count, although the id is enabled again. No frame
    // may run before the check, because update 2 is still registered and would add to the text.
    act([&] { host().SubmitWinScoreEndExit(balance(), 0, 1s); });
    pressBoth();
    EXPECT_EQ(heard, "a7b7");
}

} // namespace
} // namespace solvenna::test
