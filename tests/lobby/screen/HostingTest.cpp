/*
 * Tests how the lobby and a running game talk to each other, in both directions. BridgeTest raises
 * game events on a bare container and checks which windows, account values and log lines the
 * lobby's handler makes of them. HostingTest starts a real game from its tile and plants a Spy
 * module in it that notes what the lobby tells the game. Both fixtures read their records by
 * difference: shown() and heard() give what has come since the previous call, so the order of the
 * calls within a test matters. The last tests cover the split of the log into summary and details,
 * and clip games, which have messages of their own.
 */
#include "engine/Engine.h"
#include "engine/basecore/CModule.h"
#include "engine/basecore/CModuleManager.h"
#include "engine/shared/ClientReceiveMsgVO.h"
#include "lobby/iocomm/FromEngineMessagesHandler.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/sounds/SoundsManager.h"
#include "lobby/windows/select_friends/WindowSelectFriendsForGifts.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "support/lobby/ScreenTest.h"

namespace solvenna::lobby {
namespace {

using Events = engine::ClientReceiveMsgVO;
using engine::MessagesVO;
using testing::StartsWith;

/// A bridge of its own, listening to a bare container in place of a game.
class BridgeTest : public ScreenTest {
protected:
    // The bridge comes last, as it needs a lobby that has been entered and a container to listen
    // to. This container never loads anything, so a test decides with finishLoading() when the
    // game counts as shown.
    BridgeTest() {
        enterLobby();
        recordWindows();
        game = make<Container>();
        bridge = make<FromEngineMessagesHandler>();
        bridge->activate(*game);
    }

    // Raises the event on the container as a game would, inside act(). The payload is the raw text
    // with its separators, so the handler's own parsing is under test too.
    void report(std::string_view event, std::string payload = "") {
        simulator.act([&] { game->raise(std::string(event), payload); });
    }
    void finishLoading() {
        simulator.act([] { root().send(SignalsDef::GAME_LOADED); });
    }

    Ref<Container> game;
    Ref<FromEngineMessagesHandler> bridge;
};

// Before loading ends, the coins and win windows are held back, while the balance of 12.50 reaches
// the account and the error gives both an alert and a log line. Once the game is loaded, the held
// windows come first, in the order of their events, followed by the later ones.
TEST_F(BridgeTest, WindowsWaitForTheGameToShowButTheAccountAndErrorsDoNot) {
    report(Events::NO_COINS);
    report(Events::MEGA_WIN, "c;SPINS;5;10;900.00;false");
    report(Events::BALANCE_UPDATE, "12.50");
    std::vector<std::string> logged;
    Scope listening;
    root().signals.add(listening, [&](const Envelope& msg) {
        if (const std::string* text = msg.as(MsgDef::LOG_ERROR_ADVANCED))
            logged.push_back(*text);
    });
    report(Events::ERROR, "no bets");
    EXPECT_THAT(shown(), ElementsAre("alertconnectionLost"));
    EXPECT_THAT(logged, ElementsAre("From Engine ERROR: no bets"));
    listening.close();
    EXPECT_EQ(get<UserInfo>().Balance(), 12.5);

    finishLoading();
    report(Events::BONUS_GAME_END, "c;CREDITS;5;10;70.00");
    // The two badge reports together give one window, although 17 is in both. The first also has a
    // space before the number and a word among the numbers, and neither may upset the reading.
    report(Events::BADGES, " 17, WonAPlayLine");
    report(Events::BADGES, "4,17");
    EXPECT_THAT(shown(), ElementsAre("ZeroCoins queued", R"(MegaBigWin "c;SPINS;5;10;900.00;false")",
                                     R"(BragBonusRound queued ["c","CREDITS","5","10","70.00"])",
                                     StartsWith("badgeFiveInRow queued")));

    // A second activation makes the bridge wait for loading anew, so this event is held back
    // although the game was loaded before. Deactivating drops what is held: the loading signal
    // that follows brings no window.
    bridge->activate(*game);
    report(Events::NO_COINS);
    bridge->deactivate();
    finishLoading();
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(BridgeTest, UnknownLevelAndExperienceAreKeptAndTwoFullBarsRefreshTheAccount) {
    const UserInfo& user = get<UserInfo>();
    report(Events::TOTAL_INFO, "1;3;250;0;1");
    // In "1;3;250;0;1" the second field is the level and the third the experience. A level of 0,
    // an experience of 0.4 or NaN, and a report cut off after its first field all leave the known
    // 3 and 250 in place.
    for (const char* unknown : {"1;0;0.4;0;1", "1;0;NaN;0;1", "1"}) {
        report(Events::TOTAL_INFO, unknown);
        EXPECT_EQ(std::pair(user.Level(), user.Exp()), std::pair(3, 250.0)) << unknown;
    }
    // Three reports of a full bar in a row must lead to a single account request, not to one for
    // each report after the first.
    for (int i = 0; i < 3; ++i)
        report(Events::TOTAL_INFO, "1;3;99999;0;1");
    steps("wait 1\n expect 1 requests mobile/accept common=1");
}

TEST_F(BridgeTest, ALevelWindowFollowsItsCouponOrTheFreeSpinsThatEarnedIt) {
    finishLoading();
    // The coupon alone shows nothing at once. Its window follows within the wait, with the payload
    // split at the semicolons into a list.
    report(Events::COUPONS, "c;CREDITS;5;10;new_level");
    EXPECT_THAT(shown(), IsEmpty());
    steps("wait 1");
    EXPECT_THAT(shown(), ElementsAre(R"(winNewLevel queued ["c","CREDITS","5","10","new_level"])"));

    // Plays one round of free spins in which the level is reported midway, then returns the
    // windows of that round alone, since shown() was emptied before.
    const auto freeSpinsUpTo = [this](int level) {
        report(Events::BONUS_FREE_SPINS_START);
        report(Events::TOTAL_INFO, concat("1;", level, ";10;0;1"));
        report(Events::FREE_SPINS_END);
        report(Events::BONUS_FREE_SPINS_FINISH);
        return shown();
    };
    // Level 2 is new in the first round, so its window follows the brag. The second round reports
    // 2 again and has the brag alone. With allSent() set, the brag is left out and level 3 brings
    // its window by itself.
    EXPECT_THAT(freeSpinsUpTo(2), ElementsAre("freeSpinsBrag queued", "winNewLevel"));
    EXPECT_THAT(freeSpinsUpTo(2), ElementsAre("freeSpinsBrag queued"));
    WindowSelectFriendsForGifts::allSent() = true;
    EXPECT_THAT(freeSpinsUpTo(3), ElementsAre("winNewLevel"));
}

/// Notes what the lobby tells the running game, without the "FROM_CLIENT_".
struct Spy final : engine::CModule {
    // Jackpot updates are passed over so that tests can compare whole lists without them. The
    // result is 0 for noted and skipped messages alike.
    int ProcessMessage(const Envelope& msg) override {
        if (!msg.name().starts_with("FROM_CLIENT_") || msg.is(MessagesVO::FROM_CLIENT_JACKPOT_UPDATE))
            return 0;
        heard.push_back(replaceFirst(msg.name(), "FROM_CLIENT_", ""));
        // Two checks are needed: the pointer is null when the message is not an unlock, and the
        // value it points to may itself be empty. An unlock with the value "special" is noted as
        // "UNLOCK_SPACE special", one without a value as "UNLOCK_SPACE".
        if (const auto* value = msg.as(MessagesVO::FROM_CLIENT_UNLOCK_SPACE); value && *value)
            heard.back() += " " + **value;
        return 0;
    }

    Texts heard;
};

class HostingTest : public ScreenTest {
protected:
    HostingTest() {
        // Stored before the lobby is entered. TutorialTest stores no such value and meets the
        // tutorial on the tap where runGame() expects the preloader.
        steps("store SOZembrioCasino slotTutorial true");
        enterLobby();
    }

    // The first tap downloads the game and the second opens it. The spy goes in as soon as the
    // engine is on screen, before the wait for ButtonStart, because the messages of the start are
    // sent during that wait and would be missed later.
    void runGame() {
        steps(R"(tap game151
                 expect game151.download
                 expect absent game151.download
                 tap game151
                 expect gamePreloader)");
        spy = game().ModuleManager()->Add<Spy>();
        steps("expect tappable ButtonStart");
    }
    // Looked up on the stage at each call, so it gives the engine of the present game also after
    // one was closed and another opened.
    static engine::Engine& game() { return onScreen<engine::Engine>("gameWindowContainer.gameWindow.engine"); }
    Texts heard() { return std::exchange(spy->heard, {}); }

    // Weak, because the spy lives in the game's module manager and goes with the game. A test that
    // opens a second game has to add a spy again.
    Weak<Spy> spy;
};

TEST_F(HostingTest, TheGameStartsWithThePlayersSessionAndOnlyTheSoundsThatAreOn) {
    // Muted before the start, so the game hears that the background sound is on and gets no such
    // message for the other sounds.
    SoundsManager::setMute(true);
    runGame();
    EXPECT_THAT(heard(), ElementsAre("START_CLICK", "SOUNDS_BG_UNMUTE"));
    const engine::StartupParams& params = game().getParams();
    EXPECT_EQ(params.init_level, 1);
    EXPECT_NEAR(params.topPanel.value().x, 1280, 0.01);
    EXPECT_FALSE(params.gift_token || params.free_spins_id || params.free_spins_num);

    // Two requests from the game to the lobby's panel: one brings up the feature button, the other
    // blocks buying. A tap on the feature button then travels back to the game as a message.
    simulator.act([] { game().raise(std::string(Events::VISIBLE_FEATURE_BTN), "1"); });
    simulator.act([] { game().raise(std::string(Events::DISABLE_BUY_BUTTON), "true"); });
    steps("tap featurePanelBtn\n expect untappable btnBuyCoins2");
    EXPECT_THAT(heard(), ElementsAre("TOGGLE_FEATURE_PANEL"));
    // The game's art need not outlast it.
    const std::uint64_t artLetGo = simulator.stage().artLetGo();
    // Leaving must undo both changes to the panel, and the count of released art must rise by
    // exactly one.
    steps("tap btnBackToLobby\n expect tappable btnBuyCoins2\n expect absent featurePanelBtn");
    EXPECT_EQ(simulator.stage().artLetGo(), artLetGo + 1);
}

TEST_F(HostingTest, TheGameShowsOnTheFirstFrameThatFindsItLoadedWhateverItsArtIsUpTo) {
    // Whatever draws the stage may keep the art of what it has not shown yet for later frames.
    struct SlowPainter final : Stage::Preparer {
        // Answers that nothing is ready yet, on each call, so a game that waited for its art to be
        // prepared would stay hidden for good.
        bool prepare(const Stage&, const DisplayObject&, const Stage::AsShown&) override { return false; }
    } painter;
    simulator.stage().addPreparer(painter);
    steps(R"(tap game151
             expect game151.download
             expect absent game151.download
             tap game151
             expect gamePreloader)");
    // A progress of 1, not 100, counts as loaded here. One more frame is all that the game gets to
    // become visible.
    ASSERT_TRUE(simulator.waitFor([] { return game().loadingProgressPercents() >= 1; }));
    simulator.runFrame();
    EXPECT_TRUE(game().visible());
    steps("expect absent gamePreloader");
    // The painter is a local and the stage belongs to the fixture, so it is taken off before it
    // goes out of scope.
    simulator.stage().removePreparer(painter);
}

TEST_F(HostingTest, AGameThatWaitsForAWindowIsUnlockedWhenNoneComes) {
    runGame();
    // Throws away the messages of the start, so that the next list begins with the lock.
    heard();
    simulator.act([] { game().raise(std::string(Events::COUPONS), "c;CREDITS;5;10;badge"); });
    EXPECT_THAT(heard(), ElementsAre("LOCK_SPACE"));
    steps("wait 2 frames");
    EXPECT_THAT(heard(), ElementsAre("UNLOCK_SPACE"));

    // Badge 999 brings no window, and the game is unlocked after two frames all the same, this
    // time without a lock before it.
    simulator.act([] { game().raise(std::string(Events::BADGES), "999"); });
    steps("wait 2 frames");
    EXPECT_THAT(heard(), ElementsAre("UNLOCK_SPACE"));
}

TEST_F(HostingTest, ALevelCouponLeftFromTheLastGameDoesNotKeepTheNextOneLocked) {
    runGame();
    // Coupon and closing happen in one act, so the game is gone before the level window, which
    // comes with a delay, could open.
    simulator.act([] {
        game().raise(std::string(Events::COUPONS), "c;CREDITS;5;10;new_level");
        get<WindowsClientManager>().closeGame();
    });
    steps("wait 2\n tap game151\n expect tappable ButtonStart");
    // The old spy went with the first game. This one is added after ButtonStart is ready, so its
    // list holds none of the start's messages and the single unlock can be compared exactly.
    spy = game().ModuleManager()->Add<Spy>();
    simulator.act([] { game().raise(std::string(Events::BADGES), "999"); });
    steps("wait 2 frames");
    EXPECT_THAT(heard(), ElementsAre("UNLOCK_SPACE"));
}

TEST_F(HostingTest, AWithheldSpecialUnlockTravelsWithTheNextOne) {
    runGame();
    // Both events are raised in one act, so that two windows are due one after the other.
    simulator.act([] {
        game().raise(std::string(Events::BIG_WIN), "c;CREDITS;5;10;900.00;false");
        game().raise(std::string(Events::BADGES), "17");
    });
    // Messages from before the closing are discarded, so the result holds what the closing itself
    // caused.
    const auto closeWindow = [this] {
        steps("wait 2");
        heard();
        simulator.act([] { get<WindowsClientManager>().closeCurrentWindow(); });
        steps("wait 1");
        return heard();
    };
    // The first closing must give no unlock of any kind, as another window follows. The second
    // gives the special unlock exactly once.
    EXPECT_THAT(closeWindow(), testing::Not(testing::Contains(StartsWith("UNLOCK_SPACE"))));
    EXPECT_THAT(closeWindow(), testing::Contains("UNLOCK_SPACE special").Times(1));
}

// An account read before a spin and answered after the spin's reply holds no newer balance than the game's, and the
// lobby's own is only what the game showed before its win. Sent back, it would take the win out of the game's balance.
TEST_F(HostingTest, AnAccountThatASpinOvertookLeavesTheGameItsWin) {
    runGame();
    // The account that is read again, as one that another overtook is, stays out until the win has been shown.
    steps(R"(force win
             reply mobile/accept common=1 delay 1
             reply mobile/accept common=1 delay 30)");
    // Asked before the tap on ButtonStart but answered with delay 1, so the reply to the spin gets
    // ahead of it.
    simulator.act([] { get<ServerConnManager>().getUserInfoSecond(); });
    // The wait of 10 ends well before the second answer with its delay of 30, so that answer
    // cannot be what puts the balance right. With patience 0 the last two lines must hold at once.
    steps(R"(tap ButtonStart
             expect request mobile/accept common=1
             wait 10
             patience 0
             expect 2 requests mobile/accept common=1
             expect TxtBalance shows balance)");
}

TEST_F(HostingTest, ThePlayersLogTellsTheLoadingTimeAndLeavesEachFileAndModuleToTheDetails) {
    Texts summary;
    Texts details;
    Scope watching;
    simulator.runtime().logged.connect(watching, [&](const std::string& line, LogLevel level) {
        (level == LogLevel::Summary ? summary : details).push_back(line);
    });
    runGame();
    steps("tap btnBackToLobby\n expect tappable game151");
    // The run so far has loaded, played and left a game; the restart adds the lines of taking the
    // lobby down and loading it again. Each step listed below must turn up in the details at least
    // once, so none of these stages can be dropped.
    const Weak<Slots> old = Slots::getInstance();
    simulator.act([&] { old->send(MsgDef::LOBBY_RESTART); });
    steps("wait 15");

    const auto any = [](const Texts& lines, std::string_view part) {
        return std::ranges::count_if(lines, [&](const std::string& line) { return contains(line, part); });
    };
    for (const std::string_view step : {"start loading sound: ", " - sound loaded: ", "removed ", "Debug: ",
                                        "sounds.json was", "CCasinoShared Remove()", "stage.numChildren: "}) {
        EXPECT_EQ(any(summary, step), 0) << step;
        EXPECT_GT(any(details, step), 0) << step;
    }
    // The pattern has to match the whole line, with exactly three decimals, as in "loading time =
    // 3.217".
    EXPECT_THAT(summary, testing::Contains(testing::MatchesRegex(R"(loading time = [0-9]+\.[0-9]{3})")));
}

struct EchoGame final : ClipGame {
    // Message and data are joined by a space, so a message without data is noted with a space at
    // its end, as "SWF_SOUNDS_MUTE " below.
    void receive(std::string_view msg, const Value& data) override { heard.push_back(concat(msg, " ", data.text())); }

    Texts heard;
};

TEST_F(HostingTest, AClipGameGetsOnlyItsOwnMessagesAndKeepsTheBackground) {
    const auto clip = make<EchoGame>();
    // The factory hands out the clip that the test holds too, so its record can still be read
    // after the lobby has closed the game.
    simulator.act([&] { get<WindowsClientManager>().runMovieClip([&] { return Ref<ClipGame>(clip); }); });
    steps("expect absent panelBottom\n wait 1\n expect view.background");
    ASSERT_TRUE(clip->stage());

    auto& sender = ToEngineMessagesSender::getInstance();
    // Clears what came during the start. Of the four sends that follow, the start of play is not
    // meant for clip games and the 8 spins come after the game has closed, so two remain.
    clip->heard.clear();
    sender.sendStartPlay();
    sender.sendWheelAddSpins(7);
    sender.sendMuteSounds();
    steps("tap btnBackToLobby\n expect tappable game151\n expect 1 of view.background");
    sender.sendWheelAddSpins(8);
    EXPECT_THAT(clip->heard, ElementsAre("SWF_WHEEL_ADD_SPINS 7", "SWF_SOUNDS_MUTE "));
}

} // namespace
} // namespace solvenna::lobby
