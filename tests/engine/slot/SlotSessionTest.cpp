// The slot's session and the connection under it, against scripted replies on the virtual clock.
#include "engine/core/CCasinoShared.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/net/CasinoConnection.h"
#include "engine/shared/BalanceVersion.h"
#include "engine/shared/ClientReceiveMsgVO.h"
#include "engine/slot/config/GameReader.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Strings.h"
#include "platform/display/Container.h"
#include "support/RuntimeTest.h"

#include <deque>

namespace solvenna::engine {
namespace {

using namespace ::testing;

// Id 10 is a free-spin game and id 7 a click-me bonus; the Checker results expected below follow
// from these types.
constexpr const char* GAME = R"(<game>
    <game_params bets_url="/bets" spin_url="/spin" select_url="/select" parse_wheels_for_click_me_future="true"/>
    <bonus_games><game id="10" type="freeSpin"/><game id="7" type="clickMe"/></bonus_games></game>)";
// Out of order: the first bet after logIn is the lowest, 0.1, and not the leading 0.5.
constexpr const char* BETS = R"({"bets": [0.5, 0.1, 1, 0.2]})";
// With 20 lines at 0.1 the stake is 2, so a balance of 98 is the opening 100 less one lost spin.
constexpr const char* LOSS = R"({"wheels": [1, 2, 3], "win": 0, "balance": 98})";

// Runs a session and its connection against the simulated network. Each request takes the next
// text from replies, whatever its address, so a test queues the answers in the order of the
// requests it expects; an empty queue plays a silent server. Callbacks, reported errors and
// connection events all go into heard, which lets a test check their order as well as their
// number.
class SlotSessionTest : public test::RuntimeTest {
protected:
    SlotSessionTest() {
        shared().Game = readGame(Xml::parse(GAME), "1");
        shared().CasinoConfig->ServerURL = "http://games.test";
        shared().CasinoConfig->GetBalanceURL = "/balance";
        LobbyDataSender::bind(*root_);
        root_->on(ClientReceiveMsgVO::ERROR, this, [this](const Event& event) { heard.push_back(event.data); });
        root_->on(ClientReceiveMsgVO::MONEY_ERROR, this, [this](const Event&) { heard.emplace_back("money"); });
        sim().network().setHandler([this](const HttpRequest&) {
            if (replies.empty())
                return SimulatedReply::never();
            const std::string reply = replies.front();
            replies.pop_front();
            return SimulatedReply::ok(reply);
        });
    }

    Callback note(const char* what) {
        return [this, what] { heard.emplace_back(what); };
    }

    // Login asks twice, first for the balance and then for the bets, and both replies have to be
    // queued before InitByKey. What was heard and requested is cleared, so a test's own checks
    // start from nothing.
    void logIn(const std::string& bets = BETS) {
        connection = make<CasinoJSONConnection>(this, note("lost"), shared());
        shared().ServerInterface = make<CSlotGameServerInterface>(shared(), *connection, nullptr, 20);
        replies = {R"({"balance": 100})", bets};
        slotServer().InitByKey("S1", note("in"));
        runFor(1s);
        ASSERT_THAT(std::exchange(heard, {}), ElementsAre("in"));
        sim().network().clearRequests();
    }

    void spin(std::deque<std::string> answers) {
        replies = std::move(answers);
        EXPECT_TRUE(slotServer().sendSpinRequest(this, note("spun")));
        runFor(1s);
    }

    const std::vector<HttpRequest>& requests() { return sim().network().requests(); }

    Ref<CasinoJSONConnection> connection;
    std::deque<std::string> replies;
    std::vector<std::string> heard;

private:
    Ref<RunningGame> game_ = RunningGame::begin();
    Ref<Container> root_ = make<Container>();
};

TEST_F(SlotSessionTest, TheFirstBetIsTheBonusesThenTheLastThenTheDefaultThenByFraction) {
    shared().CasinoConfig->StartBets = 0.5;
    // A bonus bet of 1 beats the last bet 0.2, which beats the default 0.1; a null last bet and a
    // default of 0 are passed over. The last row falls to StartBets: 0.5 of the way through 0.1,
    // 0.2, 0.5, 1 gives 0.5.
    for (const auto& [members, bet] : {std::pair{R"("lastbet": 0.2, "bonus": {"bet": 1})", 1.0},
                                       {R"("lastbet": 0.2, "defbet": 0.1)", 0.2},
                                       {R"("lastbet": null, "defbet": 0.1)", 0.1},
                                       {R"("defbet": 0)", 0.5}}) {
        logIn(concat(R"({"bets": [0.5, 0.1, 1, 0.2], )", members, "}"));
        EXPECT_EQ(slotServer().GetCurrentBet(), bet) << members;
    }
}

TEST_F(SlotSessionTest, AnUnfinishedBonusComesBackWithItsLinesAndWindow) {
    // The restore member wins over the values around it: wheels 9 over 1 and options "b" over "a".
    // A bonus position without line or amount gets 0 for both.
    logIn(R"({"bets": [1], "wheels": [1], "bonus": {"id": 7, "hash": 7, "last": true, "guid": "G", "options": "a",
              "version": 3, "lines": 5, "restore": {"wheels": [9], "bonus": {"options": "b"},
              "data": {"bonuspos": [{"Position": [2]}]}}}})");
    CSlotGameServerInterface& server = slotServer();
    EXPECT_THAT(server.GetWheel(), ElementsAre(9));
    EXPECT_THAT(server.GetBonusPosition(), ElementsAre(WinEntry{0, 0, {2}}));
    EXPECT_EQ(server.GetBonusOptions(), "b");
    EXPECT_EQ(server.GetLinesCount(), 5);
    EXPECT_EQ(server.LastSpin["version"], 3);
    EXPECT_TRUE(shared().IsBonus && Checker::isBonusGame() && !Checker::isFreespinsBonus());

    // A reply without a bonus clears the last spin and the bonus game but keeps the key "G".
    server.ParseSpinNode(R"({"data": {}})"_value);
    EXPECT_EQ(server.GetBonusKey(), "G");
    EXPECT_FALSE(server.LastSpin.exists() || Checker::isBonusGame());
}

TEST_F(SlotSessionTest, ASpinIsPaidAtOnceAndItsWinsAreSorted) {
    logIn();
    CSlotGameServerInterface& server = slotServer();
    // Twenty lines at 0.29 cost 5.8. A balance short by 0.002 refuses the spin, one short by
    // 0.0005 is let through, and paying it leaves about -0.0005.
    server.SetCurrentBet(0.29);
    server.SetBalance(5.798);
    EXPECT_FALSE(server.sendSpinRequest(this, note("spun")));
    server.SetBalance(5.7995);
    EXPECT_TRUE(server.sendSpinRequest(this, note("spun")));
    EXPECT_LT(server.GetBalance(), 0);

    replies = {R"({"wheels": [1], "win": 9, "firstwin": 0, "balance": 9, "bonus": {"hash": 10}, "wt": "big",
                   "winpos": [{"Line": 1, "win": 5, "Position": [1]}, {"Line": 2, "win": 2, "Position": [1]}, {"Line": 3}],
                   "winscatter": [{"Line": 0, "win": 2, "Position": [1]}]})"};
    runFor(1s);
    // The bet goes out in hundredths and unrounded: 0.29 * 100 in double arithmetic is
    // 28.999999999999996.
    EXPECT_THAT(requests(), ElementsAre(Property(&HttpRequest::fullUrl,
                                                 HasSubstr("/spin?sessionid=S1&bet=28.999999999999996&lines=20&"))));
    EXPECT_THAT(server.GetWinPosition(), ElementsAre(FieldsAre(0, 2, _), FieldsAre(2, 2, _), FieldsAre(1, 5, _)));
    EXPECT_EQ(server.getFirstWin(), 9);
    EXPECT_TRUE(server.HasBigWin() && Checker::isGiftFreespins());
    EXPECT_THAT(heard, ElementsAre("spun"));

    // Scatter wins count only beside the line wins, and a reply without "wt" is no big win.
    server.SetBalance(100);
    spin({R"({"wheels": [1], "win": 2, "winscatter": [{"Line": 0, "win": 2, "Position": [1]}]})"});
    EXPECT_THAT(server.GetWinPosition(), IsEmpty());
    EXPECT_FALSE(server.HasBigWin());
}

TEST_F(SlotSessionTest, ASpinsAmountsThatAreNoNumberKeepTheKnownOnesAndWinNothing) {
    logIn();
    CSlotGameServerInterface& server = slotServer();
    for (const char* odd : {R"("abc")", R"("")", "[1]", "{}"}) {
        SCOPED_TRACE(odd);
        // Set again in every round, since the stake stays taken when the reply's balance cannot be
        // used: 100 less 2 gives 98.
        server.SetBalance(100);
        spin({concat(R"({"wheels": [1], "win": )", odd, R"(, "balance": )", odd, R"(, "jackpot": )", odd, "}")});
        EXPECT_EQ(server.GetBalance(), 100 - server.GetFullBet());
        EXPECT_EQ(server.GetWin(), 0);
        EXPECT_FALSE(std::isnan(server.Jackpot));
    }
    spin({R"({"wheels": [1], "win": null, "balance": null})"});
    EXPECT_EQ(server.GetBalance(), 0) << "null is 0";
}

TEST_F(SlotSessionTest, ANewLevelBringsItsBetsBeforeTheSpinCompletes) {
    logIn();
    slotServer().Level = 11;
    // The queue holds no answer for the bets of level 12, so the spin must stay open. The 6s below
    // leave time for that request to be repeated, and then 2, the lower of the new bets, is
    // chosen.
    spin({R"({"wheels": [1], "score_info": {"level": 12}})"});
    EXPECT_THAT(heard, IsEmpty());

    replies = {R"({"bets": [5, 2]})"};
    runFor(6s);
    EXPECT_THAT(heard, ElementsAre("spun"));
    EXPECT_EQ(slotServer().GetCurrentBet(), 2);
}

TEST_F(SlotSessionTest, AnErrorOrAnIncompleteWindowIsReportedAndNeverShown) {
    logIn();
    slotServer().setWindowSize(3);
    // A spin refused for want of money ends as one that won nothing, with its stake given back.
    const double balance = slotServer().GetBalance();
    spin({R"({"cmd": "error", "id": 5, "error_id": "1003"})"});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("money", "spun"));
    EXPECT_EQ(slotServer().GetBalance(), balance);
    EXPECT_EQ(slotServer().GetWin(), 0);

    // Each reply ends in exactly one report and no "spun". The address in the first one shows the
    // bet 0.1 as 10 and leaves out the session id; an error without a code is reported as 0.
    for (const auto& [reply, report] :
         {std::pair{R"({"cmd": "error", "code": 7})",
                    "Server interface error 7 http://games.test/spin?bet=10&lines=20"},
          {R"({"cmd": "error"})", "Server interface error 0 "},
          {R"({"wheels": [1, 2], "win": 5})", "Slot parse spin error"},
          {R"({"wheels": [1, "two", 3]})", "Slot parse spin error"},
          {R"({"wheels": [1, 2, 3], "recursion": [{"wheels": [4]}]})", "Slot parse spin error"},
          {"[]", "Slot parse spin error"}}) {
        spin({reply});
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(StartsWith(report))) << reply;
    }
}

constexpr const char* REFUSED_FOR_MONEY = R"({"cmd": "error", "code": 1003})";

TEST_F(SlotSessionTest, ARefusalForMoneyEndsTheWaitOfTheRequest) {
    logIn();
    const double bets = slotServer().GetCurrentBet();
    replies = {REFUSED_FOR_MONEY};
    slotServer().LoadLevelBets(this, note("bets"));
    runFor(1s);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("money", "bets"));
    EXPECT_EQ(slotServer().GetCurrentBet(), bets);

    replies = {REFUSED_FOR_MONEY};
    // Of the two callbacks only the second runs on a refusal.
    slotServer().sendInitRequest(this, note("asked"), note("refused"));
    runFor(1s);
    EXPECT_THAT(heard, ElementsAre("money", "refused"));
}

TEST_F(SlotSessionTest, ARefusedSpinGivesItsStakeBackOnlyToTheBalanceThatItTookItFrom) {
    logIn();
    const double balance = slotServer().GetBalance();
    // The lobby's balance, from the server while the spin was out, never lost the stake of a spin that was refused.
    for (const double lobbyBalance : {balance, balance + 250}) {
        replies = {REFUSED_FOR_MONEY};
        EXPECT_TRUE(slotServer().sendSpinRequest(this, note("spun")));
        // Counted where the lobby's own reply came in.
        BalanceVersion::current().count();
        // The stake must not be added to this newer balance: in the second round 350 has to stay
        // 350 and not become 352.
        slotServer().takeLobbyBalance(lobbyBalance);
        runFor(1s);
        EXPECT_EQ(slotServer().GetBalance(), lobbyBalance);
    }
}

TEST_F(SlotSessionTest, ASilentServerIsTriedTenTimesAtOneAddress) {
    logIn();
    connection->addOnConnectionProblemsCallback(note("show"), note("hide"));
    // The spin itself uses up 1s, so nothing is heard by 9.9s, the problem is shown by 49.9s and
    // the connection is given up by 50.1s, in line with ten tries of five seconds.
    spin({});
    runFor(8.9s);
    EXPECT_THAT(heard, IsEmpty());
    runFor(40s);
    EXPECT_THAT(heard, ElementsAre("show"));
    runFor(0.2s);
    EXPECT_THAT(heard, ElementsAre("show", "hide", "lost"));
    EXPECT_THAT(requests(), AllOf(SizeIs(10), Each(Property(&HttpRequest::fullUrl, requests().front().fullUrl()))));
}

TEST_F(SlotSessionTest, AnUnreadableReplyIsRetriedAtOnce) {
    logIn();
    // Both bad replies and the good one are used up within the one second that spin runs, so a
    // retry does not wait for a timeout.
    spin({"<html>", "null", LOSS});
    EXPECT_THAT(heard, ElementsAre("spun"));
    EXPECT_EQ(slotServer().GetBalance(), 98);
}

TEST_F(SlotSessionTest, NeitherARowChoiceNorANewSessionDisplacesASpin) {
    logIn();
    spin({});
    // Queued in the order expected: the row choice, the repeated spin, then the balance and bets
    // of the new session. The 500 arrives after the 98 of the spin and so is what remains.
    replies = {"{}", LOSS, R"({"balance": 500})", BETS};
    slotServer().selectRow(2);
    slotServer().InitByKey("S2", nullptr);
    runFor(5s);
    EXPECT_THAT(heard, ElementsAre("spun"));
    EXPECT_EQ(slotServer().GetBalance(), 500);
    EXPECT_EQ(requests().back().allVariables()["sessionid"], "S2");
}

TEST_F(SlotSessionTest, ADisposedSessionFallsSilent) {
    logIn();
    spin({});
    slotServer().dispose();
    // Longer than the fifty seconds after which a live connection gives up, so neither a retry nor
    // "lost" may come.
    runFor(60s);
    EXPECT_THAT(requests(), SizeIs(1));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SlotSessionTest, ChoosingTheHighestActiveLineSwitchesItOff) {
    logIn();
    CSlotGameServerInterface& server = slotServer();
    // Choosing 5 again gives 4; 0 and 21 are out of range and change nothing; 1 chosen twice stays
    // 1, as one line is the least.
    for (const auto& [chosen, active] : {std::pair{5, 5}, {5, 4}, {0, 4}, {21, 4}, {1, 1}, {1, 1}, {20, 20}}) {
        server.SwitchLine(chosen, false);
        EXPECT_EQ(server.GetLinesCount(), active);
    }
    server.NextLine(false);
    EXPECT_EQ(server.GetLinesCount(), 20);
    // With true the count leaves the top; had it stayed at 20, PrevLine would give 19.
    server.NextLine(true);
    server.PrevLine();
    EXPECT_EQ(server.GetLinesCount(), 1);
}

TEST_F(SlotSessionTest, TheHighestOrdinarySymbolIsOnTheStripsOfTheReelsShown) {
    logIn();
    GameVO& game = *shared().Game;
    game.ReelSymbols = {{4, 2}, {6}};
    game.sequenceMoverParams["regular"].reelsSequence = {{3, 1}, {2, 5}, {9}};
    // The base mover goes by ReelSymbols, where 6 is highest. The sequence mover goes by the
    // regular strips up to the number of reels: two give 5, and the third adds 9.
    for (const auto& [mover, reels, highest] : {std::tuple{"base", 2, 6}, {"sequence", 2, 5}, {"sequence", 3, 9}}) {
        game.Params.TypeSlotMover = mover;
        CSlots::setGrid(reels, 3);
        EXPECT_EQ(slotServer().findMaxReelSymbol(), highest) << mover << " " << reels;
    }
}

} // namespace
} // namespace solvenna::engine
