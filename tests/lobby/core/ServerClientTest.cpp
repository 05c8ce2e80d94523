/*
 * Checks how the lobby talks to its game server and to the social graph: which requests go out,
 * how often they are tried, and what a reply or its absence does to the account, the messages and
 * the callers. A test puts a reply in the table under the end of a path, calls the server or
 * social client, and lets frames or seconds pass, since nothing arrives within the call itself. It
 * then reads the sent requests, the heard messages, the error texts and the collected results. All
 * of these only grow, so loops over several cases empty them or count from a starting value.
 * Balances have a rule of their own: one that was set while a request was out makes that request's
 * balance stale.
 */
#include "lobby/core/CoreTest.h"

#include "lobby/Brand.h"
#include "lobby/components_main/JackpotModule.h"
#include "lobby/components_main/SOManager.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/iocomm/PushNotificationsManager.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "platform/core/Strings.h"
#include "platform/display/Image.h"
#include "platform/services/local/LocalServices.h"

namespace solvenna::lobby {

namespace {

// Starts each test with a known session and with replies for the connect and the account.
class ServerClientTest : public CoreTest {
protected:
    ServerClientTest() {
        // The ampersand shows whether the session is escaped, as s%261. A connect brings the
        // session "fresh" instead, so a request's session tells whether it was sent before or
        // after a reconnect.
        get<NetInfo>().sessionID = "s&1";
        serveResult("mobile/connect", R"({"sessionid": "fresh"})"_value);
        serveResult("mobile/accept", R"({"balance": 50})"_value);
    }

    ServerConnManager& server() { return get<ServerConnManager>(); }
    FacebookManager& social() { return get<FacebookManager>(); }
    /// A game's spins, each bringing a balance, one a frame, while the account is asked for.
    void overtakeTheAccount(UserInfo& user) {
        // The account is asked for first, so that the balances 0 to 59 fall into the time in which
        // its replies are awaited. The last balance set is 59.
        server().getUserInfoSecond();
        for (int frame = 0; frame < 60; ++frame) {
            user.setBalance(frame);
            runFrames(1);
        }
    }
    // Makes a callback, bound to the test, that notes each result as text. An absent value is
    // noted as "undefined", which differs from a callback that was not called.
    ReplyCallback collect() {
        return {this, [this](const Value& result) { results.push_back(result.toString()); }};
    }

    Texts results;
};

// The error word decides which message follows. An unknown word or null counts as critical, and
// TIMER_ERROR sends its own message before the general one.
TEST_F(ServerClientTest, RepliesAreTestedForErrors) {
    // The page has 1006 characters and is expected whole in the error text, so a long reply must
    // not be cut.
    const std::string page = "<html>" + std::string(1000, 'x');
    const struct {
        std::string reply;
        Texts messages;
        // Only the beginning of the first error text, since the reply or the parser's words
        // follow. Empty where no error is expected.
        std::string text;
    } cases[] = {
        {R"({"result":0,"error_description":""})", {}, ""},
        {R"({"error_description":"UID_ERROR"})", {"ERROR_CRITICAL"}, "Error!!! \n Recieved data have no 'result'. {"},
        {R"({"result":1})", {"ERROR_CRITICAL"}, "Error!!! \n Recieved data have no 'error_desc'. {"},
        {R"({"result":1,"error_description":null})", {"ERROR_CRITICAL"}, " {"},
        {R"({"result":1,"error_description":"NEW_WORD"})", {"ERROR_CRITICAL"}, " {"},
        {R"({"result":1,"error_description":"SESSION_ERROR"})", {"ERROR_CRITICAL"}, "Session error!!!"},
        {R"({"result":1,"error_description":"PARAMS_ERROR"})", {"ERROR_NOT_CRITICAL"}, "Params error!!!"},
        {R"({"result":1,"error_description":"TIMER_ERROR"})",
         {"ERROR_TIMER_COLLECT_HOURLY_BONUS", "ERROR_NOT_CRITICAL"},
         "Error!!! \n Client tried"},
        {"<html>", {"LOG_ERROR", "ERROR_CRITICAL"}, "<html>\n JSON.decode "},
        {page, {"LOG_ERROR", "ERROR_CRITICAL"}, page + "\n JSON.decode "},
    };
    for (const auto& [reply, messages, text] : cases) {
        SCOPED_TRACE(reply);
        heard = errorTexts = results = {};
        serveFile("lobby/giftsent", reply);
        server().getGiftsRecievers(collect());
        runFrames(3);
        EXPECT_EQ(heard, messages);
        // The callback runs once for a reply without an error and not at all for a tested error.
        EXPECT_EQ(results.size(), messages.empty() ? 1U : 0U);
        EXPECT_THAT(errorTexts.empty() ? "" : errorTexts.front(), StartsWith(text));
    }
}

TEST_F(ServerClientTest, AnAccountThatCannotBeReadCountsAsMissing) {
    // The flag says whether the account is readable. Numbers as text, an empty list of friends and
    // a null pass; a wrong outer type, a balance that is no number or friends that are no list
    // spoil the whole account.
    const std::pair<const char*, bool> cases[] = {
        {R"({"balance": "50", "level": 2, "friends": [], "vip": null})", true},
        {R"([{"balance": 50}])", false},
        {R"("balance")", false},
        {R"({"balance": [50]})", false},
        {R"({"balance": "lots"})", false},
        {R"({"level": {}})", false},
        {R"({"friends": 3})", false},
    };
    for (const auto& [result, readable] : cases) {
        SCOPED_TRACE(result);
        heard = errorTexts = {};
        serveResult("mobile/accept", Value::parse(result));
        // Both ways to ask for the account must judge it alike, hence two messages or two errors
        // for each case.
        for (const auto ask : {&ServerConnManager::getUserInfo, &ServerConnManager::getUserInfoSecond}) {
            (server().*ask)();
            runFrames(3);
        }
        EXPECT_EQ(timesHeard(MsgDef::GOT_USER_INFO), readable ? 2 : 0);
        // As for any reply without a result, the text ends with the whole reply, not only with its result.
        const auto missing = testing::AllOf(StartsWith("Error!!! \n Recieved data have no 'result'. {"),
                                            HasSubstr(concat("\"result\":", Value::parse(result).toJson())),
                                            testing::EndsWith("\"error_description\":\"\"}"));
        // Counts only the texts that meet all three conditions, so an error of another kind does
        // not pass for the expected one.
        EXPECT_EQ(std::count_if(errorTexts.begin(), errorTexts.end(),
                                [&](const std::string& text) { return testing::Matches(missing)(text); }),
                  readable ? 0 : 2);
    }
    // The value comes from the first case. The unreadable accounts after it have changed nothing.
    EXPECT_EQ(get<UserInfo>().Balance(), 50);
}

TEST_F(ServerClientTest, ASilentServerIsAskedNineTimesWithTheSameRequest) {
    serve("lobby/bonusget", SimulatedReply::withStatus(500));
    server().collectHourlyBonus();
    // The bounds of 269 and 271 seconds enclose the moment of giving up, which fits nine tries of
    // 30 seconds each. Until then no error is reported.
    runFor(269s);
    EXPECT_THAT(errorTexts, IsEmpty());
    runFor(2s);
    EXPECT_THAT(
        errorTexts,
        ElementsAre("IO error!!!\nError!!! \n Timeout error. http://127.0.0.1:8437/slot_games//lobby/bonusget"));

    server().collectHourlyBonus();
    const auto tries = sent("bonusget");
    // Nine tries of the first call and the first try of the second. The count is asserted because
    // the lines below index into the list.
    ASSERT_EQ(tries.size(), 10U);
    // A retry repeats the address exactly, from the first try to the ninth, while a new call gets
    // an address of its own.
    EXPECT_EQ(tries[0].fullUrl(), tries[8].fullUrl());
    EXPECT_NE(tries[0].fullUrl(), tries[9].fullUrl());
}

TEST_F(ServerClientTest, ATimedOutRequestIsNamedWithoutTheSessionThatItsAddressCarries) {
    serve("lobby/leaderboard", SimulatedReply::withStatus(500));
    server().getLbScores(2, "");
    runFor(271s);
    // The text ends at the mask. The option, which follows the session in the address that is
    // really sent, is left out as well.
    EXPECT_THAT(errorTexts,
                ElementsAre(testing::EndsWith("Timeout error. "
                                              "http://127.0.0.1:8437/slot_games//lobby/leaderboard?sessionid=***")));
}

TEST_F(ServerClientTest, EmptyRepliesAreRetriedAtOnceAndOnlyATimeOutReportsThem) {
    serveFile("lobby/gift", "");
    serveFile("lobby/getjackpot", "");
    server().getGifts();
    server().getJackpot();
    // Nine tries within 29 seconds show that an empty reply is not waited out as a failed one is.
    // No error may be reported yet.
    runFor(29s);
    EXPECT_EQ(sent("lobby/gift").size(), 9U);
    EXPECT_EQ(sent("getjackpot").size(), 9U);
    EXPECT_THAT(heard, IsEmpty());
    runFor(100s);
    // After 129 seconds in all only the gifts have reported. The jackpot request has failed in the
    // same way but stays silent.
    EXPECT_THAT(errorTexts, ElementsAre(HasSubstr("lobby/gift")));
}

TEST_F(ServerClientTest, ValuesAreEscapedAndGoWhereTheServerReadsThem) {
    server().getLbScores(2, "1,2&x=y");
    server().checkTransactionAndroid("t", "p", "n", "o");
    server().redeemCoupon("C1", 151);
    // Set just before the last call, which is the only one here to use this address and token. The
    // three before it go to the lobby's own server.
    get<NetInfo>().gameRestURL = "http://rest.example/";
    get<NetInfo>().accesstoken = "a&b";
    server().notifyGameStop(151, 2.5);

    // An empty part matches every request, in the order of sending.
    const auto all = sent("");
    ASSERT_EQ(all.size(), 4U);
    EXPECT_TRUE(all[0].fullUrl().ends_with("leaderboard?sessionid=s%261&option=2&friends=1%2C2%26x%3Dy"));
    // The purchase travels in the body, and only the session stands in the address.
    EXPECT_TRUE(all[1].fullUrl().ends_with("mobile/payment_android?sessionid=s%261"));
    EXPECT_EQ(all[1].body(), "purchaseToken=t&productId=p&packageName=n&orderId=o");
    // Compared in part only, because the value after nocache1 is left open.
    EXPECT_THAT(all[2].fullUrl(), HasSubstr("?hash=C1&nocache=C1&game=151&sessionid=s%261&nocache1="));
    EXPECT_EQ(all[3].fullUrl(), "http://rest.example/?method=back_to_lobby&game_id=151&access_token=a%26b&balance=2.5");
}

TEST_F(ServerClientTest, UntestedRequestsHandOverErrorReplies) {
    // The reply carries both a result and an error word. This request is not tested for errors, so
    // the caller gets the result and no error message is heard.
    serveResult("lobby/giftgive", "refused", "GIFT_EXIST_ERROR");
    server().sendGifts("SPINS", {"1", "2"}, collect());
    runFrames(3);
    EXPECT_THAT(results, ElementsAre("refused"));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ServerClientTest, ACallerThatWaitsHearsOfARefusalAndOfAFailure) {
    using Ask = std::function<void(ServerConnManager&, ReplyCallback, ErrorCallback)>;
    // Pairs a path with the call that requests it. The lambdas bring methods with different
    // parameters to one form; some drop the result callback, because only the refusal matters
    // here.
    const std::pair<const char*, Ask> cases[] = {
        {"mobile/getuserid",
         [](auto& server, auto onResult, auto onRefused) { server.getUserID(onResult, onRefused); }},
        {"mobile/connect", [](auto& server, auto onResult, auto onRefused) { server.connect(onResult, onRefused); }},
        {"lobby/bonusget", [](auto& server, auto, auto onRefused) { server.collectHourlyBonus(0, onRefused); }},
        {"lobby/leaderboard",
         [](auto& server, auto onResult, auto onRefused) { server.getLbScores(0, "", onResult, onRefused); }},
        {"lobby/gift", [](auto& server, auto, auto onRefused) { server.getGifts(onRefused); }},
        {"lobby/giftsent",
         [](auto& server, auto onResult, auto onRefused) { server.getGiftsRecievers(onResult, onRefused); }},
        {"lobby/giftaccept",
         [](auto& server, auto onResult, auto onRefused) { server.updateGiftStatus("g1", "", onResult, onRefused); }},
        {"lobby/giftsdelete", [](auto& server, auto, auto onRefused) { server.deleteAllGifts({}, onRefused); }},
        {"lobby/giftsaccept", [](auto& server, auto, auto onRefused) { server.acceptAllGifts({}, onRefused); }},
        {"lobby/giftdelete", [](auto& server, auto, auto onRefused) { server.deleteGift("g1", {}, onRefused); }},
        {"lobby/couponaccept",
         [](auto& server, auto, auto onRefused) { server.redeemCoupon("c1", ServerConnManager::NO_GAME, onRefused); }},
        {"wheel/init",
         [](auto& server, auto onResult, auto onRefused) { server.fortuneWheelInit(onResult, onRefused); }},
        {"wheel/spin",
         [](auto& server, auto onResult, auto onRefused) { server.fortuneWheelSpin(onResult, onRefused); }},
        {"wheel/collect",
         [](auto& server, auto onResult, auto onRefused) { server.fortuneWheelFinish(onResult, onRefused); }},
    };
    for (const auto& [path, ask] : cases) {
        SCOPED_TRACE(path);
        Texts words;
        // Refers to a list that lives for one turn of the loop. Each turn therefore runs until the
        // last try is over, so that no request is left to call back later.
        const ErrorCallback onRefused{this, [&words](const std::string& word) { words.push_back(word); }};
        serveResult(path, Value(0), "PARAMS_ERROR");
        ask(server(), collect(), onRefused);
        runFrames(3);
        // Replaces the refusal under the same path. From here on the call fails by running out of
        // tries, not by an error word.
        serve(path, SimulatedReply::withStatus(500));
        ask(server(), collect(), onRefused);
        runFor(271s);
        // A refusal hands over its word and a failure an empty one, so the caller can tell them
        // apart. Each comes exactly once.
        EXPECT_THAT(words, ElementsAre("PARAMS_ERROR", ""));
        EXPECT_THAT(results, IsEmpty());
    }
}

TEST_F(ServerClientTest, ALoginThatTheServerRefusesEnds) {
    // The device refuses to give an identity, so the login needs an id from the server and passes
    // through all three requests.
    sim().localServices().behaviour().identity = ServiceBehaviour::Support::Refused;
    for (const char* refused : {"mobile/getuserid", "mobile/connect", "mobile/accept"}) {
        SCOPED_TRACE(refused);
        heard = {};
        // An id stored in an earlier round would let the login skip mobile/getuserid, whose
        // refusal is one of the cases.
        get<SOManager>().setUID("");
        serveResult("mobile/getuserid", "u1");
        serveResult("mobile/connect", R"({"sessionid": "fresh"})"_value);
        serveResult("mobile/accept", R"({"balance": 50})"_value);
        // Must come after the three good replies, since it overwrites one of them. The next round
        // puts that one back.
        serveResult(refused, "", "UID_ERROR");
        server().startLogin();
        // Enough frames for the three requests, which go out one after another.
        runFrames(6);
        EXPECT_EQ(timesHeard(MsgDef::LOBBY_INIT_FAILED), 1);
        EXPECT_EQ(timesHeard(MsgDef::GOT_USER_INFO), 0);
    }
}

TEST_F(ServerClientTest, TheWheelsRepliesReachTheAccountEvenWhenItsCallerHasGone) {
    auto& user = get<UserInfo>();
    user.setBalance(1);
    serveResult("wheel/spin", R"({"balance": 10, "spins": 4})"_value);
    serveResult("wheel/collect", R"({"balance": 20})"_value);
    server().fortuneWheelSpin({});
    runFrames(3);
    // The spin's balance of 10 is held back while its count of spins is taken at once. The
    // account's balance changes only with the collect.
    EXPECT_EQ(user.Balance(), 1);
    EXPECT_EQ(user.WheelSpins(), 4);

    Scope wheel;
    send(SignalsDef::FORTUNE_WHEEL_FINISH, ReplyCallbacks{{wheel, [](const Value&) { ADD_FAILURE(); }}, {}});
    // Closed while the reply is still on its way, which cancels the callback; it would fail the
    // test if it ran. The balance of 20 must arrive all the same.
    wheel.close();
    runFrames(3);
    EXPECT_EQ(user.Balance(), 20);
}

TEST_F(ServerClientTest, AWheelBalanceOrCountThatIsNoNumberLeavesTheKnownOne) {
    auto& user = get<UserInfo>();
    // Several of these would become 0 in a lenient conversion, which would empty the account. The
    // known 5 and 3 must stay instead.
    for (const char* odd : {"null", R"("abc")", R"("")", "[]", "{}"}) {
        SCOPED_TRACE(odd);
        user.setBalance(5);
        user.setWheelSpins(3);
        serveResult("wheel/collect", Value::parse(concat(R"({"balance": )", odd, R"(, "spins": )", odd, "}")));
        server().fortuneWheelFinish({});
        runFrames(3);
        EXPECT_EQ(user.Balance(), 5);
        EXPECT_EQ(user.WheelSpins(), 3);
    }
}

TEST_F(ServerClientTest, ASharedCouponsReplyGivesTheBalanceThatItCarriesEvenIfThatIs0) {
    const struct {
        const char* result;
        // The balance expected afterwards. Each case starts from 1, so 1 means that the reply gave
        // no usable number, while 0 is a balance like any other and is taken.
        double balance;
    } cases[] = {
        {R"({"balance": 0})", 0},    {R"({"balance": "70"})", 70},  {R"({})", 1},
        {R"({"balance": null})", 1}, {R"({"balance": "none"})", 1},
    };
    auto& user = get<UserInfo>();
    for (const auto& [result, balance] : cases) {
        SCOPED_TRACE(result);
        user.setBalance(1);
        serveResult("lobby/couponpublic", Value::parse(result));
        server().couponPublished("c1");
        runFrames(3);
        EXPECT_EQ(user.Balance(), balance);
    }
}

TEST_F(ServerClientTest, ABalanceOvertakenWhileItsRequestWasOutGivesWayToTheAccount) {
    auto& user = get<UserInfo>();
    user.setBalance(1);
    serveResult("lobby/couponpublic", R"({"balance": 10})"_value);
    server().couponPublished("c1");
    // The game's shown balance is no balance of a reply, and leaves the coupon's standing.
    user.showBalance(2);
    runFrames(3);
    EXPECT_EQ(user.Balance(), 10);

    // This time a real balance is set while the request is out. The coupon's 10 is then dropped
    // and the account is asked, whose reply brings 50.
    server().couponPublished("c1");
    user.setBalance(3);
    runFrames(6);
    EXPECT_EQ(user.Balance(), 50);

    // So does an account's own, whose other values are taken.
    const auto accountsBefore = sent("mobile/accept").size();
    serveResult("mobile/accept", R"({"balance": 60, "level": 5})"_value);
    // The first reply gives the level, but its balance is stale by then. A second request brings
    // the 60, which makes the two accounts counted below.
    server().getUserInfoSecond();
    user.setBalance(4);
    runFrames(6);
    EXPECT_EQ(user.Level(), 5);
    EXPECT_EQ(user.Balance(), 60);
    EXPECT_EQ(sent("mobile/accept").size(), accountsBefore + 2);
}

TEST_F(ServerClientTest, AnAccountThatBalancesOvertakeAgainAndAgainIsReadAgainAFewTimesOnly) {
    auto& user = get<UserInfo>();
    const auto accountsBefore = sent("mobile/accept").size();
    overtakeTheAccount(user);
    // The first request and three repeats. Without a limit, balances that arrive in every frame
    // would keep the client asking for ever.
    EXPECT_EQ(sent("mobile/accept").size(), accountsBefore + 4);

    // Giving up must not last: a later request that nothing overtakes is read normally, and is the
    // fifth.
    server().getUserInfoSecond();
    runFrames(6);
    EXPECT_EQ(user.Balance(), 50);
    EXPECT_EQ(sent("mobile/accept").size(), accountsBefore + 5);
}

TEST_F(ServerClientTest, AnAccountThatTheReAsksGaveUpOnIsReadOnceTheBalancesRest) {
    auto& user = get<UserInfo>();
    const auto accountsBefore = sent("mobile/accept").size();
    overtakeTheAccount(user);
    // The last balance of the spins still stands, because each account that arrived was stale.
    EXPECT_EQ(user.Balance(), 59);
    // With no new balance for a while the client asks once more by itself, and the account's 50
    // replaces the 59.
    runFor(5s);
    EXPECT_EQ(user.Balance(), 50);
    EXPECT_EQ(sent("mobile/accept").size(), accountsBefore + 5);
}

TEST_F(ServerClientTest, ADeviceWithoutAnIdAsksForOneOnce) {
    sim().localServices().behaviour().identity = ServiceBehaviour::Support::Absent;
    serveResult("mobile/getuserid", 4711);
    // The second round starts a new lobby, which has to find the id that the first one stored. One
    // request for an id in both rounds proves it.
    for (int start = 0; start < 2; ++start) {
        startLobby();
        server().startLogin();
        runFor(1s);
    }
    EXPECT_EQ(sent("getuserid").size(), 1U);
    // Index 1 is the second lobby's request, so this 4711 comes from the store and not from a
    // reply.
    EXPECT_EQ(sent("mobile/connect").at(1).variables.toString(), "userid=4711&hash=0&version=1.0.0&platform=3");
    EXPECT_EQ(sent("mobile/accept").at(1).variables.toString(), "common=0&version=2&mtype=android&sessionid=fresh");
    EXPECT_EQ(timesHeard(MsgDef::GOT_USER_INFO), 2);
}

TEST_F(ServerClientTest, ALoginWhileTheLobbyRunsReconnectsOnce) {
    // With a session at hand the login needs no click, so the lobby stays and only its server
    // session is renewed. Two calls in a row must share one connect.
    sim().localServices().social().setSession(true);
    social().login();
    social().login();
    runFor(1s);
    ASSERT_EQ(sent("mobile/connect").size(), 1U);
    EXPECT_TRUE(sent("mobile/connect")[0].variables.has("token"));
    EXPECT_EQ(get<UserInfo>().Balance(), 50);
    // The gifts are asked for with the new session, so they go out after the connect's reply and
    // not beside it.
    EXPECT_EQ(sent("lobby/gift").at(0).variables["sessionid"], "fresh");
    // The sum is 0 only if both counts are: the account is updated without the messages of a
    // start.
    EXPECT_EQ(timesHeard(MsgDef::GOT_USER_INFO) + timesHeard(MsgDef::LOBBY_RESTART), 0);
}

TEST_F(ServerClientTest, AClickedLoginRestartsTheLobbyWhichThenFindsTheSession) {
    serveFile("v2.5/me", R"({"id": "9", "name": "Ann Lee", "first_name": "Ann"})");
    // No session exists yet, so this counts as a clicked login and ends in a restart. The old
    // lobby does not count as logged in; the new one finds the session.
    social().login();
    runFor(1s);
    EXPECT_THAT(heard, ElementsAre("TRACK_FB_CONNECT_CLICK", "LOBBY_RESTART", "FACEBOOK_LOGIN_UPDATE"));
    EXPECT_FALSE(social().loginSuccess());

    // Replaces the root and its modules. The calls of social() below look the client up again, and
    // a reference kept from before would be dangling.
    startLobby();
    runFor(1s);
    EXPECT_TRUE(social().loginSuccess());
    EXPECT_EQ(get<UserInfo>().firstName() + get<UserInfo>().facebookID, "Ann9");
    EXPECT_EQ(sent("v2.5/me").at(0).variables["access_token"], social().getToken());
}

TEST_F(ServerClientTest, DialogsReportTheRecipientsAndSharingNeedsALogin) {
    // Writes success and recipients together, so "true5,6" is a sent dialog with two recipients
    // and a cancelled one is a bare "false".
    const DialogCallback note{
        this, [this](const FacebookRequestResult& result) { results.push_back(concat(result.success, result.ids)); }};
    // Without a login this shows an alert and does not call back, which is why the results below
    // hold only the two dialogs.
    social().publishOnWall({}, note);
    EXPECT_THAT(shown(), ElementsAre("alertcasualAlertConnect"));

    sim().localServices().social().setSession(true);
    social().inviteOneFriendDialog("5,6", note);
    runFor(1s);
    sim().localServices().behaviour().dialog = ServiceBehaviour::Outcome::Cancel;
    social().sendGiftsDialog("Hi", note);
    runFor(1s);
    EXPECT_THAT(results, ElementsAre("true5,6", "false"));
}

TEST_F(ServerClientTest, GraphQueriesFailOnceByTheirPriority) {
    serve("me/invitable_friends", SimulatedReply::never());
    // Joins both queries and is then withdrawn from both at once. The other two callbacks must
    // stay, and this one must add nothing to the results.
    const ReplyCallback withdrawn = collect();
    social().getAppFriends(collect());
    social().getAppFriends(withdrawn);
    social().getInvitableFriends(withdrawn);
    social().getInvitableFriends(collect());
    social().removeCallback(withdrawn);

    runFor(54s);
    EXPECT_THAT(results, IsEmpty());
    // After 154 seconds one caller has been answered with an absent value, still without a window.
    // The alert about the lost connection comes only in the next 100 seconds, and a single
    // time-out is logged.
    runFor(100s);
    EXPECT_THAT(results, ElementsAre("undefined"));
    EXPECT_THAT(shown(), IsEmpty());
    runFor(100s);
    EXPECT_THAT(shown(), ElementsAre("alertconnectionLost"));
    EXPECT_THAT(errorTexts, ElementsAre("Facebook manager: graph query timeout v2.5/me/invitable_friends"));
}

TEST_F(ServerClientTest, AGraphQueryThatFailsAtEachTryIsLoggedByItsCause) {
    // An address with a scheme that the client does not accept fails as a security error, while
    // the unreachable host below fails as an input or output error. Each is logged once, whatever
    // the number of tries.
    const std::string graph = std::exchange(Brand::current().graphAddress, "ftp://graph.example/");
    social().getInvitableFriends(collect());
    runFor(60s);
    // The brand is shared state that outlives this test, so the address must be put back before
    // anything else asks the graph.
    Brand::current().graphAddress = graph;
    serve("me/invitable_friends", SimulatedReply::unreachable());
    social().getInvitableFriends(collect());
    runFor(60s);
    EXPECT_THAT(errorTexts, ElementsAre("Facebook manager: securityErrorHandler v2.5/me/invitable_friends",
                                        "Facebook manager: ioErrorHandler v2.5/me/invitable_friends"));
}

TEST_F(ServerClientTest, OneCallbackGetsEachListOnce) {
    serveFile("me/friends", R"({"data": [1]})");
    serveFile("me/invitable_friends", R"({"data": [2]})");
    const ReplyCallback note{this,
                             [this](const Value& list) { results.push_back(list.exists() ? list.toJson() : "none"); }};
    social().getAppFriends(note);
    // The same callback for the same list is entered once, so "[1]" appears once. It may still
    // wait for the other list as well.
    social().getAppFriends(note);
    social().getInvitableFriends(note);
    runFor(1s);
    // Here the data is an object and no list, which the caller receives as an absent value.
    serveFile("me/friends", R"({"data": {"id": "1"}})");
    social().getAppFriends(note);
    runFor(1s);
    EXPECT_THAT(results, ElementsAre("[1]", "[2]", "none"));
}

TEST_F(ServerClientTest, OnlyARefusedImagePostIsReported) {
    const auto post = [&] {
        social().postImageToFeed("Look", *make<Image>(4, 4));
        runFor(1s);
    };
    // Posting needs a session. The first post succeeds and leaves no trace in the errors; only the
    // outcome changes for the second.
    sim().localServices().social().setSession(true);
    post();
    EXPECT_THAT(errorTexts, IsEmpty());
    sim().localServices().behaviour().post = ServiceBehaviour::Outcome::Fail;
    post();
    EXPECT_THAT(errorTexts, ElementsAre("Facebook manager: handlePostImage error"));
}

TEST_F(ServerClientTest, TheJackpotPollOutlivesALostReply) {
    const auto& poll = root->addModule<JackpotModule>();
    send(MsgDef::LOBBY_INIT_COMPLETE);
    runFor(15s);
    // No jackpot is served yet, and the poll does not pile up requests while the first is
    // unanswered.
    EXPECT_EQ(sent("getjackpot").size(), 1U);

    serveResult("lobby/getjackpot", R"({"jackpot": "1200.5"})"_value);
    runFor(10s);
    // Neither 0 nor "0.00" counts as a jackpot. Both replies arrive, as the four requests show,
    // and 1200.5 stays.
    serveResult("lobby/getjackpot", R"({"jackpot": 0})"_value);
    runFor(10s);
    serveResult("lobby/getjackpot", R"({"jackpot": "0.00"})"_value);
    runFor(10s);
    EXPECT_EQ(sent("getjackpot").size(), 4U);
    EXPECT_EQ(poll.jackpot(), 1200.5);
}

TEST_F(ServerClientTest, ABackgroundReplyOverItsBoundIsDroppedAndLogged) {
    root->addModule<JackpotModule>();
    send(MsgDef::LOBBY_INIT_COMPLETE);
    // 50U << 20 is 52,428,800 bytes, more than either request accepts.
    serveFile("lobby/getjackpot", Bytes(50U << 20, ' '));
    serveFile("me/invitable_friends", Bytes(50U << 20, ' '));
    social().getInvitableFriends(collect());
    // Longer than the 270 seconds that nine tries can take, so the single request for the friends
    // shows that a reply that is too large is not asked for again.
    runFor(5min);
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_THAT(logLines(), Contains(AllOf(StartsWith("The reply is larger than"), HasSubstr("getjackpot"))));
    EXPECT_THAT(errorTexts, ElementsAre(HasSubstr("me/invitable_friends")));
    EXPECT_EQ(sent("me/invitable_friends").size(), 1U);
    // The caller's wait ends with an absent reply, which reads as an empty list.
    EXPECT_THAT(results, ElementsAre("undefined"));
}

TEST_F(ServerClientTest, AFriendsListThatIsNoJsonEndsTheWaitWithAnEmptyList) {
    serveFile("me/invitable_friends", "<html>");
    social().getInvitableFriends(collect());
    runFor(5s);
    EXPECT_THAT(errorTexts, ElementsAre(HasSubstr("JSON.decode")));
    // The caller is answered in spite of the broken reply. Without that a window waiting for the
    // friends would wait for ever.
    EXPECT_THAT(results, ElementsAre("undefined"));
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(ServerClientTest, TheFriendsListsHoldTheFiveThousandThatTheyAskFor) {
    // Each with a picture's address of about 300 characters, as the graph service gives them: 2.3 MB in all.
    Value list = Value::array();
    for (int index = 0; index < 5000; ++index)
        list.push(Value::object({{"id", concat(1000000000000LL + index)},
                                 {"name", "Firstname Lastname"},
                                 {"first_name", "Firstname"},
                                 {"picture", Value::object({{"data", Value::object({{"height", 50},
                                                                                    {"is_silhouette", false},
                                                                                    {"url", std::string(320, 'p')},
                                                                                    {"width", 50}})}})}}));
    const std::string reply = Value::object({{"data", list}}).toJson();
    // Makes sure that the reply really has the size in question. A shorter one could pass without
    // coming near a bound.
    ASSERT_GT(reply.size(), 2'300'000U);
    serveFile("me/friends", reply);
    serveFile("me/invitable_friends", reply);
    // Notes only the number of entries. A list that was cut or dropped would not give 5000.
    const ReplyCallback count{this, [this](const Value& got) { results.push_back(concat(got.size())); }};
    social().getAppFriends(count);
    social().getInvitableFriends(count);
    runFor(5s);
    EXPECT_THAT(results, ElementsAre("5000", "5000"));
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(ServerClientTest, AJackpotThatIsNoNumberKeepsTheLastOne) {
    const auto& poll = root->addModule<JackpotModule>();
    serveResult("lobby/getjackpot", R"({"jackpot": 1500})"_value);
    send(MsgDef::LOBBY_INIT_COMPLETE);
    runFor(1s);
    // "1,200" must not be read as 1 or as 1200. A reply that is no number is ignored as a whole,
    // and the poll goes on.
    for (const char* odd : {R"("1,200")", R"("abc")", "[1, 2]", "{}"}) {
        SCOPED_TRACE(odd);
        serveResult("lobby/getjackpot", Value::parse(concat(R"({"jackpot": )", odd, "}")));
        runFor(10s);
        EXPECT_EQ(poll.jackpot(), 1500);
    }
    // One request at the start and one for each odd reply, so all four were really received and
    // rejected.
    EXPECT_EQ(sent("getjackpot").size(), 5U);
}

TEST_F(ServerClientTest, ThePushTokenFollowsTheSwitch) {
    // Set before the module is added, so that it starts with the notifications off. The two
    // requests counted at the end leave no room for one sent in this phase.
    get<SOManager>().setNotifications(false);
    auto& push = root->addModule<PushNotificationsManager>();
    runFor(2s);
    push.disable();
    EXPECT_THAT(errorTexts, ElementsAre("adddevice null"));

    for (int round = 0; round < 2; ++round) {
        push.enable();
        runFor(2s);
        // A repeated enable in the same round must send nothing. Otherwise the two rounds would
        // give four requests and not two.
        push.enable();
        runFor(2s);
        push.disable();
    }
    ASSERT_EQ(sent("adddevice").size(), 2U);
    // The expression must match the whole token, so an empty one or one with other characters
    // fails.
    EXPECT_THAT(sent("deldevice").at(1).variables["token"].text(), testing::MatchesRegex("[0-9a-f]+"));
}

} // namespace

} // namespace solvenna::lobby
