/*
 * Runs a small but complete game on the simulated platform and checks what its host gets to see.
 * launch() hands the engine a factory for the configuration and the task; the task loads one
 * asset, logs in, loads one sound and adds the module whose steps report the balance. These
 * reports and the errors arrive as text in `events`, which play() waits for. leave() takes the
 * engine down again and returns the number of live objects, so that rounds can be compared.
 * Engine::state() is shared by successive engines, which is why launch() sets the progress back.
 */
#include "engine/Engine.h"

#include "engine/basecore/loader/SoundLoader.h"
#include "engine/core/BaseGameTask.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CCurrentOptions.h"
#include "engine/core/ITask.h"
#include "engine/core/SharedObjectManager.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/components/MessageConnectionProblems.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/core/loader/mobile/AssetLoader.h"
#include "engine/core/net/CasinoConnection.h"
#include "engine/core/server/CServerInterface.h"
#include "engine/core/window/CAutoLocalConnection.h"
#include "engine/core/window/ILConnection.h"
#include "engine/shared/ClientReceiveMsgVO.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/audio/Audio.h"
#include "platform/core/Strings.h"
#include "platform/core/Xml.h"
#include "platform/crypto/Crypto.h"
#include "platform/display/Stage.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::engine {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::StartsWith;

constexpr const char* CONFIG = R"(
    <casino base_path="files/" base_fps="25" server_url="http://unused.test" get_balance_url="/balance"
            get_autorization_url="/login">
      <modules><module id="help"/></modules>
      <slot_games><game id="1"/></slot_games>
      <test_game id="1" login="tester" pass="secret"/>
    </casino>)";

/// Tells the lobby the balance in every step, and goes on using the game afterwards, as real modules do.
class Playing final : public CModule {
public:
    // The asset is there because the task adds this module only after Reels.json has loaded.
    void init() override { addChild(asset("Reels")).play(); }
    void Update() override {
        LobbyDataSender::sendUpCommonInfo();
        // Steps repeat, so without this check the endless background sound would be started again
        // in each of them.
        if (!sounds().isChannelsPresentInThisGroup(CSoundsList::GROUP_BG))
            sounds().PlayInGroup(CSoundsList::GROUP_BG, "Bg", true);
        // Each step leaves a callback pending for ten seconds, so an unload soon after has
        // unfinished work to end.
        callLater(this, 10s, [] {});
        // Game and ServerInterface are both dereferenced here, so the module may step only between
        // the login and the unload.
        shared().IsRotating = shared().Game->isQuessa && shared().ServerInterface->GetBalance() < 0;
    }
};

/// The least that a game does: one asset, a login, one sound and one module.
class SmallTask final : public ITask {
public:
    explicit SmallTask(CModuleManager& manager) : manager_(manager) {}

    // Loading is a chain: each stage is started by the completion of the one before it, from asset
    // to login to sound to module.
    void init() override {
        const auto reels = make<AssetLoader>();
        reels->complete.connect(this, [this] { logIn(); });
        reels->load({.url = shared().CasinoConfig->contentUrl("Reels.json")});
    }
    // The prefix lets a test tell an error that went through the task from one that the engine
    // reported by itself.
    void ReportError(const std::string& text) override { LobbyDataSender::sendUpError("task: " + text); }
    void SetBalance(double balance) override { shared().ServerInterface->SetBalance(balance); }
    void OnConnectionError() override { ReportError("no connection"); }
    void stopLoading() override {}
    void Process(const std::vector<Value>&) override {}
    void SetJackpot(double) override {}
    void ShowMessage(const std::string&) override {}
    void dispose() override {}

private:
    // The server interface is stored before Login is called, because the callback leads to the
    // module, whose steps read it. A connection failure goes to OnConnectionError and reaches the
    // host as "task: no connection".
    void logIn() {
        const auto connection = make<CasinoJSONConnection>(
            this, [this] { OnConnectionError(); }, shared());
        BaseGameTask::processConnection(*manager_, *connection);
        shared().ServerInterface = make<CSimpleServerInterface>(shared(), *connection, nullptr);
        shared().LConnection->Login([this] { loadSound(); });
    }

    // The sound is pushed under the name that the module plays in its first step, so it must be
    // pushed before the module is added. The progress becomes 1 only here, which is how the tests
    // recognise a login that completed.
    void loadSound() {
        SoundLoader::load(this, shared().CasinoConfig->contentUrl("Bg.mp3"), [this](Sound* sound) {
            sounds().PushSound(sound, "Bg");
            manager_->Add<Playing>();
            Engine::state().loadingProgressPercents = 1;
        });
    }

    // Weak, so that the task does not keep the manager alive after the engine has let go of it.
    Weak<CModuleManager> manager_;
};

// The game data is made here because the reader below ignores the XML, while the module's steps
// need shared().Game.
struct SmallGame final : CGameConfig {
    SmallGame() { game_ = make<GameVO>(); }
};

// The first function makes the configuration, with a reader that yields a SmallGame whatever the
// game's XML says; the second makes the task for the manager it is given.
GameFactory smallGames() {
    const auto readGame = [](const Xml&, const std::string&) { return make<SmallGame>(); };
    return {[readGame] { return make<CCasinoConfig>(readGame); },
            [](CModuleManager& manager) { return make<SmallTask>(manager); }};
}

class EngineTest : public test::RuntimeTest {
protected:
    EngineTest() {
        write("config.xml", CONFIG);
        write("files/Reels.json", R"({"root": {"frames": 9}})");
        write("files/Bg.mp3", test::silentMp3(1s));
        // One reply answers both addresses in the configuration: it carries a key as well as the
        // balance of 1234.5 that the tests look for.
        sim().network().setHandler(
            [](const HttpRequest&) { return SimulatedReply::ok(R"({"key": "granted", "balance": 1234.5})"); });
    }

    // Writes below the folder that `pathtoengine` names, so "files/Reels.json" is what
    // contentUrl("Reels.json") finds through the base_path "files/".
    void write(const std::string& name, std::string_view bytes) {
        (sim().files().storage() / "game" / name).write(bytes);
    }

    // The progress is cleared because a 1 left by the previous game would look like a finished
    // load. The recorder is connected before init(), so that an error raised during init() is also
    // in `events`.
    void launch() {
        events.clear();
        Engine::state().DEBUG = true;
        Engine::state().loadingProgressPercents = 0;
        engine = make<Engine>(smallGames());
        test::recordLobbyEvents(*engine, this, events);
        engine->init(params);
        sim().stage().addChild(engine);
    }

    // True as soon as an event of either kind arrives, so an error counts too; a test that needs a
    // working game has to look at `events` as well.
    bool play() {
        launch();
        return runUntil([this] { return !events.empty(); }, 5s);
    }

    /// Unloads, and counts the objects that are left once that event is over.
    std::size_t leave() {
        // The order matters: the game is unloaded while it is still on the stage, then removed,
        // and the last reference of the fixture goes at the end. Two frames then pass before
        // anything is counted.
        engine->onCasinoUnload();
        engine->removeFromParent();
        engine.reset();
        runFrames(2);
        EXPECT_TRUE(sim().network().isIdle());
        EXPECT_TRUE(sim().audio().channels().empty());
        EXPECT_EQ(RunningGame::find(), nullptr);
        return Object::liveCount();
    }

    /// The first game makes what the runtime then keeps.
    std::size_t objectsBetweenGames() {
        EXPECT_TRUE(play());
        return leave();
    }

    // Reads the variables of the newest matching request. There must be at least one, since the
    // index for an empty list would be -1.
    UrlVariables lastRequestTo(std::string_view address) {
        const auto requests = sim().network().requestsTo(address);
        return UrlVariables::parse(Url::parse(at(requests, countOf(requests) - 1, "requests").fullUrl()).query);
    }

    // `init_level` comes back as the second number of TOTAL_INFO, and `key` as the sessionid of
    // the balance request.
    StartupParams params{.deviceType = DeviceType::MOBILE,
                         .pathtoengine = "storage:/game/",
                         .gameconfig = "config",
                         .key = "first",
                         .server_url = "http://game.test",
                         .IsSoundBg = "True",
                         .isQuessa = true,
                         .init_level = 12};
    Ref<Engine> engine;
    std::vector<std::string> events;
};

TEST_F(EngineTest, StartsLogsInAndTalksToItsHost) {
    ASSERT_TRUE(play());
    EXPECT_EQ(engine->loadingProgressPercents(), 1);
    // The first three numbers are the balance from the reply, the level from `params` and the
    // experience, which is still 0.
    EXPECT_THAT(events, ElementsAre("TOTAL_INFO 1234.5;12;0;NaN;0"));
    EXPECT_EQ(lastRequestTo("http://game.test/balance")["sessionid"], "first");
    // The loop runs at the base_fps of the configuration, 25, while fps() stays at 30; the two
    // must not be taken for each other.
    EXPECT_EQ(sim().loop().frameRate(), 25);
    EXPECT_EQ(CModuleManager::fps(), 30);
    EXPECT_TRUE(shared().Game->isQuessa);

    EXPECT_TRUE(shared().Options->IsSound);
    // The sound option is on, yet the channel plays at volume 0 until the host sends the unmute
    // message.
    EXPECT_EQ(sim().audio().channels().at(0)->volume(), 0);
    EXPECT_EQ(engine->SendMessage(MessagesVO::FROM_CLIENT_SOUNDS_BG_UNMUTE), 1);
    EXPECT_EQ(sim().audio().channels().at(0)->volume(), 1);

    engine->SendMessage(MessagesVO::FROM_CLIENT_NEW_SESSION, "second");
    runFor(1s);
    EXPECT_EQ(lastRequestTo("/balance")["sessionid"], "second");
}

TEST_F(EngineTest, ASessionThatChangesDuringTheLoadIsTheOneThatLogsIn) {
    launch();
    // Stops once the task exists. Its login comes only after Reels.json, so the new session
    // arrives during the load.
    ASSERT_TRUE(runUntil([] { return bool(shared().Task); }));
    engine->SendMessage(MessagesVO::FROM_CLIENT_NEW_SESSION, "second");
    runFor(1s);
    EXPECT_EQ(lastRequestTo("/balance")["sessionid"], "second");
}

TEST_F(EngineTest, ANewSessionLetsALoginThatIsUnderWayComplete) {
    // With a second of latency the balance request is still unanswered when the session changes.
    // The progress of 1 then shows that the login's callback ran in spite of the change.
    sim().network().setLatency(1s);
    launch();
    ASSERT_TRUE(runUntil([this] { return !sim().network().requestsTo("/balance").empty(); }));
    engine->SendMessage(MessagesVO::FROM_CLIENT_NEW_SESSION, "second");
    runFor(5s);
    EXPECT_EQ(engine->loadingProgressPercents(), 1);
    EXPECT_EQ(lastRequestTo("/balance")["sessionid"], "second");
}

TEST_F(EngineTest, ALoginThatTheServerRefusedCompletesWithTheNextSession) {
    // The refusal depends on the sessionid in the address, so the same server accepts the player
    // once the session is "second". play() returns true here because of the error.
    sim().network().setHandler([](const HttpRequest& request) {
        return contains(request.url, "sessionid=first") ? SimulatedReply::ok(R"({"cmd": "error", "code": 5})")
                                                        : SimulatedReply::ok(R"({"balance": 70})");
    });
    ASSERT_TRUE(play());
    EXPECT_THAT(events, ElementsAre(StartsWith("ERROR Server interface error 5")));
    engine->SendMessage(MessagesVO::FROM_CLIENT_NEW_SESSION, "second");
    runFor(1s);
    EXPECT_EQ(engine->loadingProgressPercents(), 1);
    EXPECT_EQ(events.back(), "TOTAL_INFO 70;12;0;NaN;0");
}

TEST_F(EngineTest, TheLoginGoesOnWhateverComesOfTheCurrencyRequest) {
    write("config.xml", replaceFirst(CONFIG, "<casino ", R"(<casino get_currency_url="/currency" )"));
    // Each round pairs a currency reply with the most requests it may cause: one for valid XML,
    // two for text that does not parse and ten for silence.
    for (const auto& [reply, tries] : {std::pair{SimulatedReply::ok("<currency/>"), 1U},
                                       {SimulatedReply::ok("not XML"), 2U},
                                       {SimulatedReply::never(), 10U}}) {
        // Without this the requests of the round before would count against the limit of this one.
        sim().network().clearRequests();
        sim().network().setHandler([currency = reply](const HttpRequest& request) {
            return contains(request.url, "/currency") ? currency : SimulatedReply::ok(R"({"balance": 5})");
        });
        launch();
        // The long limit leaves time for the silent case, in which the login waits for the
        // currency tries to end. The six seconds after it let a late try show up in the count.
        ASSERT_TRUE(runUntil([this] { return !events.empty(); }, 60s));
        runFor(6s);
        EXPECT_THAT(events, Each(StartsWith("TOTAL_INFO 5;")));
        EXPECT_LE(sim().network().requestsTo("/currency").size(), tries);
        EXPECT_EQ(lastRequestTo("/currency")["sessionid"], "first");
        leave();
    }
}

TEST_F(EngineTest, ABalanceFromTheHostIsNotSubmittedBackToIt) {
    const auto host = make<CAutoLocalConnection>("host");
    std::vector<double> submitted;
    host->SetReceiver(CLConnectionReceiver([&submitted](const Value& message) {
        if (message[0] == "SubmitBalance")
            submitted.push_back(message[1].number());
    }));
    // Has to be set before play(), because launch() passes `params` to init().
    params.base_id = host->ConnectionId();
    ASSERT_TRUE(play());
    ASSERT_TRUE(host->Send("test", "Process", {"SetBalance", 70}));
    runFrames(2);
    // Two calls give a single submission of 70, so one of them was held back after the host had
    // set that same balance.
    shared().LConnection->SubmitBalance();
    shared().LConnection->SubmitBalance();
    runFrames(2);
    EXPECT_THAT(submitted, ElementsAre(70));
}

TEST_F(EngineTest, OnlyARiseFromAKnownLevelIsANewLevel) {
    ASSERT_TRUE(play());
    auto& session = *shared().ServerInterface.as<CServerInterface>();
    // A score without a level resets the level to 0, which counts as unknown. The step to 13 is
    // therefore no new level, while the one from 13 to 14 is. Experience is also accepted as text,
    // and an experience of 0 is reported as NaN.
    session.checkScoreInfo(R"({"score_info": {"experience": "80.5"}})"_value);
    runFrames();
    EXPECT_EQ(events.back(), "TOTAL_INFO 1234.5;0;80.5;NaN;0");
    session.checkScoreInfo(R"({"score_info": {"level": 13}})"_value);
    EXPECT_FALSE(session.GlobalLevelChanged);
    session.checkScoreInfo(R"({"score_info": {"level": 14, "experience": 0}})"_value);
    EXPECT_TRUE(session.GlobalLevelChanged);
    runFrames();
    EXPECT_EQ(events.back(), "TOTAL_INFO 1234.5;14;NaN;NaN;0");
}

TEST_F(EngineTest, LeavesNothingBehindInWhicheverFrameItIsUnloaded) {
    // Taken after one whole game, so that what the runtime keeps for good is not mistaken for a
    // leak.
    const std::size_t objects = objectsBetweenGames();
    sim().network().setLatency(0.1s);
    // Rounds end after 0 to 14 frames. The latency spreads the load over several frames, so the
    // unload falls into different stages of it.
    for (int frames = 0; frames < 15; ++frames) {
        launch();
        runFrames(frames);
        EXPECT_EQ(leave(), objects) << "after " << frames << " frames\n" << Object::describeLive();
    }
    EXPECT_FALSE(events.empty()) << "the last round is meant to reach play";
    sim().network().clearRequests();
    // Longer than the module's ten-second callbacks, so a timer that outlived its game would have
    // run out and could show itself by a request.
    runFor(60s);
    EXPECT_TRUE(sim().network().requests().empty());
}

TEST_F(EngineTest, MayBeUnloadedFromInsideItsOwnEvents) {
    const std::size_t objects = objectsBetweenGames();
    // The three configurations lead to a running game, to an error after parsing and to a file
    // error, so the unload happens inside different events.
    for (const char* config : {CONFIG, "<casino/>", "not XML"}) {
        write("config.xml", config);
        // Ends the two listeners with the round, before the next engine is made.
        Scope host;
        launch();
        for (const auto type : {ClientReceiveMsgVO::TOTAL_INFO, ClientReceiveMsgVO::ERROR})
            engine->on(type, host, [this] {
                engine->onCasinoUnload();
                EXPECT_EQ(Engine::GetShared(), nullptr);
            });
        runFor(2s);
        // One that does not parse names its file first.
        EXPECT_EQ(events.size(), config == std::string_view("not XML") ? 2U : 1U) << config;
        // An unloaded engine still takes messages but answers 0. The leave() below unloads it a
        // second time, which must change nothing.
        EXPECT_EQ(engine->SendMessage(MessagesVO::FROM_CLIENT_START_CLICK), 0);
        EXPECT_EQ(leave(), objects) << Object::describeLive();
    }
}

TEST_F(EngineTest, ABadConfigurationIsReportedAndNeverLooksLoaded) {
    // Only a file that does not load is named to the host, which may then fetch the game again.
    for (const auto& [name, config, file, error] :
         {std::tuple{"", "", "", "ERROR ERROR: No gameconfig specified"},
          {"missing", "", "FILE_ERROR storage:/game/missing", "ERROR File: storage:/game/missing unable to load"},
          {"config", "<casino><", "FILE_ERROR storage:/game/config", "ERROR File: storage:/game/config unable to load"},
          {"config", R"(<casino><modules><module id="help"/></modules></casino>)", "",
           "ERROR Game not found in config"},
          {"config", R"(<casino base_path="../../"/>)", "", "ERROR Start task error: the path"}}) {
        params.gameconfig = name;
        write("config.xml", config);
        launch();
        runFor(1s);
        if (std::string_view(file).empty())
            EXPECT_THAT(events, ElementsAre(StartsWith(error)));
        else
            EXPECT_THAT(events, ElementsAre(file, StartsWith(error)));
        EXPECT_LT(engine->loadingProgressPercents(), 1);
        leave();
    }
}

TEST_F(EngineTest, ASilentServerShowsTheOverlayUntilTheTaskIsTold) {
    sim().network().setHandler([](const HttpRequest&) { return SimulatedReply::never(); });
    launch();
    // The overlay is hidden at 9 seconds, shown at 12 and hidden again at 57, when the task has
    // been told of the failure.
    runFor(9s);
    const Ref<CModule> overlay = engine->ModuleManager()->GetModule<MessageConnectionProblems>();
    EXPECT_FALSE(overlay->visible());
    runFor(3s);
    EXPECT_TRUE(overlay->visible());
    runFor(45s);
    EXPECT_FALSE(overlay->visible());
    // Engine::ReportError goes through the running task, hence the "task: " in the second event.
    Engine::ReportError("and more");
    EXPECT_THAT(events, ElementsAre("ERROR task: no connection", "ERROR task: and more"));
}

TEST_F(EngineTest, OnlyTheStoreOutlastsAGame) {
    ASSERT_TRUE(play());
    shared().IsFreeRotating = true;
    // The store and the shared flag are both set in the first game; only the store's value may be
    // found in the second.
    SharedObjectManager::getInstance().setData("hudColor", 4);
    leave();
    EXPECT_FALSE(hasAsset("Reels"));
    ASSERT_TRUE(play());
    EXPECT_FALSE(shared().IsFreeRotating);
    EXPECT_EQ(SharedObjectManager::getInstance().getData("hudColor"), 4);
}

TEST_F(EngineTest, ATestLaunchFindsItsOwnCredentialsAndGoesFullScreen) {
    // launch() does not reset this flag, so it holds for each launch of the test. The empty key
    // makes the game log in by name and password.
    Engine::state().testLaunch = true;
    params.key = "";
    params.login = "ignored without a password";
    ASSERT_TRUE(play());
    EXPECT_EQ(lastRequestTo("/login")["login"], "tester");
    leave();

    // This file comes before the test_game of the configuration, and the password is sent as its
    // MD5 in hex.
    write("debug_user_params.xml", R"(<params><user login="dev" pass="word"/></params>)");
    ASSERT_TRUE(play());
    EXPECT_EQ(lastRequestTo("/login")["password"], md5Hex("word"));
    leave();

    // A file that loads names the user, even when it names nobody.
    write("debug_user_params.xml", "<params/>");
    // The result is not asserted, since only the request matters: its login is empty instead of
    // falling back to "tester".
    play();
    EXPECT_EQ(lastRequestTo("/login")["login"], "");
    leave();
    write("debug_user_params.xml", R"(<params><user login="dev" pass="word"/></params>)");
    ASSERT_TRUE(play());

    // Control has to be pressed before Enter. Full screen moves the engine down by 50, and leaving
    // it puts the engine back at 0.
    sim().stage().pressKey(keys::CONTROL);
    sim().stage().pressKey(keys::ENTER);
    EXPECT_EQ(engine->y(), 50);
    sim().stage().setFullScreen(false);
    EXPECT_EQ(engine->y(), 0);
}

} // namespace
} // namespace solvenna::engine
