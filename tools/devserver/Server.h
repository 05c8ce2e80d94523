// The stand-in for the lobby, game, content and social servers: a plain mapping from a request to a reply.
// `solvenna-devserver` wraps it in HTTP; the simulated back end calls it in-process.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvenna::devserver {

inline constexpr int DEFAULT_PORT = 8437;

struct Request {
    std::string method = "GET";
    /// The path with its query, still percent-encoded. A leading "http://host:port" is ignored.
    std::string url;
    /// The form-encoded variables of a POST.
    std::string body;
};

struct Reply {
    int status = 200;
    std::string contentType;
    std::string body;
};

struct Options {
    /// The SQLite file that keeps accounts and unfinished bonuses; empty keeps them in memory.
    std::string databaseFile;
    /// The same seed and the same requests give the same replies.
    std::uint64_t seed = 1;
    /// The built content: game rules in rules/, downloadable files in www/. Empty means the build's own.
    std::string contentFolder;
    /// How clients reach this server, without a trailing slash; addresses in replies begin with it.
    std::string origin = "http://127.0.0.1:8437";
    /// Seconds since any fixed moment. Empty means the wall clock.
    std::function<double()> clock;
    /// The MD5 digest of the password with which a stand-alone game logs in as "demo"; the default is that of "demo".
    std::string demoPasswordDigest = "fe01ce2a7fbac8fafaed7c982a04e229";
};

/// Where this build puts its content.
std::string builtContentFolder();

/// Serves, below its origin:
///   /slot_games/{mobile,lobby,wheel}/...   the lobby server
///   /slot_games/game/...                   the game server (a game's rules file lists its addresses)
///   /mobile/res/ver1_android/...           downloadable content
///   /social/graph/...                      the social network's queries and pictures
///   /probe                                 the reachability probe
/// Not thread-safe: one request at a time.
class Server {
public:
    /// Throws std::runtime_error when the database or a rules file cannot be read.
    explicit Server(Options options = {});
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// Never throws: a failure is an error reply.
    Reply handle(const Request& request);

    // Controls for scenarios. "The player" is the account that connected last or, before any has, the one that will
    // connect first. A name that is not listed throws std::invalid_argument.

    /// Logs the player in without a lobby, for a game that is started directly. Returns the session id.
    std::string openSession();

    /// The player's coins.
    double balance();

    /// Fields: "balance", "level", "experience", "spins" (of the wheel), "bonustime" (seconds until the hourly bonus),
    /// "bonuscollected", "bonusfirst" (1: greeted as a new player), "openall" (1: no game is locked),
    /// "promotions" (how many are running: 0 none, 1 the lobby tile, 2 also the start-up window), "gifts" (waiting).
    double accountField(std::string_view name);
    void setAccountField(std::string_view name, double value);

    /// Queues the outcome of the next spin, paid or free: "plain" (no feature), "loss", "win", "bigwin", "extrawin",
    /// "megawin", "badge" (five in a row), "scatter", "fire" (two scatters early enough to tease), "cascade" (at least
    /// two winning boards), "collect" (a loss that adds one to a meter), "freespins", "respin", "bonus", "jackpot", or
    /// the name of one of the game's features. The reels are searched for it, so the wins still match the symbols. A
    /// game that cannot produce it answers that spin with an error reply. With a `game`, it waits instead for a paid
    /// spin of that game, and a spin that cannot produce it ends at random.
    void forceOutcome(std::string_view outcome, int game = 0);

    /// Queues the next spin's stops: for each reel, the index on its strip of the symbol in the top row.
    void forceStops(std::vector<int> stops);

    /// Forgets the outcomes and stops queued for spins that have not come.
    void dropForcedSpins();

    /// Throws the dice that decide outcomes afresh from `seed`, so that the spins after it play the same whatever was
    /// played before.
    void reseedLuck(std::uint64_t seed);

    /// Queues the result of the next gamble card, pick or turn of the lobby's wheel.
    void forceLuck(bool wins);

    /// Switches a feature of a game's rules file on or off, whatever the file says.
    void setFeatureEnabled(int gameId, std::string_view feature, bool enabled);

    /// Sets how much the player has collected on a game's meter.
    void setMeter(int gameId, std::string_view feature, int count);

    /// Sets the player level that unlocks a game.
    void setGameLevel(int gameId, int level);

    /// The lowest player level at which no game is locked.
    int levelOpeningEveryGame() const;

    /// Drops every game that a new player would find locked, so that the lobby's pages stay the same as games are
    /// added.
    void dropLockedGames();

    /// Pays every open web payment, as the button on its page does.
    void confirmPayments();

    /// Plays so many spins of each game at its default bet, on no account, and describes what they paid: one line a
    /// game.
    std::string measureOdds(int spins);

    /// How many spins have been charged since this object was made.
    int chargeCount() const;

    /// A game's features that this server has seen won, or played a step of, since it was made; and those it has not.
    /// Gift spins, which every game has, are left out.
    struct FeaturesMet {
        std::vector<std::string> met;
        std::vector<std::string> missed;
        /// Of either, those that `forceOutcome` can make a paid spin win by their name.
        std::vector<std::string> forceable;
        /// Of those, the ones whose bonus can go on as a feature that has not been met.
        std::vector<std::string> leadingToMissed;
    };
    FeaturesMet featuresMet(int gameId) const;

private:
    struct State;

    /// "/force" lists what the next spin can end in, and "/force/GAME/WORD" queues it for that game, for a player in
    /// the window.
    std::optional<Reply> forcePage(const Request& request);
    std::unique_ptr<State> state_;
};

} // namespace solvenna::devserver
