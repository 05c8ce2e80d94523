/*
 * Exercises what surrounds the games: sign-in, timed bonuses, gifts, coupons, payments, the prize
 * wheel, the social network and the content files. Requests go through the fixture, where result
 * reads a granted answer and refusal the error word, and the effect is then compared with the
 * account on the server. connect changes the player, and server->balance() follows whoever
 * connected last. Time passes only when a test adds seconds to now.
 */
#include "devserver/ServerFixture.h"
#include "support/Paths.h"

#include <fstream>

namespace solvenna::devserver {
namespace {

using Lobby = ServerFixture;

TEST_F(Lobby, GreetsANewPlayerOnceAndListsTheGames) {
    Json account = result("mobile/accept", "common=0");
    EXPECT_EQ(account["balance"], server->balance());
    EXPECT_TRUE(account.contains("bonusfirst"));
    EXPECT_EQ(account["lobby"]["games"]["151"]["config"], "games/ostrival/config");
    EXPECT_TRUE(account["friends"].empty());

    EXPECT_FALSE(result("mobile/accept", "common=0").contains("bonusfirst"));
    const Json brief = result("mobile/accept", "common=1");
    EXPECT_FALSE(brief.contains("lobby"));
    EXPECT_EQ(brief["priceMain"], account["priceMain"]);

    session = "forged";
    // The lobby refuses an unknown session with a word, a game with a number.
    EXPECT_EQ(refusal("mobile/accept"), "SESSION_ERROR");
    EXPECT_EQ(spin(151)["error_id"], 1001);
}

TEST_F(Lobby, TheFirstUserTakesOverAPreparedAccountAndOthersGetTheirOwn) {
    server.emplace(options);
    // Set while nobody has connected to this new server, so the amount belongs to no user yet. The
    // second user's 20000 shows that it is handed out once.
    server->setAccountField("balance", 12.5);
    connect("first");
    EXPECT_EQ(result("mobile/accept")["balance"], 12.5);
    connect("second");
    EXPECT_EQ(result("mobile/accept")["balance"], 20000);
    connect("first");
    EXPECT_EQ(server->balance(), 12.5);
}

TEST_F(Lobby, HourlyBonusFollowsTheClockAndEveryFifthIsMega) {
    std::vector<double> paid;
    for (int hour = 0; hour < 6; ++hour) {
        Json before = result("mobile/accept");
        EXPECT_EQ(before["bonustime"], 0);
        // The two counters meet on the fifth round, when hour is 4, and that bonus pays five times
        // the usual 1000.
        EXPECT_EQ(before["bonuscollected"] == before["bonusmore"], hour == 4);
        result("lobby/bonusget");
        paid.push_back(server->balance() - before["balance"].get<double>());
        EXPECT_EQ(paid.back(), before["fullbonus"]);
        // The wait is 3600 seconds. After 3000 the lobby has to name the remaining 600 and refuse;
        // the other 600 then open the next bonus.
        now += 3000;
        EXPECT_EQ(result("mobile/accept")["bonustime"], 600);
        EXPECT_EQ(refusal("lobby/bonusget"), "TIMER_ERROR");
        now += 600;
    }
    EXPECT_EQ(paid, (std::vector<double>{1000, 1000, 1000, 1000, 5000, 1000}));
}

TEST_F(Lobby, GiftsAreAcceptedOnceAndSpinsNeedAGame) {
    EXPECT_EQ(result("lobby/gift"), "");
    connect("device-1", "&token=social");
    std::map<std::string, std::string> tokenOfType;
    const Json gifts = result("lobby/gift");
    for (const auto& [token, gift] : gifts.items())
        tokenOfType[gift.at("type")] = token;
    const double before = server->balance();

    EXPECT_EQ(result("lobby/giftaccept", "gift=" + tokenOfType["CREDITS"]), "UPDATE_SUCCESS");
    EXPECT_EQ(refusal("lobby/giftaccept", "gift=" + tokenOfType["CREDITS"]), "GIFT_UPDATE_ERROR");
    EXPECT_EQ(refusal("lobby/giftaccept", "gift=unknown"), "GIFT_NOTFOUND_ERROR");
    EXPECT_EQ(refusal("lobby/giftaccept", "game=999&gift=" + tokenOfType["SPINS"]), "GAME_ID_ERROR");
    // Takes the gifts that can be paid straight into the balance. The one of spins stays behind,
    // as it needs a game to be played in.
    result("lobby/giftsaccept");
    EXPECT_EQ(server->balance(), before + 150);
    EXPECT_EQ(result("mobile/accept")["gift"], 1);

    result("lobby/giftaccept", "game=161&gift=" + tokenOfType["SPINS"]);
    EXPECT_EQ(game(161, "bets")["bonus"]["hash"], "10");
    // The gift's token serves as the key of the round. Five spins count down from 4 to 0, the
    // sixth is refused, and none is charged.
    for (int version = 1; version <= 5; ++version)
        EXPECT_EQ(step(161, tokenOfType["SPINS"], version)["counter"], 5 - version);
    EXPECT_EQ(step(161, tokenOfType["SPINS"], 6)["cmd"], "error");
    EXPECT_EQ(server->chargeCount(), 0);
}

TEST_F(Lobby, AFriendCanBeGiftedEveryFourHours) {
    connect("device-1", "&token=social");
    result("lobby/giftgive", "type=SPINS&user=1001%2C1003");
    now += 400;
    EXPECT_EQ(result("lobby/giftsent"), "1001,1003");
    // Four hours are 14400 seconds, of which 400 have passed. The wait belongs to the friend and
    // not to the kind of gift, so CREDITS is refused after SPINS.
    EXPECT_EQ(result("mobile/accept")["friends"]["1003"]["gift"], 14000);
    EXPECT_EQ(refusal("lobby/giftgive", "type=CREDITS&user=1001"), "GIFT_EXIST_ERROR");
    now += 14000;
    EXPECT_EQ(result("lobby/giftsent"), "");
}

TEST_F(Lobby, CouponsPayEachPlayerOnceButNotTheirOwner) {
    const auto redeem = address("lobby/couponaccept", "hash=welcome");
    EXPECT_EQ(get(redeem)["result"]["couponValue"], 5000);
    EXPECT_EQ(get(redeem)["error_description"], "") << "a retry is no second redemption";
    EXPECT_EQ(server->balance(), 25000);
    // A request of its own, unlike the retry above, so it is refused. The code counts as the same
    // one in capitals.
    EXPECT_EQ(refusal("lobby/couponaccept", "hash=WELCOME"), "COUPON_REDEEMED_ERROR");
    EXPECT_EQ(refusal("lobby/couponaccept", "hash=SOLDOUT"), "COUPON_LIMIT_ERROR");
    EXPECT_EQ(refusal("lobby/couponaccept", "hash=%ff'"), "COUPON_NOTFOUND_ERROR");
    EXPECT_EQ(refusal("lobby/couponaccept", "hash=FREESPINS"), "GAME_ID_ERROR");
    EXPECT_EQ(step(152, result("lobby/couponaccept", "hash=FREESPINS&game=152")["bonusID"], 1)["counter"], 9);

    const auto own = "hash=" + spin(151, "bigwin")["coupon"]["id"].get<std::string>();
    EXPECT_EQ(refusal("lobby/couponaccept", own), "COUPON_OWNER_ERROR");
    const double before = server->balance();
    result("lobby/couponpublic", own);
    // Publishing twice pays the 100 once, which is why both calls are measured against the same
    // starting balance.
    EXPECT_EQ(result("lobby/couponpublic", own)["balance"], before + 100);
    connect("friend");
    EXPECT_EQ(result("lobby/couponaccept", own)["couponValue"], 100);
}

TEST_F(Lobby, AReceiptIsCreditedOnce) {
    const auto post = [&](const std::string& path, const std::string& form) {
        return Json::parse(
            server->handle({"POST", "/slot_games//" + path + "?sessionid=" + session, form}).body)["result"]["status"];
    };
    // The second pass sends the same purchase tokens. They are accepted again, but the sums below
    // hold only if each was credited once.
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_EQ(post("mobile/payment_android", "purchaseToken=a&productId=coins_qv_pack_499"), "accepted");
        EXPECT_EQ(post("mobile/payment_android", "purchaseToken=b&productId=promo_qv_pack_499"), "accepted");
        EXPECT_EQ(post("wheel/ambuy", "purchaseToken=c&productId=10_quessa_rotations"), "accepted");
    }
    EXPECT_EQ(post("mobile/payment_android", "purchaseToken=d&productId=coins_qv_pack_1"), "rejected");
    EXPECT_EQ(post("mobile/payment_android", "purchaseToken=&productId=coins_qv_pack_499"), "rejected");
    EXPECT_EQ(server->balance(), 20'000 + 60'000 + 120'000);
    EXPECT_EQ(server->accountField("spins"), 13);
}

TEST_F(Lobby, AWebPaymentIsAcceptedOnceItsPageConfirmsIt) {
    Json page = get("/slot_games//lobby/paymentwall?ag_external_id=COINS&amount=19.99&key=" + session);
    const auto status = "/slot_games//lobby/checkpaymentwall?key=" + session +
                        "&ag_external_id=" + page["ag_external_id"].get<std::string>();
    const std::string url = page["payment_url"];
    EXPECT_EQ(server->handle({"GET", url, ""}).status, 200);
    // Opening the page does not pay. The same status address is asked again later and must then
    // give a new answer, unlike a repeated spin.
    EXPECT_EQ(get(status)["result"]["accepted"], 0);

    server->handle({"GET", url + "/confirm", ""});
    server->confirmPayments();
    EXPECT_EQ(get(status)["result"], (Json{{"accepted", 1}, {"balance", 340'000}, {"spins", 3}}));
}

TEST_F(Lobby, TheWheelPaysTheSectorsItNamesUnlessTheRoundGoesBankrupt) {
    Json shown = result("wheel/init");
    ASSERT_EQ(shown["wheels"].size(), 20U);
    double total = 0;
    for (int turn = 0; turn < 2; ++turn) {
        server->forceLuck(true);
        Json reply = result("wheel/spin");
        // The selected index refers to the wheel shown before this turn, so shown moves on only
        // afterwards. Types count from 1, so type 1 pays the first price, and type 0 is the
        // bankrupt sector.
        const std::size_t type = shown["wheels"][reply["selected"].get<std::size_t>()];
        EXPECT_EQ(reply["win"], shown["price"].at(type - 1));
        EXPECT_EQ(reply["totalwin"], total += reply["win"].get<double>());
        shown = reply;
    }
    EXPECT_EQ(result("wheel/collect"), (Json{{"balance", 20000 + total}, {"spins", 2}}));

    result("wheel/init");
    server->forceLuck(true);
    server->forceLuck(false);
    shown = result("wheel/spin");
    Json bankrupt = result("wheel/spin");
    EXPECT_EQ(shown["wheels"][bankrupt["selected"].get<std::size_t>()], 0);
    EXPECT_EQ(bankrupt["finish"], true);
    // The total is that of the first round only: the win of the lucky turn in this round is lost
    // with it.
    EXPECT_EQ(result("wheel/collect")["balance"], 20000 + total);
}

TEST_F(Lobby, TheSocialNetworkKnowsTheSameFriends) {
    connect("device-1", "&token=social");
    Json playing = result("mobile/accept")["friends"];
    const Json friends = get("/social/graph/v2.5/me/friends?access_token=social").at("data");
    ASSERT_EQ(friends.size(), playing.size());
    for (const Json& person : friends)
        EXPECT_EQ(playing[person.at("id").get<std::string>()]["nm"], person.at("name"));
    EXPECT_TRUE(result("lobby/leaderboard").contains(get("/social/graph/v2.5/me?access_token=social")["id"]));

    const auto png = server->handle({"GET", "/social/graph/1001/picture?width=117&height=117", ""}).body;
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // In a PNG the width takes bytes 16 to 19, highest first, so byte 19 alone holds 117.
    EXPECT_EQ(png.at(19), 117);
}

TEST_F(Lobby, ServesContentAndNothingBesideIt) {
    const TemporaryFolder content;
    std::filesystem::copy(test::contentPath("rules"), content.path / "rules");
    std::filesystem::create_directories(content.path / "www/promo");
    std::ofstream(content.path / "www/promo/lobby.movie") << "art";
    options.contentFolder = content.path;
    start();

    const Json promotions = result("mobile/accept")["promoAndroid"];
    ASSERT_EQ(promotions.size(), 1U);
    EXPECT_EQ(server->handle({"GET", promotions[0]["Key"], ""}).body, "art");
    // The rules file does exist next to www, so a 404 for it shows that the path was refused. The
    // paths also cover encoded dots and slashes, a folder and a missing file.
    for (const std::string path : {"../rules/151.json", "%2e%2e%2frules/151.json", "%2fetc/passwd", "promo", "missing"})
        EXPECT_EQ(server->handle({"GET", "/mobile/res/ver1_android/" + path, ""}).status, 404) << path;
}

TEST_F(Lobby, TheAccountsAreReadableByTheirOwnerOnly) {
    const TemporaryFolder folder;
    for (const char* name : {"fresh.db", "older.db"}) {
        const std::filesystem::path file = folder.path / name;
        // Creates the file beforehand with the usual permissions, so the server has to narrow
        // those of a file that it did not make.
        if (name == std::string("older.db"))
            std::ofstream(file).flush();
        options.databaseFile = file;
        start();
        result("mobile/accept");
        // SQLite keeps recent writes in the -wal file beside an open database, so that one is
        // checked too, while the server still runs.
        for (const std::filesystem::path& made : {file, std::filesystem::path(file.string() + "-wal")}) {
            const auto others = std::filesystem::status(made).permissions() &
                                (std::filesystem::perms::group_all | std::filesystem::perms::others_all);
            EXPECT_EQ(others, std::filesystem::perms::none) << made;
        }
    }
}

} // namespace
} // namespace solvenna::devserver
