/*
 * Drives the lobby's popups in a simulated lobby and checks what then stands on screen, is heard,
 * logged, requested or stored. Most actions are small scripts given to steps(), which run line by
 * line. Direct calls and signals sent through the windows manager set up states and fire events
 * between the scripts. The fixture enters the lobby first and from then on notes the name of each
 * message heard at the root, so a test can count announcements as well as look at the screen.
 * Local preparers on the stage stand in for the renderer where the timing of artwork matters.
 */
#include "devserver/Server.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/windows/invite_friends/WindowInviteMoreFriends.h"
#include "lobby/windows/progress/WindowNewLevel.h"
#include "lobby/windows/select_friends/WindowSelectFriendsForGifts.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"
#include "platform/services/local/LocalDevice.h"
#include "platform/text/TextField.h"
#include "support/lobby/ScreenTest.h"

#include <algorithm>
#include <deque>
#include <map>

namespace solvenna::lobby {

namespace {

using Windows = WindowsClientManager;

class WindowsTest : public ScreenTest {
protected:
    // The listener is added after the lobby has been entered, so messages from the entry itself
    // are not in the counts.
    WindowsTest() {
        enterLobby();
        root().signals.add(listening_, [this](const Envelope& msg) { heard_.emplace_back(msg.name()); });
    }
    // The handler captures this and writes to heard_, so it is cut off before the members and the
    // base class are torn down.
    ~WindowsTest() override { listening_.close(); }

    static Windows& windows() { return get<Windows>(); }
    template <class... Args>
    static void send(const Args&... args) {
        windows().dispatch(args...);
    }
    // The counts run from the start of the test, as heard_ is not cleared in between. Messages are
    // matched by name, and what they carry is not kept.
    long timesHeard(const MessageId& message) const { return std::count(heard_.begin(), heard_.end(), message.name()); }
    static bool isShaded(std::string_view layer) { return onScreen<Container>(layer).numChildren() > 0; }

    /// Makes these the friends who can be invited; their ids count from 1.
    void inviteAmong(const Texts& names) {
        Value friends = Value::array();
        // The size is read before the push, so the first friend gets id "1" and the second "2".
        // Equal names still get different ids, which the test with 300 friends of one name relies
        // on.
        for (const std::string& name : names)
            friends.push(Value::object({{"id", concat(friends.size() + 1)}, {"first_name", name}}));
        // The reply is in place before the window opens and asks for its friends. Waiting for a
        // first row lets a caller read the list straight afterwards.
        steps(concat("reply me/invitable_friends ", Value::object({{"data", friends}}).toJson(),
                     "\n open window InviteMoreFriends\n expect left.ListItem"));
    }
    // Gives the rows in the order in which they are found under the list, so a test can check
    // sorting too. The list must exist, since the result of the search is used as it is.
    static Texts namesIn(std::string_view list) {
        Texts names;
        for (const ListItem* row : root().findDescendant<Container>(list)->descendants<ListItem>())
            names.push_back(row->itemName);
        return names;
    }

private:
    Texts heard_;
    Scope listening_;
};

TEST_F(WindowsTest, AWindowReplacesOrQueuesAndOnlyTheLastCloseIsAnnounced) {
    // The gift chooser is already gone although it was queued first, because opening a window
    // directly replaces the current one. The missing sound shows that the new level window is
    // still waiting.
    steps(R"(queue window chooseGifts
             queue window winNewLevel
             open window WinRemoveInfo
             wait 2
             expect absent WindowChooseGifts
             expect no sound soundWin)");
    EXPECT_TRUE(windows().haveWindows<SharingWindow>());

    // Closing the directly opened window lets the queue move on.
    steps("tap btnClose\n expect WindowNewLevel\n expect sound soundWin");
    // The window is on screen by now and has left the queue, and haveWindows no longer finds it.
    EXPECT_FALSE(windows().haveWindows<WindowNewLevel>());
    // Another window followed at once, so this close was not the last and is not announced.
    EXPECT_EQ(timesHeard(SignalsDef::POPUP_HIDED), 0);
    // It has not spent its opening in the queue.
    steps("patience 0\n expect absent btnShare\n patience 5\n tap btnShare when ready\n wait 1");
    EXPECT_EQ(timesHeard(SignalsDef::POPUP_HIDED), 1);
    EXPECT_FALSE(isShaded("windowsShade"));

    windows().showWindow(Windows::WIN_MYACCOUNT);
    windows().showAlert(Windows::ALERT_REPORT_ERROR);
    // The count covers the whole test, not just the two calls above.
    EXPECT_EQ(timesHeard(SignalsDef::POPUP_SHOWED), 3);
}

TEST_F(WindowsTest, AShadedWindowWaitsHiddenForItsArtBehindItsShadeAndThenPlaysIn) {
    struct SlowPainter final : Stage::Preparer {
        // Called with containers and other objects alike, hence the cast that may give null. A
        // later call overwrites the text noted before, so the map ends with the latest text of
        // each field.
        bool prepare(const Stage&, const DisplayObject& object, const Stage::AsShown&) override {
            // The texts that the card shows at the end of its opening are there, written, while its art is made.
            if (const auto* window = object.as<Container>())
                for (const std::string_view name : {"tfLevel", "message1", "titleTf"})
                    if (const auto* field = window->findDescendant<TextField>(name))
                        texts[std::string(name)] = field->text();
            // While this is false the window stays hidden, and the test decides when the art
            // counts as finished.
            return ready;
        }
        bool ready = false;
        std::map<std::string, std::string> texts;
    } painter;
    const Stage& stage = simulator.stage();
    stage.addPreparer(painter);
    // Set before the window opens, as its tfLevel text is expected to read 4.
    get<UserInfo>().setLevel(4);
    // The window is open but not shown, yet the lobby's icons can no longer be tapped, because the
    // shade is already up.
    steps("open window winNewLevel\n wait 1\n expect absent WindowNewLevel\n expect untappable GameIcon");
    EXPECT_TRUE(isShaded("windowsShade"));
    EXPECT_EQ(painter.texts,
              (std::map<std::string, std::string>{
                  {"tfLevel", "4"}, {"message1", "Your reward, now in your balance:"}, {"titleTf", "Level up!"}}));

    painter.ready = true;
    // It has not spent its opening hidden.
    steps("expect WindowNewLevel\n patience 0\n expect absent btnShare\n patience 5\n tap btnShare when ready");
    // The stage was given a local object, so it is taken off again before that object goes out of
    // scope.
    stage.removePreparer(painter);
}

constexpr std::size_t PICTURES_KEPT_READY = 2;

TEST_F(WindowsTest, TheLeaderboardShowsThoughWhatDrawsItKeepsOnlyTheLastFewPicturesReady) {
    // As the window's renderer does: one object is made ready at a time, and only the latest few stay so.
    struct ForgetfulPainter final : Stage::Preparer {
        // An object is answered with false when it is first asked for, and with true only if it is
        // asked for again while among the latest two. With A, B and C asked for in rotation, C
        // pushes out A, A then pushes out B, and none is ever ready. A window that waited for all
        // its pictures to be ready together would stay hidden.
        bool prepare(const Stage&, const DisplayObject& object, const Stage::AsShown&) override {
            // The pointers serve as identities and are compared, not followed.
            if (std::ranges::find(ready, &object) != ready.end())
                return true;
            ready.push_front(&object);
            if (ready.size() > PICTURES_KEPT_READY)
                ready.pop_back();
            return false;
        }
        std::deque<const DisplayObject*> ready;
    } painter;
    const Stage& stage = simulator.stage();
    stage.addPreparer(painter);
    steps("open window leaderboard\n expect top1.leaderWendy\n expect absent WindowLeaderboard.wait");
    stage.removePreparer(painter);
}

// The button of the first window leads to the friend picker, which opens while the first is still
// fading. The queued window must take neither the picker's place nor the end of that fade as its
// turn.
TEST_F(WindowsTest, AWindowThatOpensDuringAnothersFadeKeepsTheQueueWaiting) {
    steps(R"(open window freeSpinsBrag
             queue window WinRemoveInfo
             tap btnSendSpins when ready
             wait 2
             expect WindowSelectFriendsForGifts
             expect absent WindowRemoveGame)");
    // One window has given way to another, so nothing has been announced as hidden and the shade
    // stays.
    EXPECT_EQ(timesHeard(SignalsDef::POPUP_HIDED), 0);
    EXPECT_TRUE(isShaded("windowsShade"));
    // Only closing the picker lets the queued window in.
    steps("tap btnClose\n expect WindowRemoveGame");
}

TEST_F(WindowsTest, TheLoadingPopupCountsHoldsWindowsBackAndLeavesNoShadeBehind) {
    // Sent before anything is queued, since the screen is empty and the window could otherwise
    // open at once.
    send(SignalsDef::SHOW_ANIMATED_PRELOADER);
    steps(R"(queue window chooseGifts
             open alert alertcasualAlert Hello
             tap AlertCommon.btnOk when ready
             wait 4
             patience 0
             expect tfPercent 99%
             expect absent WindowChooseGifts)");
    // The alert has come and gone with its own shade, while the windows' shade still lies behind
    // the loading popup.
    EXPECT_TRUE(isShaded("windowsShade"));
    EXPECT_FALSE(isShaded("alertsShade"));

    // A value above 100 is shown as 100%, and the smaller report of another type that follows does
    // not pull the figure down.
    send(SignalsDef::RESOURCES_PERCENT, ResourcesPercent{.value = 120, .type = 7});
    send(SignalsDef::RESOURCES_PERCENT, ResourcesPercent{.value = 20, .type = 8});
    steps("expect tfPercent 100%");
    send(SignalsDef::HIDE_WINDOWS_PRELOADER);
    steps("wait 1\n expect tappable btnSendSpins");
    // The shade is still there for a new reason: the queued window has opened and needs it.
    EXPECT_TRUE(isShaded("windowsShade"));
}

TEST_F(WindowsTest, AWindowQueuedBehindTheShopWaitsForThePurchaseAndKeepsItsShade) {
    steps("open window buyLoadableCoins\n queue window chooseGifts");
    // The loading popup must be up before the shop closes, or the close would hand the turn to the
    // queued window.
    send(SignalsDef::SHOW_ANIMATED_PRELOADER);
    windows().closeCurrentWindow();
    steps("wait 1\n patience 0\n expect absent WindowChooseGifts");
    send(SignalsDef::HIDE_WINDOWS_PRELOADER);
    steps("wait 1\n expect tappable btnSendSpins");
    EXPECT_TRUE(isShaded("windowsShade"));
}

TEST_F(WindowsTest, TheSupportPageIsToldWhoAsksAndTheLogIsNot) {
    // Declared before the scope and so destroyed after it, because the connected handler writes to
    // this list.
    Texts opened;
    Scope watching;
    // The cast to a reference throws if the device is of another type, so a wrong setup ends the
    // test here.
    dynamic_cast<LocalDevice&>(runtime().services().device())
        .addressOpened.connect(watching, [&](const std::string& address) { opened.push_back(address); });
    // The log tells that an address was opened but not the user id. The full address is seen
    // through the device's signal instead.
    steps("tap btnMenu\n tap btnSupport\n expect log \"device: open\"\n expect no log userid=1000");
    EXPECT_THAT(opened, ElementsAre(testing::EndsWith("?username=Alex%20Morgan&userid=1000&type=mobile")));
}

TEST_F(WindowsTest, TheGiftListIsDraggedByARowWithoutPressingItsButtons) {
    // The fourth row cannot be tapped at first and can be after the drag, which proves that the
    // list moved. The drag begins on a collect button, so a press taken by mistake would show up
    // as an accept request.
    steps(R"(tap buttonGifts
             expect tappable Gift[1].btnCollect
             expect untappable Gift[4].btnCollect
             drag Gift[3].btnCollect 0 -200
             wait 2
             expect tappable Gift[4].btnCollect
             expect no request lobby/giftaccept)");
}

TEST_F(WindowsTest, AGiftChangeThatTheServerRefusesPutsTheRowsBack) {
    // Two requests concern one row and two concern all rows, but the outcome must be the same: the
    // first row is back with both its buttons and nothing is left waiting.
    const std::pair<const char*, const char*> cases[] = {
        {"lobby/giftdelete", "Gift[1].btnDelete"},
        {"lobby/giftaccept", "Gift[1].btnCollect"},
        {"lobby/giftsdelete", "btnDeleteAll"},
        {"lobby/giftsaccept", "btnCollectAll"},
    };
    for (const auto& [request, button] : cases) {
        // Names the request in a failure message, since the four cases share the same lines.
        SCOPED_TRACE(request);
        // The refusal is set up before the tap that causes the request. Each pass ends by closing
        // the window, so the next one starts from the lobby again.
        steps(concat("reply ", request, R"( {"result": 0, "error_description": "GIFT_NOTFOUND_ERROR"}
                     tap buttonGifts.btn when ready
                     tap )",
                     button, R"( when ready
                     expect request )",
                     request, R"(
                     wait 2
                     expect absent WindowCollectGifts.wait
                     expect tappable Gift[1].btnDelete
                     expect tappable Gift[1].btnCollect
                     tap WindowCollectGifts.btnClose
                     wait 2
                     forget)"));
    }
}

TEST_F(WindowsTest, AFriendPickerWhoseGiftedFriendsTheServerRefusesCloses) {
    // With the list of gifted friends refused, the picker does not stay up empty: it goes away and
    // the games behind it can be tapped.
    steps(R"(reply lobby/giftsent {"result": 0, "error_description": "PARAMS_ERROR"}
             open window chooseGifts
             tap btnSendSpins when ready
             expect request lobby/giftsent
             wait 3
             expect absent WindowSelectFriendsForGifts
             expect tappable game151)");
}

TEST_F(WindowsTest, AlertsReplaceOrQueueAndTakeOneAnswer) {
    Texts answers;
    Scope asker;
    // The prompt comes without QUEUED and so replaces the first alert, while the update alert
    // waits until the prompt has been answered.
    windows().showAlert(Windows::ALERT_CASUAL, "first");
    windows().showAlert(Windows::ALERT_UPDATE_APP, {}, Windows::QUEUED);
    windows().showAlert(Windows::ALERT_PROMPT, PromptData{.text = "Really?",
                                                          .yesCallback = {asker, [&] { answers.emplace_back("yes"); }},
                                                          .noCallback = {asker, [&] { answers.emplace_back("no"); }},
                                                          .yesLabel = "Sure"});
    steps("expect AlertPrompt\n expect absent AlertCommon\n wait 1");
    auto& prompt = onScreen<Container>("alertsContainer");
    EXPECT_EQ(prompt.findDescendant<Container>("btnOk")->child<TextField>("text").text(), "Sure");
    // The clicks are dispatched straight to the buttons, with no frame in between, so they arrive
    // before the prompt has had time to go. Only the first is answered: "yes" once, and no "no".
    for (const char* button : {"btnOk", "btnOk", "btnNo"})
        prompt.findDescendant(button)->dispatch(EventKind::Click);
    EXPECT_THAT(answers, ElementsAre("yes"));

    // OK on this alert opens an address and leaves the alert up, so it can be tapped twice and
    // gives two log lines. Its cross is what closes it.
    steps(R"(tap AlertUpdateApp.btnOk when ready
             wait 1
             tap AlertUpdateApp.btnOk
             expect 2 logs "device: open"
             tap AlertUpdateApp.btnClose
             expect tappable game151)");
}

TEST_F(WindowsTest, AlertsThatLeadOnDoItInTheirOwnOrder) {
    // The invitations open before the alert closes, and so without the windows' shade, which every close fades.
    steps(concat("open alert ", Windows::ALERT_NO_FRIENDS_TO_SEND_GIFTS,
                 "\n tap btnOk when ready\n expect log \"window InviteMoreFriends\"\n wait 1"));
    EXPECT_FALSE(isShaded("windowsShade"));

    // The shop comes from the coupon alert with the button's click and no second one.
    steps("open window chooseGifts\n wait 1");
    // Counts the button clicks played so far, so the check compares the figures before and after
    // the tap.
    const auto clicks = [this] {
        return simulator.sounds.count([](const std::string& s) { return s == "sounds/buttonClick.mp3"; });
    };
    const int before = clicks();
    steps(concat("open alert ", Windows::ALERT_COUPON_EXPIRED,
                 "\n tap btnBuyCoins when ready\n expect WindowBuyCoins\n wait 1"));
    EXPECT_EQ(clicks(), before + 1);
}

TEST_F(WindowsTest, AlertsShowTheirData) {
    // The amount is shown with a thousands separator and the price with its currency sign: 120000
    // becomes 120,000 and 4.99 becomes $4.99.
    windows().showAlert(Windows::ALERT_CREDITS_PURCHASE_SUCCESS, CoinsPriceVO{.price = 4.99, .mcoins = 120000});
    steps(R"(expect tfCoins 120,000
             expect tfCredits "*$4.99*"
             open alert alertgiftWasSent {"name": "Ann", "time": "1:02:03"}
             expect message "* to Ann. * in 1:02:03.")");
}

TEST_F(WindowsTest, ADialogIsCentredOnATallScreenAndItsCrossStillCloses) {
    // The restart makes the lobby come up again at the new size before the window is opened.
    steps("size 1024x768\n restart\n expect game152\n open window chooseGifts\n wait 1");
    const Rect panel = onScreen<Container>("windowsContainer").findDescendant("bg")->stageBounds();
    // Half of the screen's height of 768 is 384, and one pixel is allowed for rounding.
    EXPECT_NEAR(panel.y + panel.height / 2, 384, 1);
    // The tap goes to a point measured from the panel's top right corner and not to a named
    // button, so it checks that the cross is hit where the panel now stands.
    steps(concat("tap at ", panel.x + panel.width - 14, " ", panel.y + 38, "\n expect absent WindowChooseGifts"));
}

TEST_F(WindowsTest, ABragPostsItsCouponWhateverTheDialogSaysUnlessSharingIsOff) {
    // In the first part shareOn is tapped, which turns sharing off, so nothing is posted. In the
    // second the dialog is cancelled and the coupon is still made public, exactly once, which also
    // shows that the first part sent no such request. In the third the service answers late and
    // another window opens meanwhile: the request still goes out, and the new window is not closed
    // by the late answer.
    steps(R"(open window BragBonusRound ["c1", "CREDITS", "5", "100", "42.50"]
             tap shareOn when ready
             tap btnShare
             expect absent WindowBonusRoundOver
             expect no log "feed post"

             service dialog cancel
             open window BragBonusRound ["c1", "CREDITS", "5", "100", "42.50"]
             tap btnShare when ready
             expect log "?aff=1&coupon_id=c1&coupon_type=CREDITS&source=1004&uid=1000: I won 42.50 in"
             expect absent WindowBonusRoundOver
             expect 1 requests lobby/couponpublic hash=c1

             service delay 2
             open window FreeSpinsCoupon ["c2", "SPINS", "5", "3", "9.00"]
             tap btnShare when ready
             expect log "Free spins for the first 5 friends!"
             open window WinRemoveInfo
             expect request lobby/couponpublic hash=c2
             wait 1
             expect WindowRemoveGame)");
}

TEST_F(WindowsTest, ALevelWithoutACouponSharesNothingAndBringsItsNewGames) {
    // The server is told before the restart, so the reloaded lobby already knows that game 152
    // needs level 3.
    simulator.server().setGameLevel(152, 3);
    steps("restart\n expect game152\n wait 1");
    get<UserInfo>().setLevel(3);
    windows().freeSpinsOrBonusIsRuning = true;
    // With no coupon there is no sharing switch, and the share button simply leads on to the newly
    // unlocked game.
    steps(R"(account level 3
             open window winNewLevel
             expect WindowNewLevel.tfLevel 3
             expect absent shareOn
             tap btnShare
             expect WindowNewGameUnlocked.icon Kastiloo
             expect absent WindowNewGameUnlocked.wait
             expect absent WindowNewGameUnlocked.btnBackToLobby
             expect no log "feed post")");
}

TEST_F(WindowsTest, SavingTheSameLanguageOrOptionsWithoutAGameOnlyCloses) {
    steps(R"(open window WinChangeLanguage
             expect selectLangPanel.item3 ENGLISH
             tap saveBtn
             expect absent WindowChangeLanguage
             open window WinGameOptions
             tap saveBtn
             expect absent WindowGameOptions)");
    EXPECT_EQ(timesHeard(MsgDef::LOBBY_RESTART), 0);
    // With no game parameters to change, saving must not create any.
    EXPECT_FALSE(GamesInfo::gameParams().has("currentTotalBet"));

    // Both choices are positions outside their lists: -1 for two bets, and 3 for a list of one.
    // Saving brings each back to the first entry, 0.
    GamesInfo::gameParams() =
        R"({"totalBets": [20, 40], "currentTotalBet": -1, "autoSpins": [5], "currentAutoSpins": 3})"_value;
    steps("open window WinGameOptions\n tap saveBtn");
    EXPECT_EQ(GamesInfo::gameParams()["currentTotalBet"], 0);
    EXPECT_EQ(GamesInfo::gameParams()["currentAutoSpins"], 0);
}

TEST_F(WindowsTest, ThePickerSortsSearchesAndTakesRowsBack) {
    inviteAmong({"adam", "Zoe", "Joanne", "Dan", "Bob", "Anna"});
    // The order goes by character code, where capitals come before small letters, so "adam"
    // follows "Zoe".
    EXPECT_THAT(namesIn("left"), ElementsAre("Anna", "Bob", "Dan", "Joanne", "Zoe", "adam"));
    // The wait clip goes quickly once the rows are there.
    steps("wait 0.1");
    EXPECT_LT(root().findDescendant<WindowInviteMoreFriends>()->findDescendant<Clip>("wait")->alpha(), 0.5);
    // The names friend2 and friend4 go by id, so the first tap takes Zoe to the right. The search
    // ignores case and matches inside a name: "an" finds Anna, Dan and Joanne.
    steps("tap friend2\n tap inputTxt\n type an");
    EXPECT_THAT(namesIn("left"), ElementsAre("Anna", "Dan", "Joanne"));
    // Selecting takes the three rows that match. Zoe and Dan are then sent back, but Zoe does not
    // fit the search, so only Dan shows on the left.
    steps("tap btnSelect\n tap right.friend2\n tap right.friend4");
    EXPECT_THAT(namesIn("left"), ElementsAre("Dan"));
    EXPECT_THAT(namesIn("right"), ElementsAre("Anna", "Joanne"));
}

TEST_F(WindowsTest, ThePickerStopsAtFiftyAndDrawsOnlyTheRowsNearItsWindows) {
    inviteAmong(Texts(300, "Twin"));
    // The tip's total of 308 is the 300 friends offered here and the 8 it counts first. The tap on
    // friend51 comes when fifty are taken and must change nothing.
    steps("tap btnSelect\n expect tip2.sent \"8 of 308 *\"\n expect btnUnselect\n tap left.friend51\n wait 1");
    EXPECT_EQ(namesIn("right").size(), 50U);
    // Rows of both lists are collected, 300 in all, and only 16 of them may be visible.
    const auto rows = root().descendants<ListItem>();
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const ListItem* row) { return row->visible(); }), 16);

    steps("tap btnUnselect\n expect absent tip2");
    EXPECT_EQ(namesIn("left").size(), 300U);
}

TEST_F(WindowsTest, HavingGiftedEverybodyIsRememberedAcrossALobbyRestart) {
    steps("open window SelectFriendsForGifts CREDITS\n expect left.ListItem\n tap btnSelect\n tap btnSend");
    // Sending alone does not set the flag; it is found set after the restart below.
    EXPECT_FALSE(WindowSelectFriendsForGifts::allSent());
    // A window and an alert are left open on purpose, so the restart has to cope with both.
    steps("expect absent WindowSelectFriendsForGifts\n open window BigWin\n open alert alertcasualAlert\n wait 1");
    send(MsgDef::LOBBY_RESTART);
    steps("wait 1\n expect iconsContainer");
    EXPECT_TRUE(WindowSelectFriendsForGifts::allSent());
}

TEST_F(WindowsTest, AGameWhosePathLeavesTheContentFolderIsNotRun) {
    // The four forms are an absolute path, one that climbs out after a harmless start, one with a
    // backslash and a full address.
    for (const char* path : {"/etc/config", "games/../../config", "..\\config", "http://elsewhere/config"}) {
        // The games are changed in place through a reference, so the run that follows meets the
        // altered path.
        for (GameVO& game : GamesInfo::games())
            game.config = path;
        windows().runGame(151);
        steps("tap AlertCommon.btnOk when ready\n expect absent AlertCommon");
        EXPECT_EQ(windows().getCurrentGameConfig(), "") << path;
    }
}

TEST_F(WindowsTest, ARunThatIsClosedWhileTheLobbySlidesAwayNeverStarts) {
    steps("tap game151\n expect game151.download\n expect absent game151.download");
    // The second call comes while the first run is under way and must not be announced again.
    windows().runGame(151);
    windows().runGame(151);
    EXPECT_EQ(timesHeard(MsgDef::GAME_RUN), 1);
    // Short enough to fall within the lobby's slide, so the close arrives before the game has
    // started.
    steps("wait 0.2");
    windows().closeGame();
    steps("wait 3\n patience 0\n expect absent gameWindow\n expect tappable btnFriends\n expect tappable game151");
    EXPECT_FALSE(windows().gameRunning());
}

TEST_F(WindowsTest, AnErrorThatIsNotCriticalIsOnlyLogged) {
    // Recording starts before the message is sent, so a popup it caused would be in the list.
    recordWindows();
    send(MsgDef::ERROR_NOT_CRITICAL, std::string("Params error!!! \n One of the parameters is missing or invalid."));
    steps("expect log Params error!!!");
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_EQ(timesHeard(SignalsDef::CONNECTION_LOST), 0);
}

TEST_F(WindowsTest, TheMoneyErrorClosesTheGameAndEndsItsFreeSpins) {
    steps("tap game151\n expect game151.download\n expect absent game151.download\n tap game151\n expect engine");
    // Called while the game runs, so that the alert's button has both a game to close and a bonus
    // state to clear.
    windows().bonusOrFreeSpinsControlsLock();
    steps("open alert alertMoneyError\n tap AlertMoneyError.btnOk when ready");
    EXPECT_FALSE(windows().gameRunning());
    EXPECT_FALSE(windows().freeSpinsOrBonusIsRuning);
}

} // namespace

} // namespace solvenna::lobby
