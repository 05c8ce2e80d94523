/*
 * Feeds account replies, messages, files and settings into the lobby's shared state and compares
 * what can be read back. UserInfo takes replies through setValues() or setSecondValues(), and
 * after GAMES_SKIN_LOADED the game list is built from the account held there; later changes to the
 * account reach the list through updateGames(). Settings live in a plain store and an encrypted
 * copy, so some tests write to one of them past SOManager to see which is believed. Cooldowns and
 * loaders depend on simulated time, which runFor() moves on.
 */
#include "lobby/core/CoreTest.h"

#include "lobby/Brand.h"
#include "lobby/components/AdvancedBinaryLoader.h"
#include "lobby/components_main/SOManager.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/modules/VersionBlocker.h"
#include "lobby/preloader/utils/VersionChecker.h"
#include "lobby/sharedinfo/BadgesInfo.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "lobby/sharedinfo/GiftsInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/utils/ClientUtils.h"
#include "lobby/utils/FormatString.h"
#include "platform/crypto/Crypto.h"
#include "platform/display/Bitmap.h"
#include "platform/services/local/LocalServices.h"

namespace solvenna::lobby {

namespace {

using StateTest = CoreTest;

// Writes an entry as its id plus its flags, so one comparison covers order, size and lock. A game
// can be listed twice, as "152 big" and "152".
Texts listedGames() {
    Texts listed;
    for (const GameVO& game : GamesInfo::games())
        listed.push_back(concat(game.id, game.isBig ? " big" : "", game.locked ? " locked" : ""));
    return listed;
}

// Keys and texts alternate. An odd count gives a file whose last key has no text, which serves
// below as a damaged language.
Bytes languageFile(const Texts& keysAndTexts) {
    ByteWriter writer;
    for (const std::string& text : keysAndTexts)
        writer.writeText(text);
    return writer.bytes();
}

TEST_F(StateTest, TheFirstReplyFixesThePrices) {
    auto& user = get<UserInfo>();
    user.setValues(R"({"priceMain": [{"price": 499, "mcoins": 5}, {"price": 999, "mcoins": 10}],
                       "priceWheel": [{"price": 100, "quantity": 1}, {"price": 300, "quantity": 5}]})"_value);
    // The second reply changes packs the first one named: 999 goes from 10 to 20 coins, 499 keeps
    // its 5, and the new 2999 is not added.
    user.setSecondValues(R"({"priceMain": [{"price": 999, "mcoins": 20}, {"price": 2999, "mcoins": 90}]})"_value);

    Texts packs;
    for (const CoinsPriceVO& pack : user.mainPriceList)
        packs.push_back(concat(pack.price, "=", pack.mcoins));
    // Prices arrive in hundredths, 999 giving 9.99, and the dearest pack is listed first although
    // the reply put it last.
    EXPECT_THAT(packs, ElementsAre("9.99=20", "4.99=5"));
    EXPECT_EQ(user.rotationsPriceList.at(0).price, 1);
}

TEST_F(StateTest, PromotionsNeedAWebAddress) {
    auto& user = get<UserInfo>();
    user.setValues(
        R"({"promoAndroid": [{"Key": "storage:/secret", "Value": "Lobby"}, {"Key": "https://a.example/p", "Value": "Window"}],
        "promoAndroidPrice": [[], [{"id": 1, "price": 100, "coins": 5}, {"id": 2, "price": 200, "coins": 9}]]})"_value);
    // The storage address is dropped, but price lists are matched by place in the reply, counted
    // before that: the promotion left gets the second list, not the empty first one. Its dearest
    // pack, id 2 at 200, leads.
    ASSERT_EQ(user.promoList.size(), 1U);
    EXPECT_EQ(user.promoList[0].pricesVO.at(0).id, 2);
}

TEST_F(StateTest, SomeFieldsOutlastAReplyThatLacksThem) {
    auto& user = get<UserInfo>();
    user.setValues(
        R"({"opengame": "151.152", "openall": "1", "bonusfirst": 0, "userid": 77, "spins": 3, "bonustime": 9})"_value);
    EXPECT_TRUE(user.FirstCome);
    // The empty reply resets FirstCome, the spins and the bonus wait and leaves the rest. The wait
    // becomes NaN, which equals nothing, so isnan() has to test for it.
    user.setValues(Value::object());
    EXPECT_THAT(user.OpenGames, ElementsAre("151", "152"));
    EXPECT_TRUE(user.OpenAll);
    EXPECT_EQ(user.userDBID, "77");
    EXPECT_FALSE(user.FirstCome);
    EXPECT_EQ(user.WheelSpins(), 0);
    EXPECT_TRUE(std::isnan(user.Bonustime));
}

TEST_F(StateTest, AnAccountWhoseBalanceIsNoNumberKeepsTheKnownBalance) {
    auto& user = get<UserInfo>();
    user.setValues(R"({"balance": 700})"_value);
    for (const char* reply : {R"({"balance": null})", R"({"balance": ""})", R"({"balance": "x"})", "{}"}) {
        SCOPED_TRACE(reply);
        user.setValues(Value::parse(reply));
        EXPECT_EQ(user.Balance(), 700);
        user.setSecondValues(Value::parse(reply));
        EXPECT_EQ(user.Balance(), 700);
    }
}

TEST_F(StateTest, AnHourlyBonusWaitThatIsNoNumberWaitsAWholePeriod) {
    auto& user = get<UserInfo>();
    // A wait that cannot be read becomes the reply's own period, 600 here, and 3600 when the
    // period cannot be read either. A readable 9 is taken as it is.
    for (const auto& [reply, wait] : {std::pair{R"({"bonustime": null, "bonusperiod": 600})", 600.0},
                                      {R"({"bonustime": "", "bonusperiod": 600})", 600.0},
                                      {R"({"bonustime": "NaN", "bonusperiod": 600})", 600.0},
                                      {R"({"bonustime": "x", "bonusperiod": "x"})", 3600.0},
                                      {R"({"bonustime": 9, "bonusperiod": 600})", 9.0}}) {
        SCOPED_TRACE(reply);
        user.setValues(Value::parse(reply));
        EXPECT_EQ(user.Bonustime, wait);
        user.setSecondValues(Value::parse(reply));
        EXPECT_EQ(user.Bonustime, wait);
    }
    user.setValues(R"({"bonuscollected": null, "bonusmore": null})"_value);
    // Two nulls must not count as equal amounts; had both been read as 0, this would fail.
    EXPECT_NE(user.BonusCollected, user.Bonusmore);
}

TEST_F(StateTest, GiftCooldownsRunDownAndStartAgain) {
    auto& user = get<UserInfo>();
    user.setValues(R"({"friends": {"7": {"gift": 3, "uid": "7"}, "8": {"gift": 100, "uid": "8"},
        "9": {"gift": 0, "uid": "9 "}}})"_value);
    // Five whole seconds pass in 5.5, so 100 falls to 95, while 3 stops at 0 and does not go below
    // it.
    runFor(5.5s);
    EXPECT_EQ(user.Friends["7"]["gift"], 0);
    // Only white space before an id is left out: "9 " is another id than "9".
    send(MsgDef::GIFT_GIVE, Texts{" 7", "9"});
    // Giving starts a wait of 14400 seconds, or four hours. Friend 9 stays at 0 because the gift
    // is matched to the uid inside the entry, not to the key it is filed under.
    EXPECT_EQ(user.Friends["7"]["gift"], 14400);
    EXPECT_EQ(user.Friends["8"]["gift"], 95);
    EXPECT_EQ(user.Friends["9"]["gift"], 0);
}

TEST_F(StateTest, TheGameListIsOrderedLockedAndUnlocked) {
    // 999 and the configs that climb with ../ or start at the root stay out of the list. The blank
    // config keeps 161 listed, as a coming game.
    get<UserInfo>().setValues(R"({"level": 1, "opengame": "152", "lobby": {"games": {
        "151": {"config": "a/config", "level": 5, "isnew": 1}, "152": {"config": "b/config", "level": 1},
        "184": {"config": "c/config", "level": 1}, "161": {"config": " ", "level": 6}, "999": {"config": "d/config"},
        "162": {"config": "../../config"}, "171": {"config": "/etc/config"}}}})"_value);
    send(SignalsDef::GAMES_SKIN_LOADED);
    EXPECT_THAT(listedGames(), ElementsAre("152 big", "151 big locked", "184", "152", "151 locked", "161 locked"));

    // Level 10 unlocks the ordinary entry of 151, which needs 5, and announces it. 161 stays
    // locked although 10 exceeds its 6, because it is still a coming game.
    get<UserInfo>().setLevel(10);
    get<GamesInfo>().updateGames();
    EXPECT_THAT(listedGames(), ElementsAre("152 big", "151 big locked", "184", "152", "151", "161 locked"));
    EXPECT_THAT(shown(), ElementsAre("NewGameUnlocked"));
    EXPECT_TRUE(GamesInfo::isComingGame(161));
    EXPECT_EQ(GamesInfo::getIDByConfig(" c/config"), 184);
}

TEST_F(StateTest, APackagedGameComesFirst) {
    GamesInfo::gamesData()[152].inPackage = true;
    receiveAccount();
    EXPECT_THAT(listedGames(), ElementsAre("152", "151", "161"));
}

TEST_F(StateTest, AFirstReplyWithoutGamesGivesAnEmptyList) {
    get<UserInfo>().setSecondValues(R"({"level": 3})"_value);
    send(SignalsDef::GAMES_SKIN_LOADED);
    get<GamesInfo>().updateGames();
    EXPECT_THAT(listedGames(), IsEmpty());
    EXPECT_EQ(timesHeard(SignalsDef::GAMES_ICONS_INITED), 1);
}

TEST_F(StateTest, VersionsCompareNumberByNumber) {
    sim().localServices().behaviour().runtimeVersion = "LNX 23,0,0,100";
    // Parts are compared as numbers from the left, so 9 is below 23 although it sorts after it as
    // text. A needed version may stop early: 23,0 is met by 23,0,0,100.
    for (const auto& [needed, playable] : std::map<std::string, bool>{
             {"23,0", true}, {"24", false}, {"23,0,0,100", true}, {"23,0,0,101", false}, {"9,9", true}}) {
        GamesInfo::gamesData()[151].player = needed;
        EXPECT_EQ(GamesInfo::canPlay(151), playable) << needed;
    }
    EXPECT_TRUE(VersionBlocker::isNewer("1.3", "1.2.3"));
    EXPECT_TRUE(VersionBlocker::isNewer("2.0.0", "1.9.9"));
    // 1.2.1 does not count as newer than 1.2: an extra part alone makes no newer version.
    for (const char* announced : {"1.2.1", "1.1.9", "1.2", ""})
        EXPECT_FALSE(VersionBlocker::isNewer(announced, "1.2")) << announced;
}

TEST_F(StateTest, BadgesAndGiftsComeFromReplies) {
    get<BadgesInfo>().setUserBadges("17, 4 ,99");
    EXPECT_THAT(get<BadgesInfo>().userBadgesArray, ElementsAre("17", "4"));
    EXPECT_EQ(BadgesInfo::findBadge("27")->publishImgUrl, "img/lobby/badges/five_in_row_pelquor.png");

    const auto& gifts = get<GiftsInfo>().avalaibleGiftsArray;
    send(MsgDef::GOT_GIFTS, R"({"t2": {"nm": "Ann"}, "t1": {"nm": "Bo"}})"_value);
    ASSERT_EQ(gifts.size(), 2U);
    EXPECT_EQ(gifts[0].gifttoken + gifts[0].sender_name, "t2Ann");
    send(MsgDef::GOT_GIFTS, Value(""));
    EXPECT_THAT(gifts, IsEmpty());
    EXPECT_EQ(timesHeard(MsgDef::GIFTS_UPDATED), 2);
}

TEST_F(StateTest, TheEncryptedCopyWinsForSwitchesButNotForTheVersion) {
    auto& settings = get<SOManager>();
    settings.setVersion(7);
    settings.setSounds(true);
    Store& mirror = sim().stores().encrypted();
    EXPECT_EQ(mirror.get("zembrio_version"), "7");

    // Written past SOManager, so the plain store still holds true and 7. The switch follows the
    // copy, while the version is not set back to 5.
    mirror.set("zembrio_sounds", "false").set("zembrio_version", "5");
    EXPECT_FALSE(settings.getSounds());
    EXPECT_EQ(settings.getVersion(), 7);
}

TEST_F(StateTest, ASettingOfTheWrongKindIsTakenFromTheEncryptedCopyAndNotCopiedOverIt) {
    auto& settings = get<SOManager>();
    settings.setVersion(7);
    settings.setShowSlotTutorial(true);
    Store& plain = sim().stores().open(Brand::current().storeName);
    plain.set("version", "new").set("slotTutorial", "yes").set("dtoken", 12);
    // Writes an unrelated setting once the plain store holds values of the wrong kind. If this
    // write carried "new" into the copy, the good 7 would be lost in both places.
    settings.setLangId("de");
    EXPECT_EQ(sim().stores().encrypted().get("zembrio_version"), "7");
    EXPECT_EQ(settings.getVersion(), 7);
    EXPECT_TRUE(settings.getShowSlotTutorial());
    // With no copy to take, the value is read as it stands.
    EXPECT_EQ(settings.getDeviceToken(), "12");
}

TEST_F(StateTest, ASettingHoldsForTheRunOnAFullDisk) {
    get<SOManager>().setSounds(true);
    sim().files().setDiskFull(true);
    get<SOManager>().setSounds(false);
    EXPECT_FALSE(get<SOManager>().getSounds());
}

TEST_F(StateTest, TheDevicesIdComesBeforeAStoredOne) {
    sim().localServices().behaviour().deviceId = "device";
    get<SOManager>().setUID("issued");
    EXPECT_EQ(get<SOManager>().getUID(), md5Hex("device" + Brand::current().uidSalt));
    // With the device's id refused, the stored id is the fallback and comes back as it was stored,
    // without salt or hash.
    sim().localServices().behaviour().identity = ServiceBehaviour::Support::Refused;
    EXPECT_EQ(get<SOManager>().getUID(), "issued");
}

TEST_F(StateTest, AnotherConfigurationTakesTheBrandsAddressesWithIt) {
    // No probe address is given, so it is derived from the game server's: host and port stay, and
    // the path becomes /probe.
    const Brand brand = Brand::builtIn(R"(<values><item name="gameServerNew" value="http://host:1/slot_games/"/>
        <item name="uidSalt" value="other1"/></values>)");
    EXPECT_EQ(brand.probeAddress, "http://host:1/probe");
    EXPECT_EQ(brand.uidSalt, "other1");
    EXPECT_THROW(Brand::builtIn("<html/>"), Error);
}

TEST_F(StateTest, TextsTakeArguments) {
    LocaleManager::parse(languageFile({"Two", "%s and %S", "Word", "word", "Empty", ""}));
    EXPECT_EQ(LocaleManager::getString("Two", 7, "Word", "spare"), "7 and word");
    // Arguments go one after another into the text as it then stands: "<%s>" fills the first
    // place, and "Empty" lands in the %s that came with it, which leaves %S unfilled.
    EXPECT_EQ(LocaleManager::getString("Two", "<%s>", "Empty"), "<Empty> and %S");
    EXPECT_THROW(LocaleManager::getString("Two", "Two"), Error);
    EXPECT_THROW(LocaleManager::getString("Missing"), Error);
    // Parsing adds to the texts already held, so a key from the earlier call is a duplicate and
    // throws. Loading a language anew therefore needs destroy() first.
    EXPECT_THROW(LocaleManager::parse(languageFile({"Word", "again"})), Error);
}

TEST_F(StateTest, EnglishStandsInForAMissingOrDamagedLanguage) {
    const File folder = sim().files().storage() / "texts";
    (folder / "lobby_EN.lang").write(languageFile({"Hello", "Hello"}));
    (folder / "lobby_ID.lang").write(languageFile({"Hello", "Halo"}));
    (folder / "lobby_TW.lang").write(languageFile({"Hello", "Ni hao", "Cut"}));

    // The saved code is lower case and the file's is upper case, id giving lobby_ID.lang. The tw
    // file ends in a key without a text, so English replaces it as a whole.
    for (const auto& [saved, expected] : std::map<std::string, std::string>{
             {"id", "id Halo"}, {"tw", "en Hello"}, {"xx", "en Hello"}, {"", "en Hello"}}) {
        // Collected with +=, so a callback that came twice would show as a doubled text.
        std::string loaded;
        LocaleManager::destroy();
        LocaleManager::load(
            this, folder.url() + "/",
            [&] { loaded += LocaleManager::langId() + " " + LocaleManager::getString("Hello"); }, saved);
        runFor(1s);
        EXPECT_EQ(loaded, expected) << saved;
    }

    // One that is there but cannot be read is given up after its tries.
    (folder / "lobby_KR.lang" / "inside").write("not a language file");
    // The write above made lobby_KR.lang a folder, so the name exists but cannot be read as a
    // file.
    std::string loaded;
    LocaleManager::destroy();
    LocaleManager::load(
        this, folder.url() + "/", [&] { loaded += LocaleManager::langId() + " " + LocaleManager::getString("Hello"); },
        "kr");
    runFor(AdvancedBinaryLoader::TRY_COUNT * AdvancedBinaryLoader::DELAY_TIME + 10s);
    EXPECT_EQ(loaded, "en Hello");
}

TEST_F(StateTest, VersionCheckerRewritesListedFiles) {
    // The line without a bar is skipped, backslashes match forward slashes, the carriage return
    // does not end up in the version, and a third field is ignored.
    VersionChecker checker("no bar\ngames\\a\\config.xml|7\r\na.b/c.xml|8|spare", "http://host/");
    EXPECT_EQ(checker.check("http://host/games/a/config.xml"), "http://host/games/a/config.7.xml");
    // The version goes in at each dot of the path, the one in the folder's name too.
    EXPECT_EQ(checker.check("a.b/c.xml"), "a.8.b/c.8.xml");
    EXPECT_EQ(checker.check("  other.xml "), "other.xml ");
    // The network settings' checker has an empty list, which is one line without a version.
    const auto skipped = [this] { return std::ranges::count(logLines(), "Wrong ver.txt file line structure"); };
    const auto before = skipped();
    VersionChecker("", "");
    EXPECT_EQ(skipped(), before + 1);
}

TEST(FormatString, WritesAmountsAndTimes) {
    for (const char* grouped : {"0.00", "999.50", "1,000", "100,000", "1,234,567.89", "-100"})
        EXPECT_EQ(FormatString::toPositionalNotation(FormatString::fromPositionalNotation(grouped)), grouped);
    // Hours do not roll over into days: 90125 is 25 hours (90000), 2 minutes (120) and 5 seconds.
    EXPECT_EQ(FormatString::timeFromSeconds(90125), "25:02:05");
    // Only what leads each line goes, bars too; what ends a line stays.
    EXPECT_EQ(FormatString::trim("  a b \n c\t"), "a b \nc\t");
    // Line breaks count among the leading characters, so the empty second line goes together with
    // the tab and the bar before b.
    EXPECT_EQ(FormatString::trim("| |games/a/config.json|\n\n\t|b"), "games/a/config.json|\nb");
    EXPECT_EQ(FormatString::trim(" \n |"), "");
}

TEST_F(StateTest, ARasterizedClipCoversItsSource) {
    const auto red = make<Image>(20, 10);
    red->fillRect(red->rect(), Color::rgb(0xFF0000));
    const auto source = make<Container>();
    source->add<Bitmap>(red).setPosition(-10, 5);
    source->setPosition(100, 100);

    // The content lies off the clip's origin, from 90 to 110 across and 105 to 115 down, so the
    // picture needs the same offset to cover it.
    const auto grey = ClientUtils::rasterizeClip(*source, true);
    EXPECT_EQ(grey->bounds(), source->bounds());
    // Plain red has no green in it, so a green near 57 shows that the colours were turned to grey.
    EXPECT_NEAR(grey->image()->pixel(5, 5).g, 57, 2);
    EXPECT_FALSE(ClientUtils::getBitmap(*make<Container>()));
}

} // namespace

} // namespace solvenna::lobby
