/*
 * Answers each request by the start of its path: game server, lobby, content files, social network
 * or payment page. Lobby and game requests that act on a player find their route first and then
 * run its handler through withAccount(), which loads the account, saves it and keeps the reply
 * within one transaction. Handlers report trouble by throwing, and lobbyReply() and gameReply()
 * each turn that into the error form of their own protocol. A path that matches nothing ends in
 * notFound().
 */
#include "devserver/Dispatch.h"

#include "devserver/People.h"
#include "devserver/Play.h"
#include "devserver/Routes.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace solvenna::devserver {
namespace {

constexpr int DEFAULT_PICTURE_SIZE = 50;
constexpr int LARGEST_PICTURE_SIZE = 512;

Reply notFound() {
    return {404, "text/plain", "Not found\n"};
}

Reply jsonReply(std::string text, int status = 200) {
    return {status, "application/json", std::move(text)};
}

/// Runs a handler on the session's account, all or nothing. A request with a cache-busting value is a retry when it
/// comes again, and gets the reply that it got before.
std::optional<Reply> withAccount(World& world, const Query& query, const std::function<Json(Account&)>& handle) {
    Store::Transaction transaction(world.store);
    // The session comes as "sessionid" in some requests and as "key", the name that logIn() gives
    // it, in others. An unknown one gives an empty result, which each caller turns into its own
    // error.
    auto account = world.accountOfSession(query.text(query.has("sessionid") ? "sessionid" : "key"));
    if (!account)
        return std::nullopt;

    // Coupon requests carry their code in "nocache" and the cache-busting value in "nocache1".
    const bool isRepeatable = query.has(query.has("hash") ? "nocache1" : "nocache");
    // Looked up before the handler runs, so that a repeated spin or purchase does not change the
    // account twice.
    if (auto stored = isRepeatable ? world.store.replyTo(query.fingerprint()) : std::nullopt)
        return jsonReply(std::move(*stored));

    auto text = toText(handle(*account));
    // The account and the kept reply are committed together, so a retry finds both or neither.
    // When the handler throws, no reply is kept, and the same request runs the handler afresh.
    world.save(*account);
    if (isRepeatable)
        world.store.keepReply(query.fingerprint(), text);
    transaction.commit();
    return jsonReply(std::move(text));
}

// The lobby server

/// The client takes a reply without a result for a broken one, whatever its error word.
Json envelope(Json result, const char* error = "") {
    return {{"result", std::move(result)}, {"error_description", error}};
}

// Paths must match in full, and the first match wins. The result points into the route tables,
// which have to outlive its use.
const LobbyRoute* findLobbyRoute(std::string_view path) {
    for (const auto routes : {lobbyRoutes(), shopRoutes(), wheelRoutes()})
        for (const LobbyRoute& route : routes)
            if (route.path == path)
                return &route;
    return nullptr;
}

Reply lobbyReply(World& world, const Query& query, const std::string& path) {
    try {
        // These first two paths are answered before any session is looked for. The rest go through
        // withAccount(); connect() gets a transaction of its own instead.
        if (path == "mobile/getuserid")
            return jsonReply(toText(envelope(world.newId())));
        if (path == "mobile/connect") {
            Store::Transaction transaction(world.store);
            auto reply = jsonReply(toText(envelope(connect(world, query))));
            transaction.commit();
            return reply;
        }
        const LobbyRoute* route = findLobbyRoute(path);
        if (!route)
            return notFound();
        const auto reply = withAccount(world, query, [&](Account& account) {
            Json result = route->handle({world, query, account});
            return route->wrapped ? envelope(std::move(result)) : result;
        });
        // Thrown inside the try, so a missing session takes the same way out as a handler's
        // refusal, just below.
        return reply ? *reply : throw Refusal{"SESSION_ERROR"};
    } catch (const Refusal& refusal) {
        return jsonReply(toText(envelope(0, refusal.word)));
    }
}

// The game server

Reply gameError(GameError error, const std::string& message = "") {
    // The HTTP status stays 200; the client learns of the error from the body alone.
    return jsonReply(toText({{"cmd", "error"}, {"error_id", static_cast<int>(error)}, {"message", message}}));
}

Json logIn(World& world, const Query& query) {
    // A failed login has a form of its own: the number goes as a string under "error", not as the
    // "error_id" of gameError().
    if (query.text("login") != "demo" || query.text("password") != world.options.demoPasswordDigest)
        return {{"error", std::to_string(static_cast<int>(GameError::Session))}};
    return {{"key", world.openSession(world.accountOfUser("login:demo"))}};
}

/// `path` is "balance" or a game's id and an action, as in "151/spin". Empty when it names nothing.
std::function<Json(Account&)> findGameHandler(World& world, const Query& query, const std::string& path) {
    if (path == "balance")
        return [](Account& account) { return Json{{"cmd", "balance"}, {"balance", coins(account.balance)}}; };

    int id = 0;
    // Parsing stops at the first character that is not part of the number: "151/spin" gives id 151
    // and leaves "/spin" as the action.
    const std::string_view action = std::from_chars(path.data(), path.data() + path.size(), id).ptr;
    const Game* game = world.findGame(id);
    // The function returned refers to the world, the query and an entry of the route table, so it
    // must be called while they live, as gameReply() does.
    for (const GameRoute& route : gameRoutes())
        if (game && action.starts_with('/') && action.substr(1) == route.action)
            return [&world, &query, &route, game](Account& account) {
                // Made only when the handler runs, because the account is not loaded until then.
                Play play(world, account, *game);
                return route.handle(play, query);
            };
    return {};
}

Reply gameReply(World& world, const Query& query, const std::string& path) {
    if (path == "login")
        return jsonReply(toText(logIn(world, query)));
    if (path == "currency")
        return {200, "text/xml", "<currency code=\"USD\" sign=\"$\"/>"};
    // Settled before the session is looked at, so an unknown game or action gets a 404 whatever
    // its key.
    const auto handle = findGameHandler(world, query, path);
    if (!handle)
        return notFound();
    // A GameError thrown by a handler goes out under its own number; any other standard exception
    // becomes Internal and carries its message.
    try {
        const auto reply = withAccount(world, query, handle);
        return reply ? *reply : gameError(GameError::Session);
    } catch (const GameError error) {
        return gameError(error);
    } catch (const std::exception& error) {
        return gameError(GameError::Internal, error.what());
    }
}

// The social network

Json describePerson(const World& world, const Person& person) {
    const Json picture{{"url", pictureAddress(world.options.origin, person.id)}, {"is_silhouette", false}};
    return {
        {"id", person.id}, {"name", person.name}, {"first_name", person.firstName()}, {"picture", {{"data", picture}}}};
}

Reply describePeople(const World& world, std::span<const Person> people) {
    Json list = Json::array();
    for (const Person& person : people)
        list.push_back(describePerson(world, person));
    return jsonReply(toText({{"data", list}}));
}

// The path is a copy because the version is cut from it. A bare "v2.5" stays whole: with no slash,
// npos + 1 is 0 and erase() removes nothing.
Reply graphReply(World& world, const Query& query, std::string path) {
    // The interface's version, as in "v2.5/me", makes no difference here.
    if (path.starts_with('v') && path.find('.') < path.find('/'))
        path.erase(0, path.find('/') + 1);

    // Stands before the test for an access token, so pictures are served without one.
    if (path.ends_with("/picture")) {
        const auto id = path.substr(0, path.find('/'));
        // No width gives 50, a width of 0 gives 1 and 2000 gives 512.
        const int size = std::clamp(query.integer("width").value_or(DEFAULT_PICTURE_SIZE), 1, LARGEST_PICTURE_SIZE);
        return {200, "image/png", drawPortrait(id == "me" ? socialPlayer().id : id, size)};
    }
    if (query.text("access_token").empty())
        return jsonReply(toText({{"error", {{"message", "An access token is required."}}}}), 400);
    if (path == "me")
        return jsonReply(toText(describePerson(world, socialPlayer())));
    if (path == "me/friends")
        return describePeople(world, playingFriends());
    if (path == "me/invitable_friends")
        return describePeople(world, invitableFriends());
    if (path == "me/photos")
        return jsonReply(toText({{"id", world.newId()}}));
    return notFound();
}

// Content

std::string contentTypeOf(const std::filesystem::path& file) {
    const std::map<std::string, std::string> types{
        {".txt", "text/plain"}, {".xml", "text/xml"},   {".json", "application/json"},
        {".png", "image/png"},  {".mp3", "audio/mpeg"}, {".zip", "application/zip"},
    };
    // The match is exact, letter case included: ".PNG" falls through to the general type.
    const auto found = types.find(file.extension().string());
    return found == types.end() ? "application/octet-stream" : found->second;
}

Reply fileReply(const World& world, const std::string& path) {
    const std::filesystem::path relative = path;
    if (path.find('\0') != std::string::npos || std::find(relative.begin(), relative.end(), "..") != relative.end())
        return notFound();
    const auto file = world.options.contentFolder / ("www" / relative);
    // With an error code to fill, the check returns false where it would otherwise throw, so a
    // file that cannot be examined becomes a 404.
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(file, unreadable))
        return notFound();
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return notFound();
    std::ostringstream bytes;
    // An empty file only sets the stream's fail bit here, and goes out as a 200 with an empty
    // body.
    bytes << stream.rdbuf();
    return {200, contentTypeOf(file), std::move(bytes).str()};
}

} // namespace

Reply dispatch(World& world, const Request& request) {
    const Query query(request);
    // Has to come before the lobby's prefix, which matches these paths too.
    // "/slot_games/game/151/spin" reaches gameReply() as "151/spin"; with the order reversed, the
    // lobby would look for "game/151/spin".
    if (const auto path = query.below("/slot_games/game/"))
        return gameReply(world, query, *path);
    if (const auto path = query.below("/slot_games/"))
        return lobbyReply(world, query, *path);
    if (const auto path = query.below(CONTENT_PATH))
        return fileReply(world, *path);
    if (const auto path = query.below("/social/graph/"))
        return graphReply(world, query, *path);
    if (const auto path = query.below("/pay/")) {
        auto page = paymentPage(world, *path);
        return page ? Reply{200, "text/html; charset=utf-8", std::move(*page)} : notFound();
    }
    if (query.path() == "/probe" || query.path() == "/")
        return {200, "text/plain", "Solvenna stand-in server\n"};
    return notFound();
}

} // namespace solvenna::devserver
