/*
 * Runs one or two modules at a time in a small lobby and checks what they show, play, store or ask
 * of the servers. A test adds the modules first, then drives them by messages, by the simulated
 * device and network, and by letting simulated time pass. The outcome is read from the recorded
 * windows, the heard messages and the device or audio state. These records grow through a test, so
 * a later expectation lists the earlier entries too.
 */
#include "lobby/core/CoreTest.h"

#include "lobby/components_main/SOManager.h"
#include "lobby/logic/InitTimeoutChecker.h"
#include "lobby/logic/LobbyInitLogic.h"
#include "lobby/modules/AdjustModule.h"
#include "lobby/modules/CouponsRedeemer.h"
#include "lobby/modules/VersionDisplay.h"
#include "lobby/modules/WakeLock.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/sounds/SoundsManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/services/local/LocalServices.h"
#include "support/Mp3.h"

namespace solvenna::lobby {

namespace {

class ModulesTest : public CoreTest {
protected:
    LocalDevice& device() { return sim().localServices().device(); }

    // Prepares a reply for the connect and none for the account, so a test that wants the start to
    // complete sends the account itself. The modules are added before the message, because they
    // could not hear it afterwards.
    void beginStart() {
        serveResult("mobile/connect", R"({"sessionid": "s"})"_value);
        root->addModule<LobbyInitLogic>();
        root->addModule<InitTimeoutChecker>();
        send(MsgDef::LOBBY_INIT_STARTED);
    }

    // Gives one entry for each open channel, its sound and volume. A muted loop therefore still
    // appears, with the volume 0, while a stopped one is gone from the list.
    Texts playing() {
        Texts channels;
        for (const auto& channel : sim().audio().channels())
            channels.push_back(concat(channel->sound().name(), " ", channel->volume()));
        return channels;
    }
};

TEST_F(ModulesTest, LosingTheNetworkIsReportedOnceAndStopsTheTimeOut) {
    sim().network().setOnline(false);
    beginStart();
    // Well past the 40 seconds after which a start fails, so the absent failure message shows that
    // the loss of the network ended the wait.
    runFor(60s);
    EXPECT_THAT(shown(), ElementsAre("alertnoConnection"));
    EXPECT_EQ(timesHeard(MsgDef::LOBBY_INIT_FAILED), 0);
}

TEST_F(ModulesTest, ALaterLossOfTheNetworkIsReportedOnce) {
    beginStart();
    runFor(5s);
    // Off, on and off again, 20 seconds each. With the 5 seconds before, this also passes the time
    // limit, and the second loss must add no second alert.
    for (const bool online : {false, true, false}) {
        sim().network().setOnline(online);
        runFor(20s);
    }
    EXPECT_THAT(shown(), ElementsAre("alertnoConnection"));
    EXPECT_EQ(timesHeard(MsgDef::LOBBY_INIT_FAILED), 0);
}

TEST_F(ModulesTest, TheStartFailsAfterFortySecondsAndALateReplyStillCompletesItOnce) {
    beginStart();
    // The two runs add up to 40.1 seconds and so enclose the limit: nothing is shown at 39.9, and
    // the alert is there 0.2 seconds later.
    runFor(39.9s);
    EXPECT_THAT(shown(), IsEmpty());
    runFor(0.2s);
    EXPECT_THAT(shown(), ElementsAre("alertalertMaintenance"));
    EXPECT_THAT(errorTexts, ElementsAre("Client initFailure"));

    // Of these two promotions only one leads to a window: the list below holds a single
    // DynamicPromo.
    const Value account = R"({"bonusfirst": 1, "promoAndroidPrice": [], "promoAndroid": [
        {"Key": "http://host/tile", "Value": "Lobby"}, {"Key": "http://host/window", "Value": "Window"}]})"_value;
    get<UserInfo>().setValues(account);
    // The second reply must change nothing: each window is listed once and the completion is heard
    // once. The trap keeps an error in the first round from stopping the second.
    for (int reply = 0; reply < 2; ++reply)
        sim().loop().trap([&] { send(MsgDef::GOT_USER_INFO, account); });
    takeErrors(); // The last step adds the tips, which may miss the screen that this lobby lacks.
    EXPECT_THAT(shown(), ElementsAre("alertalertMaintenance", "ConnectFacebookPopup", "WelcomeBonus", "DynamicPromo"));
    EXPECT_EQ(timesHeard(MsgDef::LOBBY_INIT_COMPLETE), 1);
}

TEST_F(ModulesTest, TheBackKeyClosesTheGameOrAsksToLeave) {
    root->addModule<WakeLock>();
    auto& windows = get<RecordingWindows>();
    windows.gameIsRunnig = true;
    sim().stage().pressKey(keys::BACK);
    windows.gameIsRunnig = false;
    // Without a game the first BACK opens the prompt, SPACE does nothing, the next BACK closes the
    // prompt and the last opens it again. Four keys thus add three entries.
    for (const int key : {keys::BACK, keys::SPACE, keys::BACK, keys::BACK})
        sim().stage().pressKey(key);
    EXPECT_THAT(shown(), ElementsAre("close game", "alertPrompt", "close alert", "alertPrompt"));

    // The recorder keeps the data of the latest call only, here the reopened prompt's. With data
    // of another kind std::get would throw.
    std::get<PromptData>(windows.lastData).yesCallback();
    EXPECT_TRUE(device().hasExited());
}

TEST_F(ModulesTest, ActivationRestoresTheFrameRateOfTheForeground) {
    root->addModule<WakeLock>();
    sim().loop().setFrameRate(24);
    device().setActive(false);
    EXPECT_FALSE(device().keepsAwake());
    // A rate set in the background must not replace the remembered one: 24 was in force when the
    // device became inactive, and 24 returns, not 4.
    sim().loop().setFrameRate(4);
    device().setActive(true);
    EXPECT_TRUE(device().keepsAwake());
    EXPECT_EQ(sim().loop().frameRate(), 24);
}

TEST_F(ModulesTest, CouponLinksAreRead) {
    // An empty expectation stands for no coupon. The second link shows that names may be in
    // capitals and separators escaped, while the id keeps its case, as in aB. The last three fail
    // for want of a source, for an empty id and for the order of their parameters.
    const std::pair<const char*, const char*> cases[] = {
        {"app://x?coupon_id=12&coupon_type=CREDITS&source=1004&aff=1", "12 CREDITS"},
        {"app://x?COUPON_ID=aB%26COUPON_TYPE%3DSPINS%26SOURCE=1", "aB SPINS"},
        {"app://x?coupon_id=12&coupon_type=CREDITS", ""},
        {"app://x?coupon_id=&coupon_type=CREDITS&source=1", ""},
        {"app://x?a=1&source=1&coupon_type=CREDITS&coupon_id=12", ""},
    };
    for (const auto& [link, expected] : cases) {
        const auto coupon = CouponsRedeemer::parseLink(link);
        EXPECT_EQ(coupon ? coupon->id + " " + coupon->type : "", expected) << link;
    }
}

TEST_F(ModulesTest, CouponsWaitForTheStartAndErrorsBecomeAlerts) {
    root->addModule<CouponsRedeemer>();
    serveResult("lobby/couponaccept", 0, "COUPON_REDEEMED_ERROR");
    // Three launches before the start has completed send nothing. Afterwards they come to one
    // request, one SelectGame window and one alert for the refused coupon.
    for (const char* type : {"CREDITS", "credits", "SPINS"})
        device().launch({concat("x?coupon_id=1&coupon_type=", type, "&source=1")});
    runFor(1s);
    EXPECT_THAT(sent(""), IsEmpty());

    send(MsgDef::LOBBY_INIT_COMPLETE);
    runFor(1s);
    EXPECT_EQ(sent("couponaccept").size(), 1U);
    EXPECT_THAT(shown(), ElementsAre("SelectGame", "alertredeemCouponError"));
}

TEST_F(ModulesTest, OneMusicLoopFollowsGamesMutingAndTheBackground) {
    serveFile(".mp3", test::silentMp3(1s));
    root->addModule<SoundsManager>();
    send(SignalsDef::GAME_LOADED);
    send(SignalsDef::GAMES_SKIN_LOADED);
    runFor(1s);
    EXPECT_THAT(playing(), IsEmpty());
    // Closing twice must still leave one loop, not two on top of each other.
    for (int closed = 0; closed < 2; ++closed)
        send(SignalsDef::GAME_WINDOW_CLOSED);
    EXPECT_THAT(playing(), ElementsAre("sounds/background.mp3 1"));

    // The background only turns the volume to 0. The channel stays open, so the music needs no new
    // start on return.
    device().setActive(false);
    EXPECT_THAT(playing(), ElementsAre("sounds/background.mp3 0"));
    device().setActive(true);
    EXPECT_THAT(playing(), ElementsAre("sounds/background.mp3 1"));

    send(SignalsDef::GAME_LOADED);
    send(MsgDef::PLAY_SOUND, SoundList::SND_WIN);
    // Muting leaves the win sound that already plays at its volume, but the click after it opens
    // no channel. The music still starts when the game closes, at volume 0, and comes second
    // because loading the game had ended its earlier channel.
    SoundsManager::setMute(true);
    SoundsManager::setMuteBg(true);
    send(MsgDef::PLAY_SOUND, SoundList::SND_BUTTON_CLICK);
    send(SignalsDef::GAME_WINDOW_CLOSED);
    EXPECT_THAT(playing(), ElementsAre("sounds/soundWin.mp3 1", "sounds/background.mp3 0"));
    EXPECT_FALSE(get<SOManager>().getSoundsBg());
}

TEST_F(ModulesTest, AGamesBuildIsKnownOnlyWhileItRuns) {
    const auto& versions = root->addModule<VersionDisplay>();
    // The file lies beside the game's config, and the blank and line end around the number must
    // not disturb the reading.
    content("games/a/ver.txt").write(" 42\n");
    get<RecordingWindows>().gameConfig = "games/a/config";
    send(MsgDef::GAME_RUN, std::optional(151));
    runFor(1s);
    EXPECT_EQ(versions.gameBuild(), 42);

    // The game closes before any time has passed, so a version that is read late must not be kept.
    // The build is then NaN, which equals nothing and needs isnan.
    send(MsgDef::GAME_RUN, std::optional(151));
    send(MsgDef::GAME_CLOSE);
    runFor(1s);
    EXPECT_TRUE(std::isnan(versions.gameBuild()));
}

TEST_F(ModulesTest, RevenueIsRoundedToCents) {
    // In binary floating point 19.99 * 100 comes out just below 1999, so cutting off the fraction
    // would log 1998.
    root->addModule<AdjustModule>().purchaseCoins(19.99, 1000);
    EXPECT_TRUE(hasLogged("revenue 1999"));
}

} // namespace

} // namespace solvenna::lobby
