/*
 * Tests the lobby's panels on a simulated stage: the top panel's counters, the layout on various
 * screens, the gifts button, the friends drawer, tips and the daily wheel button. Most tests enter
 * the lobby, change UserInfo or send a signal, and then read what the stage shows. Two of them
 * build small art from JSON and drive a single component with it. Canned server replies have to be
 * set before the step that makes the lobby ask for them. Layout tests restart the lobby for each
 * screen size, so that it is laid out afresh.
 */
#include "lobby/components_main/bonus/DailyGame.h"
#include "lobby/components_main/friends/FriendTiles.h"
#include "lobby/components_main/friends/Tablo.h"
#include "lobby/sharedinfo/GiftsInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "support/lobby/ScreenTest.h"

namespace solvenna::lobby {
namespace {

class PanelsTest : public ScreenTest {
protected:
    // Found on the stage at each call, so it can be used again after the bar has been remade.
    static Container& friendsBar() { return onScreen<Container>("panelBottom.slider.tabloFriends.iconsContainer"); }
    /// An account with these friends, read on the way back from a game, remakes the bar.
    void showFriends(const Value& friends) {
        // The order counts: the lobby has to come back from a game first, and the friends must be
        // in the account before the update signal makes the bar read them.
        simulator.act([&] {
            root().send(SignalsDef::GAME_LOADED);
            root().send(MsgDef::GAME_CLOSE);
            get<UserInfo>().Friends = friends;
            root().send(SignalsDef::USER_INFO_UPDATE, true);
        });
    }
};

// The count runs from the figure on display to the new balance. From 20,000 to 10,000 it has
// reached the middle, 15,000, after 15 frames.
TEST_F(PanelsTest, TheBalanceCountsOnFromWhatShowsAndTheBarNeverFills) {
    enterLobby();
    UserInfo& user = get<UserInfo>();
    user.setBalance(10'000);
    steps("wait 15 frames\n patience 0\n expect tfBalance 15,000");
    // The NaN must leave no trace. The next count starts from the 15,000 on display, so its middle
    // is (15,000 + 12.5) / 2 = 7,506.25, shown as 7,506. Starting from the former target of 10,000
    // it would be about 5,006.
    user.setBalance(NOT_A_NUMBER);
    user.setBalance(12.5);
    steps("wait 15 frames\n expect tfBalance 7,506\n wait 1\n expect tfBalance 12.5");

    // Twice the experience that the level needs still shows 99%, so the bar stops short of full.
    user.setExp(2 * user.NextLevelExp);
    steps("wait 1.1\n expect tfExpirience 99%\n expect panelTop.bar at 99");
    // Now the level spans no experience at all, which would mean a division by zero. The display
    // has to fall back to 0% and the bar to frame 1. Setting the same experience again is what
    // makes the panel work it out anew.
    user.PrevLevelExp = user.NextLevelExp;
    user.setExp(user.Exp());
    steps("wait 1.1\n expect tfExpirience 0%\n expect panelTop.bar at 1");
}

TEST_F(PanelsTest, TheBarsKeepToTheEdgesOfATallScreen) {
    // Set before the lobby is entered, so the bars are placed for this screen from the start.
    steps("size 1024x768");
    enterLobby();
    EXPECT_NEAR(onScreen("gamesCategories").y(), 381, 1e-6);
    EXPECT_NEAR(onScreen("panelBottom").y(), 486 + 192, 1e-6);
}

// The lobby fills the screen's width, so a wide screen shows less of its height: the grid, with the large tile of a
// new game, still keeps clear of the top panel and of the bottom panel's drawer grip.
TEST_F(PanelsTest, TheGridKeepsBetweenTheBarsOfAWideScreen) {
    for (const char* size : {"1280x720", "1600x720", "1280x600", "2560x1080"}) {
        SCOPED_TRACE(size);
        steps(concat("size ", size, "\n restart"));
        enterLobby();
        // Stage bounds put all three parts into the same coordinates, whatever their parents. As y
        // grows downwards, the top of the tiles must be greater than the bottom of the top panel,
        // and their bottom less than the top of the lower one.
        const Rect tiles = onScreen("gamesCategories.iconsContainer").stageBounds();
        EXPECT_GT(tiles.top(), onScreen("panelTop").stageBounds().bottom());
        EXPECT_LT(tiles.bottom(), onScreen("panelBottom").stageBounds().top());
    }
}

TEST_F(PanelsTest, AnIdleLobbyNeedsNoDrawing) {
    enterLobby();
    // The first wait lets the movements of the opening come to an end. After that an animation or
    // a text rewritten without need would raise the revision, and the lobby would be drawn again
    // for nothing.
    steps("wait 6");
    const auto revision = simulator.stage().revision();
    steps("wait 3");
    EXPECT_EQ(simulator.stage().revision(), revision);
}

TEST_F(PanelsTest, TheGiftsButtonLeadsToWhateverThereIsToDo) {
    enterLobby();
    recordWindows();
    // Waiting gifts come first, then friends to send one to, and with neither there is an alert.
    // The fields are changed without any signal, so the button has to read them at the moment of
    // the tap.
    steps("expect buttonGifts.tfNumOfGifts 4\n tap buttonGifts.btn");
    get<UserInfo>().GiftsCount = 0;
    steps("tap buttonGifts.btn");
    get<UserInfo>().NumOfFriends = 0;
    steps("tap buttonGifts.btn\n tap btnTop300\n expect log /top300");
    EXPECT_THAT(shown(), ElementsAre("CollectGifts", "chooseGifts", "alertnoFriendToSendGifts"));

    // The badge follows the received gifts, down to none.
    get<GiftsInfo>().avalaibleGiftsArray.resize(1);
    root().send(MsgDef::GIFTS_UPDATED);
    steps("expect buttonGifts.numAvailableGifts 1");
    get<GiftsInfo>().avalaibleGiftsArray.clear();
    root().send(MsgDef::GIFTS_UPDATED);
    steps("expect buttonGifts.numAvailableGifts 0");
}

// Closed, the drawer shows no more than its handle above the bar; open, it lies under the tops of the games, and the
// handle, which would stand over them, has gone.
TEST_F(PanelsTest, TheDrawerShowsItsHandleOnlyWhileClosed) {
    for (const char* size : {"1280x720", "1600x720"}) {
        SCOPED_TRACE(size);
        steps(concat("size ", size, "\n restart"));
        enterLobby();
        // The bar itself stands from its origin down.
        const double barTop = onScreen("panelBottom").localToGlobal().y;
        const Container& drawer = onScreen<Container>("panelBottom.slider");
        const Rect handle = onScreen("panelBottom.slider.handle").stageBounds();
        EXPECT_LT(handle.top(), barTop);
        // The handle is the one part allowed above the bar. The others get one unit of tolerance
        // at its edge.
        for (const auto& part : drawer.children()) {
            if (part->visible() && part->name() != "handle") {
                EXPECT_GE(part->stageBounds().top(), barTop - 1) << part->name();
            }
        }

        // Nothing is tapped after the drawer has opened, so the handle's return also shows that
        // the drawer closes by itself.
        steps("tap btnFriends\n wait 1\n expect absent panelBottom.slider.handle\n wait 6");
        steps("expect panelBottom.slider.handle");
    }
}

TEST_F(PanelsTest, AGuestsDrawerOffersTheLogin) {
    steps("service session closed");
    enterLobby();
    // Clears away the windows that are open after entering, so that the taps reach the panels.
    simulator.act([] { root().send(MsgDef::CLOSE_ALL_WINDOWS); });
    // Here isFbConnected is on show while the guest is not logged in and gone afterwards. The
    // login runs through the lobby's preloader, after which the drawer has a friend to tap.
    steps(R"(expect isFbConnected
             tap buttonGifts.btn when ready
             tap facebook.connect when ready
             expect lobbyPreloader
             tap btnFriends when ready
             expect tappable Friend[1]
             expect absent isFbConnected)");
}

TEST_F(PanelsTest, TheFriendsBarIsPaddedWithInvitationsAndEmptyTiles) {
    enterLobby();
    // In the tiles, F is a friend, i an invitation and - an empty place. With 3 friends and 1
    // invitable person, the invitation stands before the friends and one empty tile brings the bar
    // to five: "iFFF-". With nobody playing, just five of the ten invitable people get a tile.
    const struct {
        int playing;
        int invitable;
        std::string_view tiles;
    } cases[] = {{2, 0, "FF--"}, {4, 0, "FFFF-"}, {0, 10, "iiiii"}, {7, 20, "iFFFFFFFii"}, {3, 1, "iFFF-"}};

    for (const auto& [playing, invitable, tiles] : cases) {
        Value friends = Value::object();
        Value others = Value::array();
        for (int i = 0; i < playing; ++i)
            friends.set(concat("f", i), Value::object({{"nm", "Ann"}, {"lv", 1}, {"exp", i}, {"gift", 0}}));
        for (int i = 0; i < invitable; ++i)
            others.push(Value::object({{"id", concat("o", i)}, {"first_name", "Bo"}}));
        // Has to be in place before showFriends(), which remakes the bar and so makes it ask whom
        // to invite.
        steps(concat("reply me/invitable_friends ", Value::object({{"data", others}}).toJson()));
        showFriends(friends);
        steps("wait 1");

        std::string kinds;
        for (const auto& tile : friendsBar().children())
            kinds += tile.as<Friend>() ? 'F' : tile.as<LeaderBlank>() ? 'i' : '-';
        EXPECT_EQ(kinds, tiles);
    }
}

// Friends are ranked by their experience; one whose experience is no number ranks as 0, after the others.
TEST_F(PanelsTest, FriendsAreRankedByExperienceAndOnesWithoutANumberComeLast) {
    enterLobby();
    Value friends = Value::object();
    // By number the order is c 7, f 4, a 2, e 1. The NaN of b and the text of d both count as 0
    // and keep the order in which they were given, hence "cfaebd".
    const std::pair<const char*, Value> experiences[] = {{"a", 2}, {"b", NOT_A_NUMBER}, {"c", 7}, {"d", "x"}, {"e", 1},
                                                         {"f", 4}};
    for (const auto& [id, experience] : experiences)
        friends.set(id, Value::object({{"nm", "Ann"}, {"lv", 1}, {"exp", experience}, {"gift", 0}}));
    steps(R"(reply me/invitable_friends {"data": []})");
    showFriends(friends);
    steps("wait 1");
    std::string ranked;
    for (const auto& tile : friendsBar().children())
        if (const auto* person = tile.as<Friend>())
            ranked += person->userId;
    EXPECT_EQ(ranked, "cfaebd");
}

// The bar is made over a few frames; a gift sent meanwhile still shows on the tiles that come after it.
TEST_F(PanelsTest, AGiftSentWhileTheFriendsBarIsMadeShowsOnEveryTile) {
    enterLobby();
    Value friends = Value::object();
    // Experience falls from 8 for f0 to 1 for f7, so f0 stands first in the bar and f7 last.
    for (int i = 0; i < 8; ++i)
        friends.set(concat("f", i), Value::object({{"nm", "Ann"}, {"lv", 1}, {"exp", 8 - i}, {"gift", 0}}));
    steps(R"(reply me/invitable_friends {"data": []})");
    showFriends(friends);
    // Goes on frame by frame until the first tiles are there, and gives up after 60 frames. The
    // assertion then makes sure that the bar is not finished, as otherwise the test would prove
    // nothing.
    for (int frames = 0; friendsBar().children().empty() && frames < 60; ++frames)
        steps("wait 1 frames");
    ASSERT_LT(countOf(friendsBar().children()), 10) << "a bar made all at once";

    simulator.act([] { root().send(MsgDef::GIFT_GIVE, {"f0", "f7"}); });
    std::string clocks;
    for (const auto& tile : friendsBar().children())
        if (const auto* person = tile.as<Friend>())
            clocks += person->art().child("clock").visible() ? 'c' : '-';
    EXPECT_EQ(clocks, "c------c");
}

// Until the first fill the wait clip runs as the art has it, also for an account that has no friends to fill the bar.
TEST_F(PanelsTest, TheFriendsBarWaitClipRunsAsTheArtHasItUntilTheFirstFill) {
    enterLobby();
    Clip& art = simulator.stage().addChild(clipFrom(R"([
        {"name": "wait", "frames": 12, "children": [{"rect": [0, 0, 40, 40], "fill": "#fff"}]},
        {"name": "iconsContainer", "children": []},
        {"name": "btnLeft", "children": [{"rect": [0, 0, 30, 30], "fill": "#f00"}]},
        {"name": "btnRight", "x": 200, "children": [{"rect": [0, 0, 30, 30], "fill": "#0f0"}]}])"));
    // Made directly on the test's art and told of no account, so no fill can stop the clip. A
    // frame number above 1 shows that it really moves and is not merely marked as playing.
    const auto tablo = make<Tablo>(art);
    steps("wait 3 frames");
    const Clip& wait = art.child<Clip>("wait");
    EXPECT_TRUE(wait.isPlaying());
    EXPECT_GT(wait.currentFrame(), 1);

    tablo->hideWait();
    EXPECT_FALSE(wait.isPlaying());
    tablo->showWait();
    EXPECT_TRUE(wait.isPlaying());
}

TEST_F(PanelsTest, AFriendsTileStartsAGiftOnlyWhenOneMayBeSent) {
    enterLobby();
    recordWindows();
    // Index 1 is the second tile, the one that the steps call Friend[1].
    const std::string id = friendsBar().childAt<Friend>(1).userId;
    // The first reply holds the id with a 9 on either side, which is another person's id, so the
    // gift window opens. The second lists the id itself after a 7, so the same tap gives the
    // alert. A plain search for the id within the text would mistake the first for the second.
    steps(concat(R"(reply lobby/giftsent {"error_description": "", "result": "9)", id, R"(9"})"));
    steps(concat(R"(reply lobby/giftsent {"error_description": "", "result": "7,)", id, R"("})"));
    steps("tap btnFriends\n tap Friend[1] when ready\n wait 1\n tap Friend[1]\n wait 1");
    EXPECT_THAT(shown(), ElementsAre(concat("chooseGifts \"", id, '"'), R"(alertgiftWasSent queued "Clara Novak")"));

    // The spaces before the id must not keep the tile from knowing its friend. The clock starts at
    // four hours, and the tile cannot be tapped while it runs.
    root().send(MsgDef::GIFT_GIVE, {"  " + id});
    steps("expect Friend[1].tfClock 4:00:00\n expect untappable Friend[1]\n expect Friend[1].tfClock 3:59:58");

    // With the friend gone from the account the tile stays, still blocked, and its clock stands at
    // 3:59:58 instead of running on.
    get<UserInfo>().Friends.remove(id);
    steps("wait 2\n expect untappable Friend[1]\n expect Friend[1].tfClock 3:59:58");
}

TEST_F(PanelsTest, ATipFadesInUnderItsTargetAndOutAgain) {
    enterLobby();
    DisplayObject& target = onScreen("panelTop.tfBalance");
    root().send(SignalsDef::TOOLTIP_TEXT_SHOW, {"Your coins", &target});
    steps("wait 1\n expect tooltip \"Your coins\"");
    // Centred under the target, with the tip's y at the target's lower edge, each to within one
    // unit.
    EXPECT_NEAR(onScreen("tooltip").x(), target.bounds().center().x, 1);
    EXPECT_NEAR(onScreen("tooltip").y(), target.bounds().bottom(), 1);
    root().send(SignalsDef::TOOLTIP_TEXT_HIDE);
    steps("expect absent tooltip");
}

TEST_F(PanelsTest, TheDailyWheelButtonSellsSpinsUntilItsCountdownGrantsOne) {
    // Set before the lobby reads the account: with a spin in hand there would be nothing to sell
    // and the countdown would not be the first to grant one.
    steps("account spins 0");
    enterLobby();
    recordWindows();
    Clip& art = simulator.stage().addChild(clipFrom(R"([
        {"name": "gameTime", "y": 200, "children": [{"name": "seconds2", "text": "", "box": [30, 30]}]},
        {"name": "wheel", "y": 250, "frames": 9, "children": [{"name": "tfNumOfGifts", "text": "", "box": [30, 30]}]},
        {"name": "btnBuy", "y": 300, "children": [{"rect": [0, 0, 80, 30], "fill": "#f00"}]},
        {"name": "btnGame", "y": 300, "children": [{"rect": [0, 0, 80, 30], "fill": "#0f0"}]}])"));
    const auto daily = make<DailyGame>(art);
    // A countdown of 3 shows 2 at the first check. Until it ends there is only the buy button;
    // then the play button takes its place and the account has one spin.
    daily->initPublic(3);

    steps("expect gameTime.seconds2 2\n expect absent btnGame\n tap btnBuy");
    EXPECT_THAT(shown(), ElementsAre("buyLoadableRotations"));
    steps("expect btnGame\n expect absent btnBuy\n expect wheel.tfNumOfGifts 1");
    EXPECT_EQ(get<UserInfo>().WheelSpins(), 1);
    steps("tap btnGame\n expect absent panelBottom\n wait 1");
    EXPECT_TRUE(get<WindowsClientManager>().gameIsRunnig);
}

} // namespace
} // namespace solvenna::lobby
