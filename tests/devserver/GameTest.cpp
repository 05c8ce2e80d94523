/*
 * Plays spins and bonus rounds against a development server and checks the boards, the sums and
 * the stored state in its JSON replies. Referee works out what a board should pay from the rules
 * file alone, and several tests add its figures to a total of their own. A bonus round starts with
 * a spin whose reply carries a key; its steps send that key with a version that counts up, while
 * the bets request shows what would be restored. Forced words, stops and luck have to be set
 * before the request they are meant for.
 */
#include "devserver/ServerFixture.h"
#include "support/Paths.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

namespace solvenna::devserver {
namespace {

constexpr int WILD = 2;
constexpr double TOTAL_BET = 20;

Json rulesOf(int id) {
    return Json::parse(std::ifstream(test::contentPath("rules/" + std::to_string(id) + ".json")));
}

std::vector<int> column(const Json& node, std::size_t reel) {
    // The window is one flat list, reel after reel and three cells from the top down, so reel 2
    // begins at cell 6.
    const auto first = node.at("wheels").begin() + static_cast<std::ptrdiff_t>(reel * 3);
    return std::vector<int>(first, first + 3);
}

std::vector<Json> winsOf(const Json& board) {
    std::vector<Json> wins = board.at("winpos");
    // Scatter wins go after the line wins because checkBoard builds its own list in that order and
    // compares the two element by element.
    for (const Json& scatter : board.value("winscatter", Json::array()))
        wins.push_back(scatter);
    return wins;
}

/// Works out from the rules file what a spin at one coin on twenty lines should pay, without the server's code.
class Referee {
public:
    explicit Referee(int id) {
        const Json rules = rulesOf(id);
        rules.at("lines").get_to(lines_);
        for (const Json& symbol : rules.at("symbols")) {
            // Wilds keep only their id, high and low symbols pay along lines, and symbols of every
            // other role pay by the number of reels that show them. A symbol that is not wild
            // needs a pays list, as at throws without one.
            if (symbol.at("role") == "wild")
                wilds_.insert(symbol.at("id").get<int>());
            else
                (symbol.at("role") == "high" || symbol.at("role") == "low" ? linePays_
                                                                           : scatterPays_)[symbol.at("id")] =
                    symbol.at("pays").get<std::vector<int>>();
        }
    }

    /// Checks every board of a spin node and gives the win that it should report.
    double check(const Json& node, int everyWin = 1, std::vector<int> wildFactors = {1}) const {
        double total = checkBoard(node, everyWin, wildFactors.front());
        const Json* previous = &node;
        const Json steps = node.value("recursion", Json::array());
        // The pointer trails by one board, since a fall is judged by the wins of the board before
        // it. It points into steps, a local copy that stays unchanged.
        for (std::size_t i = 0; i < steps.size(); previous = &steps[i++]) {
            checkFall(*previous, steps[i]);
            // The last factor stays in force when the list runs out. With {2, 3, 4, 5} the first
            // board uses 2, the first fall 3, the third fall 5 and the fourth 5 again.
            const double win = checkBoard(steps[i], everyWin, wildFactors[std::min(i + 1, wildFactors.size() - 1)]);
            EXPECT_EQ(steps[i].at("win"), win);
            // Falls go on as long as a board wins, so the last board must pay nothing and each one
            // before it something.
            EXPECT_EQ(win == 0, i + 1 == steps.size());
            total += win;
        }
        EXPECT_EQ(node.at("win"), total);
        return total;
    }

private:
    // Builds the list of wins that the window should give, lines in their order and then scatters
    // by rising id, and compares it whole. A missing, extra or misplaced win fails alike.
    double checkBoard(const Json& board, int everyWin, int wildFactor) const {
        const std::vector<int> window = board.at("wheels");
        std::vector<Json> expected;
        double total = 0;
        const auto expect = [&](std::size_t line, double win, const std::vector<int>& cells) {
            // Lines count from 1, and 0 marks a scatter. Position has one row for each reel,
            // counted from 1, with 0 for a reel that has no part in the win.
            expected.push_back({{"Line", line}, {"win", win * everyWin}, {"Position", cells}});
            total += win * everyWin;
        };
        for (std::size_t line = 0; line < 20; ++line) {
            const auto at = [&](std::size_t reel) {
                return window[reel * 3 + static_cast<std::size_t>(lines_[line][reel])];
            };
            // Wilds stand for the first symbol of the run that is not one.
            std::vector<int> cells(5);
            // Follows the line from the left until the run breaks. For wild, wild, 4, 4, 7 the
            // wilds leave symbol at 0, the first 4 sets it and the 7 ends the run; count is 4, so
            // entry 3 of the pays of symbol 4 applies.
            std::size_t count = 0;
            bool hasWild = false;
            int symbol = 0;
            for (; count < 5; ++count) {
                const bool isWild = wilds_.contains(at(count));
                if (!isWild && symbol != 0 && at(count) != symbol)
                    break;
                if (!isWild && symbol == 0) {
                    if (!linePays_.contains(at(count)))
                        break;
                    symbol = at(count);
                }
                cells[count] = lines_[line][count] + 1;
                hasWild |= isWild;
            }
            // Five wilds leave symbol at 0 and are expected to pay nothing. The factor applies
            // once, however many wilds took part.
            if (count >= 3 && symbol != 0)
                expect(line + 1, linePays_.at(symbol)[count - 1] * (hasWild ? wildFactor : 1), cells);
        }
        for (const auto& [id, pays] : scatterPays_) {
            std::vector<int> cells(5);
            // Going backwards lets an upper cell overwrite a lower one of the same reel, so a reel
            // counts once and reports its topmost row. Cells 13 and 12 both lie on reel 4 and
            // leave row 1.
            for (int cell = 14; cell >= 0; --cell)
                if (window[static_cast<std::size_t>(cell)] == id)
                    cells[static_cast<std::size_t>(cell / 3)] = cell % 3 + 1;
            // Scatters pay by the number of reels that show them, wherever those are, times the
            // whole bet. The entry is expected even where the pay is 0.
            if (const auto count = 5 - std::count(cells.begin(), cells.end(), 0); count >= 3)
                expect(0, pays[static_cast<std::size_t>(count - 1)] * TOTAL_BET, cells);
        }
        EXPECT_EQ(winsOf(board), expected) << board.at("wheels");
        return total;
    }

    // Checks that winning cells vanish and the rest drop. A column 5, 7, 8 with a win in row 2
    // keeps 5 and 8, which must then be the two lower cells; the new top cell may be anything.
    static void checkFall(const Json& before, const Json& after) {
        const auto wins = winsOf(before);
        for (std::size_t reel = 0; reel < 5; ++reel) {
            auto kept = column(before, reel);
            for (const Json& win : wins)
                if (const std::size_t row = win.at("Position")[reel])
                    kept[row - 1] = 0;
            std::erase(kept, 0);
            EXPECT_TRUE(std::equal(kept.rbegin(), kept.rend(), column(after, reel).rbegin())) << "reel " << reel;
        }
    }

    std::vector<std::vector<int>> lines_;
    std::map<int, std::vector<int>> linePays_;
    std::map<int, std::vector<int>> scatterPays_;
    std::set<int> wilds_;
};

/// Plays without any feature that a test does not switch on itself.
class Games : public ServerFixture {
protected:
    void SetUp() override {
        start();
        // Each feature in the rules files of these four games is switched off, so a test meets
        // only what it switches on. Games 171, 184 and 193 are not in the list, and their tests
        // play them as the server starts them.
        for (const int id : {151, 152, 161, 186}) {
            const Json features = rulesOf(id).at("features");
            for (const auto& feature : features.items())
                server->setFeatureEnabled(id, feature.key(), false);
        }
    }
};

TEST_F(Games, EveryWinMatchesTheWindowAndTheBalanceAddsUp) {
    double balance = server->balance();
    int levelUps = 0;
    for (const int id : {151, 152, 161, 186}) {
        const Referee referee(id);
        int wins = 0;
        // Stops at the first failure, since a balance that is off once would fail again on each
        // later spin.
        for (int i = 0; i < 250 && !HasFailure(); ++i) {
            Json reply = spin(id);
            const double win = referee.check(reply);
            wins += win > 0;
            balance += win - TOTAL_BET;
            if (reply["score_info"]["is_level"]) {
                balance += reply["score_info"]["current_level_reward"].get<double>();
                EXPECT_TRUE(reply.contains("coupon"));
                ++levelUps;
            }
            EXPECT_EQ(reply["balance"], balance);
        }
        EXPECT_GT(wins, 50) << id;
    }
    EXPECT_EQ(server->balance(), balance);
    EXPECT_EQ(server->accountField("experience"), 1000 * TOTAL_BET);
    EXPECT_EQ(levelUps, 3);
}

TEST_F(Games, ChargesARoundedBetOnceAndRefusesWhatCannotBePaid) {
    server->forceOutcome("loss");
    // The bet is in hundredths of a coin and is rounded to 115, not cut to 114. That makes 1.15 on
    // each of 10 lines, 11.5 in all.
    const auto request = address("game/151/spin", "bet=114.99999999999999&lines=10");
    const Json reply = get(request);
    // The same address is sent again; the answer must be repeated and the stake not taken a second
    // time.
    EXPECT_EQ(get(request), reply);
    EXPECT_EQ(server->balance(), 20000 - 11.5);
    EXPECT_EQ(game(151, "bets")["lastbet"], 1.15);

    for (const auto* stake : {"bet=-100&lines=20", "bet=NaN&lines=20", "bet=100&lines=21", "bet=100000&lines=1", ""})
        EXPECT_EQ(game(151, "spin", stake)["error_id"], 1002) << stake;
    server->setAccountField("balance", 19.99);
    EXPECT_EQ(spin(151)["error_id"], 1003);
    EXPECT_EQ(server->balance(), 19.99);
    EXPECT_EQ(server->chargeCount(), 1);
}

TEST_F(Games, ForcedOutcomesAreRealSpins) {
    for (const int id : {151, 152, 161, 186}) {
        const Referee referee(id);
        for (const std::string kind : {"big", "extra", "mega"}) {
            Json reply = spin(id, kind + "win");
            EXPECT_GE(referee.check(reply), 10 * TOTAL_BET);
            EXPECT_EQ(reply["wt"], kind);
            EXPECT_TRUE(reply.contains("coupon") && !reply.contains("badges"));
        }
        EXPECT_EQ(referee.check(spin(id, "loss")), 0);
        EXPECT_EQ(spin(id, "badge")["badges"], rulesOf(id)["badge"]);
    }
    EXPECT_GE(spin(161, "cascade")["recursion"].size(), 2U);
    const std::vector<int> teasing = spin(152, "fire")["wheels"];
    // Leaves out the three cells of the last reel: symbol 1 has to show exactly twice on the first
    // four.
    EXPECT_EQ(std::count(teasing.begin(), teasing.end() - 3, 1), 2);

    // A stop is the strip position shown in the top row. Stop -1 wraps round, so the last reel
    // shows the end of its strip and then its first two symbols.
    server->forceStops({0, 1, 2, 3, -1});
    const Json strip = rulesOf(151)["strips"][4];
    EXPECT_EQ(column(spin(151), 4), (std::vector<int>{strip.back(), strip[0], strip[1]}));

    const double before = server->balance();
    EXPECT_EQ(spin(151, "cascade")["cmd"], "error");
    EXPECT_EQ(server->balance(), before);
    EXPECT_THROW(server->forceOutcome("luck"), std::invalid_argument);
}

TEST_F(Games, APageForcesTheNextSpinForAPlayerInTheWindow) {
    const auto page = [this](const std::string& path) { return server->handle({"GET", path, ""}); };
    const Reply list = page("/force");
    EXPECT_EQ(list.status, 200);
    EXPECT_NE(list.body.find("href=\"/force/151/bigwin\""), std::string::npos);
    EXPECT_NE(list.body.find("Ostrival (151)"), std::string::npos);

    const Reply refused = page("/force/%3Cscript%3E");
    EXPECT_EQ(refused.status, 404);
    EXPECT_EQ(refused.body.find("script"), std::string::npos);

    EXPECT_EQ(page("/force/bigwin").status, 200);
    EXPECT_GE(spin(151)["win"].get<double>(), TOTAL_BET * 10);
    EXPECT_EQ(page("/force/loss").status, 200);
    EXPECT_EQ(spin(151)["win"], 0);
}

TEST_F(Games, FreeSpinsGrowPayDoubleAndSurviveARestart) {
    const TemporaryFolder folder;
    options.databaseFile = folder.path / "accounts.db";
    start();
    server->setFeatureEnabled(151, "freeSpins", true);
    Json trigger = spin(151, "freespins");
    const std::string key = trigger["bonus"]["guid"];
    int left = std::stoi(trigger["bonus"]["options"].get<std::string>());
    double total = trigger["win"];
    EXPECT_EQ(game(151, "bets")["bonus"]["restore"]["bonuspos"], trigger["bonuspos"]);

    const Referee referee(151);
    for (int version = 1; left > 0; ++version) {
        // The new server is built on the same options, so it can know the run only from the
        // database file. The feature is switched on again for each new server.
        server.emplace(options);
        server->setFeatureEnabled(151, "freeSpins", true);
        Json unfinished = game(151, "bets")["bonus"];
        ASSERT_EQ(unfinished["version"], version);
        if (version > 1) {
            EXPECT_EQ(unfinished["restore"]["counter"], left);
            EXPECT_EQ(unfinished["restore"]["summ"], total);
        }
        // Forces a further award inside the run. With 9 spins left, an increase of 3 makes the
        // counter 9 + 3 - 1 = 11.
        if (version == 2)
            server->forceOutcome("freespins");
        Json reply = step(151, key, version);
        EXPECT_TRUE(version != 2 || reply["increaseCount"] >= 3);
        // The comparison also updates left, on which the loop ends, and the next one updates
        // total, so neither is a mere check.
        EXPECT_EQ(reply["counter"], left += reply.value("increaseCount", 0) - 1);
        EXPECT_EQ(reply["summ"], total += referee.check(reply["data"], 2));
        // Free spins cost nothing: one bet is taken off, for the trigger, and total includes the
        // trigger's own win.
        EXPECT_EQ(reply["balance"], 20000 - TOTAL_BET + total);
    }
    EXPECT_FALSE(game(151, "bets").contains("bonus"));
    EXPECT_EQ(step(151, key, 99)["cmd"], "error");
}

/// A word chosen in the window is kept for the next paid spin of its game: not a free spin, not another game.
TEST_F(Games, AWordFromTheWindowWaitsForAPaidSpinOfItsGame) {
    server->setFeatureEnabled(151, "freeSpins", true);
    const Json trigger = spin(151, "freespins");
    const std::string key = trigger["bonus"]["guid"];
    EXPECT_EQ(server->handle({"GET", "/force/151/freespins", ""}).status, 200);
    for (int version = 1, left = std::stoi(trigger["bonus"]["options"].get<std::string>()); left > 0; ++version) {
        const Json reply = step(151, key, version);
        // Leaves the test on a refused step, before left is read from that reply. An award inside
        // the run would mean that the waiting word had been used up.
        ASSERT_EQ(reply["cmd"], "bonus") << reply;
        ASSERT_EQ(reply.value("increaseCount", 0), 0) << "a free spin took the word";
        left = reply["counter"];
    }
    // The other game has to be spun first, while the word still waits; after the paid spin of 151
    // this would prove nothing.
    EXPECT_FALSE(spin(152).contains("bonus")) << "another game took the word";
    EXPECT_TRUE(spin(151).contains("bonus")) << "the next paid spin of its game did not end in it";
    EXPECT_EQ(server->handle({"GET", "/force/999/freespins", ""}).status, 404);
}

TEST_F(Games, AnExpandingSymbolPaysOnEveryLineAfterTheFirstWins) {
    const TemporaryFolder content;
    Json rules = rulesOf(151);
    rules["features"]["freeSpins"].update({{"enabled", true}, {"expanding", {{"symbol", 4}, {"shownAs", 12}}}});
    std::filesystem::create_directory(content.path / "rules");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before start brings up a server on this folder.
    std::ofstream(content.path / "rules/151.json") << rules;
    options.contentFolder = content.path;
    start();
    Json trigger = spin(151, "freespins");

    // Reels 0, 2 and 4 stop with symbol 4 in the top row, while reels 1 and 3 stop one further,
    // which puts it just above the window. Found at strip position 7, it gives stop 7 on reel 0
    // but 8 on reel 1.
    std::vector<int> stops;
    for (const Json& strip : rules["strips"])
        stops.push_back(static_cast<int>(std::find(strip.begin(), strip.end(), 4) - strip.begin()) +
                        (stops.size() % 2 != 0));
    server->forceStops(stops);
    Json reply = step(151, trigger["bonus"]["guid"], 1);
    Json& node = reply["data"];
    EXPECT_EQ(node["wheels"][6], 12);
    ASSERT_EQ(node["pseudo"].size(), 20U);
    // On the fourth line reel 2 counts in row 3 although the symbol landed in row 1, because it
    // fills the whole reel. Reels 1 and 3 take no part.
    EXPECT_EQ(node["pseudo"][3]["Position"], (Json{1, 0, 3, 0, 1}));
    // Three of a kind on all 20 lines, doubled. It is a lower bound, as other wins may come on
    // top.
    EXPECT_GE(node["win"], 20 * 2 * rules["symbols"][3]["pays"][2].get<int>());
    EXPECT_EQ(reply["balance"], trigger["balance"].get<double>() + node["win"].get<double>());
}

TEST_F(Games, FrozenShellsStayAndEveryOtherCellLiesOnTheStrips) {
    constexpr int SHELL = 3;
    constexpr int FROZEN = 14;
    const Json strips = rulesOf(184)["strips"];
    // Whether the column, with its frozen cells left out, is one that the reel's strip shows from some stop.
    const auto liesOnStrip = [&](const std::vector<int>& cells, std::size_t reel) {
        const std::vector<int> strip = strips[reel];
        // Tries each stop and wraps past the end of the strip. A frozen cell matches anything, so
        // three of them fit at the very first stop.
        for (std::size_t top = 0; top < strip.size(); ++top) {
            bool fits = true;
            for (std::size_t row = 0; row < cells.size(); ++row)
                fits = fits && (cells[row] == FROZEN || cells[row] == strip[(top + row) % strip.size()]);
            if (fits)
                return true;
        }
        return false;
    };
    Json last = spin(184, "freespins");
    const std::string key = last["bonus"]["guid"];
    for (int version = 1, left = std::stoi(last["bonus"]["options"].get<std::string>()); left > 0; ++version) {
        const Json reply = step(184, key, version);
        const Json& node = reply["data"];
        EXPECT_EQ(node.value("bonus", Json::object()).value("hash", ""), "2")
            << "the game turns the shells of a reply that names the run";
        // Compares with the step before, or with the triggering spin on the first step. A shell
        // must be frozen in the same cell next time, and a frozen cell must stay frozen.
        for (std::size_t cell = 0; cell < 15; ++cell)
            EXPECT_TRUE((last["wheels"][cell] != SHELL && last["wheels"][cell] != FROZEN) ||
                        node["wheels"][cell] == FROZEN)
                << "cell " << cell << " of step " << version;
        for (std::size_t reel = 0; reel < 5; ++reel)
            EXPECT_TRUE(liesOnStrip(column(node, reel), reel)) << "reel " << reel << " of step " << version;
        left = reply["counter"];
        last = node;
    }
}

TEST_F(Games, ARespinHoldsTheScatterReelsAndChainsUnderANewKey) {
    server->setFeatureEnabled(152, "respin", true);
    Json trigger = spin(152, "respin");
    // Set between the two calls, because the respin itself has to win another respin and the step
    // names no word.
    server->forceOutcome("respin");
    Json first = step(152, trigger["bonus"]["guid"], 1)["data"];
    // Row 0 in bonuspos marks a reel without a scatter, which may turn; each other reel must show
    // the same three cells.
    for (std::size_t reel = 0; reel < 5; ++reel)
        EXPECT_TRUE(trigger["bonuspos"][0]["Position"][reel] == 0 || column(first, reel) == column(trigger, reel));
    Referee(152).check(first);
    EXPECT_NE(first["bonus"]["guid"], trigger["bonus"]["guid"]);
    EXPECT_EQ(game(152, "bets")["bonus"]["restore"]["bonuspos"], first["bonuspos"]);

    server->forceOutcome("plain");
    Json last = step(152, first["bonus"]["guid"], 1)["data"];
    EXPECT_FALSE(last.contains("winscatter")) << "the held scatters have been paid";
    EXPECT_FALSE(last.contains("bonus") || game(152, "bets").contains("bonus"));
}

TEST_F(Games, AFeatureCountsAsMetOnceWonOrPlayed) {
    using testing::Contains;
    using testing::Not;
    server->setFeatureEnabled(152, "respin", true);
    EXPECT_THAT(server->featuresMet(152).missed, Contains("respin"));
    spin(152, "plain");
    EXPECT_THAT(server->featuresMet(152).missed, Contains("respin"));
    spin(152, "respin");
    EXPECT_THAT(server->featuresMet(152).met, Contains("respin"));
    EXPECT_THAT(server->featuresMet(152).missed, Not(Contains("giftSpins")));
    EXPECT_TRUE(server->featuresMet(999).met.empty());
}

TEST_F(Games, LuckSeededAfreshSpinsTheSameWhateverCameBefore) {
    // The spins played first also change the account, so equal boards show that neither the luck
    // drawn before the seeding nor the state of the account has a say in them.
    const auto boardsAfter = [this](int spinsBefore) {
        for (int count = 0; count < spinsBefore; ++count)
            spin(count % 2 == 0 ? 151 : 186);
        server->reseedLuck(193);
        std::vector<Json> boards;
        for (const int id : {151, 186, 151})
            boards.push_back(spin(id)["wheels"]);
        return boards;
    };
    const std::vector<Json> first = boardsAfter(0);
    EXPECT_EQ(boardsAfter(3), first);
    EXPECT_EQ(boardsAfter(4), first);
    server->reseedLuck(194);
    EXPECT_NE(spin(151)["wheels"], first.front());
}

/// The games with the features that their rules files switch on.
using ShippedGames = ServerFixture;

/// Random play forces what the server calls forceable, so each of those must come of a forced spin on a new account.
TEST_F(ShippedGames, EveryForceableFeatureIsWonByAForcedSpin) {
    using testing::Contains;
    using testing::Not;
    for (const auto& file : std::filesystem::directory_iterator(test::contentPath("rules"))) {
        const int id = std::stoi(file.path().stem().string());
        for (const std::string& feature : server->featuresMet(id).forceable) {
            EXPECT_EQ(spin(id, feature)["cmd"], "spin") << id << " " << feature;
            EXPECT_THAT(server->featuresMet(id).met, Contains(feature)) << id;
        }
    }
    EXPECT_THAT(server->featuresMet(193).forceable, Not(Contains("tickets"))) << "a meter is won by filling it";
    EXPECT_THAT(server->featuresMet(171).forceable, Not(Contains("jackpot"))) << "no line wins its pots";
    EXPECT_THAT(server->featuresMet(152).forceable, Contains("jackpot"));
    EXPECT_THAT(server->featuresMet(186).forceable, Not(Contains("doubled"))) << "only its bonus awards it";
}

/// The words that the page of the next spin offers for a game.
std::vector<std::string> wordsOffered(const std::string& page, int id) {
    const std::string link = "<a href=\"/force/" + std::to_string(id) + "/";
    // Cuts the page down to the paragraph of one game, so that no link of another is read. A game
    // that the page does not list makes substr throw, which fails the test.
    const auto from = page.find("(" + std::to_string(id) + "): ");
    const std::string part = page.substr(from, page.find("</p>", from) - from);
    std::vector<std::string> words;
    for (auto at = part.find(link); at != std::string::npos; at = part.find(link, at + 1))
        words.push_back(part.substr(at + link.size(), part.find('"', at + link.size()) - at - link.size()));
    return words;
}

/// A player in the window forces from that page on whatever account: each word of it ends the next spin so on a new
/// account, at the least and the most that a line can bet, what the feature needs, such as a meter, set up for it.
TEST_F(ShippedGames, EveryWordOfTheForcePageEndsTheNextSpinOnANewAccount) {
    using testing::Contains;
    const std::string page = server->handle({"GET", "/force", ""}).body;
    int players = 0;
    for (const auto& file : std::filesystem::directory_iterator(test::contentPath("rules"))) {
        const int id = std::stoi(file.path().stem().string());
        const std::vector<std::string> words = wordsOffered(page, id);
        EXPECT_GT(words.size(), 4U) << id << " offers no feature";
        const std::size_t lines = rulesOf(id).at("lines").size();
        for (const std::string& word : words) {
            for (const bool mostBet : {false, true}) {
                // Each word and stake gets a player of its own, so nothing won or left open
                // earlier can help. The large balance covers the highest bet.
                connect("new-player-" + std::to_string(++players));
                server->setAccountField("balance", 1e6);
                const Json bets = game(id, "bets")["bets"];
                const double lineBet = mostBet ? bets.back() : bets.front();
                ASSERT_EQ(server->handle({"GET", "/force/" + std::to_string(id) + "/" + word, ""}).status, 200);
                // Rounding matters: a line bet of 1.15 times 100 is 114.99999999999999 in floating
                // point and has to be sent as 115.
                const Json reply =
                    game(id, "spin",
                         "bet=" + std::to_string(std::lround(lineBet * 100)) + "&lines=" + std::to_string(lines));
                EXPECT_EQ(reply["cmd"], "spin") << id << " " << word << " at " << lineBet << ": " << reply;
                // Loss and the words that contain win name the size of a pay, so they are not
                // looked for among the features.
                if (word.find("win") == std::string::npos && word != "loss") {
                    EXPECT_THAT(server->featuresMet(id).met, Contains(word)) << id;
                }
            }
        }
    }
    using testing::Not;
    EXPECT_THAT(wordsOffered(page, 193), Contains("tickets"));
    EXPECT_THAT(wordsOffered(page, 171), Not(Contains("jackpot"))) << "only its wheel wins its pots";
    EXPECT_THAT(wordsOffered(page, 152), Not(Contains("megawin"))) << "no plain spin of it is found to pay so much";
    EXPECT_THAT(wordsOffered(page, 151), Contains("megawin"));
}

/// What a bonus goes on as is reached only through it, so random play asks for the bonus.
TEST_F(ShippedGames, AFeatureThatOnlyABonusAwardsIsReachedThroughIt) {
    using testing::ElementsAre;
    using testing::IsEmpty;
    const std::vector<std::pair<int, std::string>> bonuses{
        {185, "choice"}, {186, "sweets"}, {187, "choice"}, {195, "dice"}, {197, "wheel"}};
    for (const auto& [id, bonus] : bonuses)
        EXPECT_THAT(server->featuresMet(id).leadingToMissed, ElementsAre(bonus)) << id;
    EXPECT_THAT(server->featuresMet(152).leadingToMissed, IsEmpty()) << "no bonus of it goes on as another";
}

TEST_F(Games, FixedRespinsKeepEveryWildReel) {
    server->setFeatureEnabled(186, "respin", true);
    Json shown = spin(186, "respin");
    const std::string key = shown["bonus"]["guid"];
    double total = shown["win"];
    // Even with a respin forced, the counter has to run 2, 1, 0, so the run must not grow.
    server->forceOutcome("respin");
    for (int version = 1; version <= 3; ++version) {
        Json reply = step(186, key, version);
        // Only a reel of three wilds is held. The board to compare with moves on each time, so a
        // reel that turns wild during the run must stay so from then on.
        for (std::size_t reel = 0; reel < 5; ++reel)
            EXPECT_TRUE(column(shown, reel) != std::vector(3, WILD) ||
                        column(reply["data"], reel) == std::vector(3, WILD));
        EXPECT_EQ(reply["counter"], 3 - version);
        EXPECT_EQ(reply["summ"], total += Referee(186).check(reply["data"]));
        shown = reply["data"];
    }
    EXPECT_EQ(server->balance(), 20000 - TOTAL_BET + total);
}

TEST_F(Games, AWheelHandsItsKeyToFreeSpinsWithWildReels) {
    Json trigger = spin(193, "bonus");
    const std::string key = trigger["bonus"]["guid"];
    server->forceLuck(true);
    // Version 0 turns the wheel, and the three free spins then go on under the same key as
    // versions 1 to 3.
    EXPECT_EQ(step(193, key, 0)["data"], Json({{"spinsPosition", 1}, {"spins", 3}, {"bonus", "5"}}));
    EXPECT_EQ(game(193, "bets")["bonus"]["hash"], "5");

    double total = trigger["win"];
    for (int version = 1; version <= 3; ++version) {
        Json reply = step(193, key, version);
        for (const std::size_t reel : {1U, 3U})
            EXPECT_EQ(column(reply["data"], reel), std::vector(3, WILD));
        EXPECT_EQ(reply["counter"], 3 - version);
        EXPECT_EQ(reply["summ"], total += reply["data"]["win"].get<double>());
    }
    EXPECT_EQ(server->balance(), 20000 - TOTAL_BET + total);
    EXPECT_FALSE(game(193, "bets").contains("bonus"));
}

TEST_F(Games, TheGambleDoublesOrLosesTheWinOfItsSpin) {
    server->setFeatureEnabled(151, "gamble", true);
    for (const bool lastCardWins : {true, false}) {
        Json trigger = spin(151, "gamble");
        const std::string key = trigger["bonus"]["guid"];
        const double stake = trigger["win"];
        const double rest = server->balance() - stake;
        EXPECT_FALSE(game(151, "bets")["bonus"]["restore"].contains("data"));
        // The opening step is sent twice, but the stake may leave the balance only once, or the
        // final sum would be short.
        step(151, key, 0, 0);
        EXPECT_EQ(step(151, key, 0, 0)["win"], -stake);

        server->forceLuck(true);
        EXPECT_GT(step(151, key, 1, 2)["data"]["cards"]["0"]["suit"], 2);
        Json unfinished = game(151, "bets")["bonus"];
        EXPECT_EQ(unfinished["version"], 2);
        EXPECT_EQ(unfinished["restore"]["win"], -2 * stake);

        server->forceLuck(lastCardWins);
        EXPECT_EQ(step(151, key, 2, 1)["data"]["cards"]["0"]["suit"] < 3, lastCardWins);
        EXPECT_EQ(step(151, key, 3, 0)["cmd"], lastCardWins ? "bonus" : "error");
        // A win of 50 is staked and leaves the balance at rest; two winning cards make it 100 and
        // then 200, which is 4 * stake. After a losing card nothing comes back and the round is
        // closed.
        EXPECT_EQ(server->balance(), rest + (lastCardWins ? 4 * stake : 0));
    }
}

TEST_F(Games, APickBoardCountsEachItemOnceAndPaysAtTheEnd) {
    server->setFeatureEnabled(151, "dig", true);
    const std::string key = spin(151, "bonus")["bonus"]["guid"];
    const double before = server->balance();
    // One answer for each accepted pick: item 4 wins, then items 10 and 1 lose, and the second
    // loss ends the round.
    for (const bool wins : {true, false, false})
        server->forceLuck(wins);

    const Json first = step(151, key, 0, 4)["data"]["level"];
    // Item 4 is open already, and 0 and 11 are off the board of ten. Such picks change nothing and
    // leave version 1 free for the pick of item 10.
    for (const int choice : {4, 0, 11})
        EXPECT_EQ(step(151, key, 1, choice)["data"]["level"], first) << choice;
    EXPECT_EQ(game(151, "bets")["bonus"]["restore"]["data"]["level"], first);
    EXPECT_EQ(step(151, key, 1, 10)["balance"], before);

    const Json last = step(151, key, 2, 1)["data"]["level"]["result"];
    double onBoard = 0;
    for (int number = 1; number <= 10; ++number)
        onBoard += last.at("id" + std::to_string(number))["value"].get<double>();
    EXPECT_EQ(onBoard, 13 * TOTAL_BET - 3) << "every prize and every snake, once";
    EXPECT_EQ(server->balance(), before + first["result"]["id4"]["value"].get<double>());
    EXPECT_EQ(step(151, key, 3, 2)["cmd"], "error");
}

TEST_F(Games, APrizeBoardKeepsItsSecretsAndPaysWhatWasPicked) {
    for (int round = 0; round < 10; ++round) {
        const std::string key = spin(171, "bonus")["bonus"]["guid"];
        const double before = server->balance();
        EXPECT_FALSE(game(171, "bets")["bonus"]["restore"].contains("data"));
        Json reply = step(171, key, 0, 0);
        int picks = reply["data"]["countStep"];
        // Starts at 1 and is added to, so items of 1 and 2 make it 4.
        int multiplier = 1;
        double money = 0;
        // The number is both the version and the item picked. Picks can grow on the way: an item
        // of type 3 with value 2 costs one and gives two.
        for (int number = 1; picks > 0; ++number, --picks) {
            EXPECT_EQ(reply["data"]["items"].size(), number - 1);
            EXPECT_EQ(game(171, "bets")["bonus"]["restore"]["data"], reply["data"]);
            // The refused pick sends the same version as the next line, so a refusal must not move
            // the round on.
            EXPECT_EQ(step(171, key, number, number > 1 ? 1 : 16)["cmd"], "error") << "open already, or off the board";
            reply = step(171, key, number, number);
            const Json item = reply.at("data").at("items").at("id" + std::to_string(number));
            if (item["type"] == 3)
                picks += item["value"].get<int>();
            else if (item["type"] == 5)
                multiplier += item["value"].get<int>();
            else
                money += item["value"].get<double>();
        }
        EXPECT_EQ(reply["data"]["finished"], 1);
        EXPECT_EQ(reply["data"]["items"].size(), 15);
        EXPECT_EQ(reply["data"]["coins"], money);
        EXPECT_EQ(reply["win"], money * multiplier);
        EXPECT_EQ(server->balance(), before + money * multiplier);
    }
}

TEST_F(Games, WildsMultiplyMoreWithEveryFall) {
    server->setFeatureEnabled(161, "multiplier", true);
    const Referee referee(161);
    for (int i = 0; i < 20; ++i)
        referee.check(spin(161, "cascade"), 1, {2, 3, 4, 5});
}

TEST_F(Games, AJackpotGrowsIsPaidAndStartsAgain) {
    server->setFeatureEnabled(152, "jackpot", true);
    const Json seeds = game(152, "bets")["jvalue"];
    EXPECT_GT(spin(152, "loss")["jvalue"][0], seeds[0]);

    const double before = server->balance();
    Json reply = spin(152, "jackpot");
    // Either of two pots may be won, so the checks below follow the one that jwin marks.
    const std::size_t level = reply["jwin"][0] == 1 ? 0 : 1;
    EXPECT_EQ(reply["winjackpot"], reply["jvalue"][level]);
    EXPECT_GT(reply["win"], reply["winjackpot"]);
    EXPECT_NEAR(server->balance(), before - TOTAL_BET + reply["win"].get<double>(), 0.001);
    EXPECT_EQ(game(152, "bets")["jvalue"][level], seeds[level]);
}

} // namespace
} // namespace solvenna::devserver
