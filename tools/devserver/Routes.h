// The handlers of requests that belong to an account, in tables by path. The server finds the account, answers a
// repeated request from the store, and keeps a handler's changes only when it returns.
#pragma once

#include "devserver/Query.h"
#include "devserver/World.h"

#include <span>
#include <string_view>

namespace solvenna::devserver {

class Play;

struct Call {
    World& world;
    const Query& query;
    Account& account;
};

/// Thrown by a lobby handler; the word becomes the reply's "error_description".
struct Refusal {
    const char* word;
};

/// Thrown by a game handler; the number becomes the reply's "error_id".
enum class GameError { Session = 1001, Parameters = 1002, Money = 1003, UnknownBonus = 1005, Internal = 1999 };

struct LobbyRoute {
    std::string_view path;
    /// Gives the reply's "result".
    Json (*handle)(const Call&);
    /// False when the handler gives the whole reply instead.
    bool wrapped = true;
};

struct GameRoute {
    std::string_view action;
    Json (*handle)(Play&, const Query&);
};

std::span<const LobbyRoute> lobbyRoutes();
std::span<const LobbyRoute> shopRoutes();
std::span<const LobbyRoute> wheelRoutes();
std::span<const GameRoute> gameRoutes();

/// One line on what so many spins of a game pay and how often they win each feature.
std::string measureOdds(World& world, const Game& game, int spins);

/// Whether a paid spin of the game can be forced to end in the word, which the first call for each searches.
bool canEndIn(World& world, const Game& game, const std::string& word);

/// Finds or makes the account of the request's user id and gives its new session.
Json connect(World& world, const Query& query);

/// Puts gifts from friends into the account.
void deliverGifts(World& world, Account& account, int count);

/// Adds the price lists and, to a full account reply, the promotions.
void describePrices(const Call& call, bool full, Json& account);

/// The page of a web payment; `path` is what follows "/pay/". Nothing when there is no such payment.
std::optional<std::string> paymentPage(World& world, const std::string& path);

inline constexpr std::string_view CONTENT_PATH = "/mobile/res/ver1_android/";

} // namespace solvenna::devserver
