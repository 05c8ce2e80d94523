/*
 * Builds the lobby's game list from the server's records joined with the built-in game table, and
 * answers lookups on it. The first report that the game skins have loaded starts the build:
 * categories, games, order, then large copies at the front. The list lives in the runtime's state,
 * which the static lookups and the module share. Later level changes only unlock entries in place.
 */
#include "lobby/sharedinfo/GamesInfo.h"

#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/utils/FormatString.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/storage/Files.h"

#include <algorithm>

namespace solvenna::lobby {

namespace {

struct GameList {
    std::vector<GameVO> games;
    std::vector<GameCategory> categories;
    GameTable table = ZembrioGameListDef::data();
    Value gameParams;
};

GameList& list() {
    return runtime().state<GameList>();
}

// Both paths are trimmed before they are compared. A blank path therefore matches the first game
// without a configuration, if there is one.
const GameVO* findByConfig(std::string_view config) {
    for (const GameVO& game : list().games)
        if (FormatString::trim(game.config) == FormatString::trim(config))
            return &game;
    return nullptr;
}

std::vector<GameCategory> readCategories(const Value& records) {
    std::vector<GameCategory> categories;
    for (const auto& [id, record] : records.members())
        categories.push_back({toInt(id), record["sort"].integer(), record["isnew"].integer()});
    // Sort values compare as text, so 2, 9 and 10 come out as 10, 2, 9. Equal values keep the
    // order of the records.
    std::stable_sort(categories.begin(), categories.end(),
                     [](const auto& a, const auto& b) { return concat(a.sort) < concat(b.sort); });
    return categories;
}

/// 0 unless the game is opened for the player; the last one opened has -1.
int featuredRank(int id, const UserInfo& user) {
    const auto place = std::find(user.OpenGames.begin(), user.OpenGames.end(), concat(id));
    // With OpenGames of 5, 8 and 3, game 5 gets -3, game 8 gets -2 and game 3 gets -1. An absent
    // game is found at the end, which gives 0.
    return static_cast<int>(place - user.OpenGames.end());
}

GameVO readGame(int id, const Value& record, const GameListEntry& row, const UserInfo& user) {
    const int level = record["level"].integer();
    return {.id = id,
            .name = record["name"].text(),
            .category = record["category"].integer(),
            .config = record["config"].text(),
            .level = level,
            .isNew = record["isnew"].integer(),
            .isComing = FormatString::trim(record["config"].text()).empty(),
            .coming = row.coming,
            .inPackage = row.inPackage,
            .sort = row.sort,
            .payTableCount = row.payTableCount,
            .resFolder = row.resFolder,
            .featured = featuredRank(id, user),
            .locked = user.Level() < level && !user.OpenAll};
}

std::vector<GameVO> readGames(const Value& records, const UserInfo& user) {
    std::vector<GameVO> games;
    for (const auto& [key, record] : records.members()) {
        const auto row = list().table.find(toInt(key));
        // A game that the built-in table doesn't know is skipped without a log line.
        if (row == list().table.end())
            continue;
        GameVO game = readGame(row->first, record, row->second, user);
        // A coming game has no path to check. Any other must stay inside the content folder,
        // because its files are looked up by this path.
        if (game.isComing || confinePath(FormatString::trim(game.config)))
            games.push_back(std::move(game));
        else
            logLine(concat("Game ", game.id, " was left out: its configuration lies outside the content folder"));
    }
    return games;
}

/// By unlock level, except that the last packaged game changes places with the first: it can be played at once.
void putInOrder(std::vector<GameVO>& games) {
    // The id is kept rather than a position, since the sort below moves the entries.
    std::optional<int> packagedId;
    for (const GameVO& game : games)
        if (game.inPackage)
            packagedId = game.id;

    std::stable_sort(games.begin(), games.end(), [](const GameVO& a, const GameVO& b) {
        return std::pair(a.level, a.sort) < std::pair(b.level, b.sort);
    });
    // Without a packaged game the id is empty and equals none, so the order stays as sorted.
    // Otherwise levels 1, 3, 5 with the packaged game at 5 become 5, 3, 1.
    const auto packaged =
        std::find_if(games.begin(), games.end(), [&](const GameVO& game) { return game.id == packagedId; });
    if (packaged != games.end())
        std::iter_swap(games.begin(), packaged);
}

void addLargeCopies(std::vector<GameVO>& games) {
    // Gathered apart, because inserting into the list while walking it would invalidate the loop.
    // With only B new, A, B, C becomes large B, A, B, C.
    std::vector<GameVO> copies;
    for (const GameVO& game : games)
        if (game.isNew == 1 || game.featured != 0)
            copies.emplace_back(game).isBig = true;
    games.insert(games.begin(), copies.begin(), copies.end());
}

} // namespace

std::vector<GameVO>& GamesInfo::games() {
    return list().games;
}

const std::vector<GameCategory>& GamesInfo::categories() {
    return list().categories;
}

GameTable& GamesInfo::gamesData() {
    return list().table;
}

Value& GamesInfo::gameParams() {
    return list().gameParams;
}

// Returns the first entry, which is the large copy if the game has one. The pointer holds only
// until the list is built again or cleared.
const GameVO* GamesInfo::findGame(int gameID) {
    for (const GameVO& game : games())
        if (game.id == gameID)
            return &game;
    return nullptr;
}

bool GamesInfo::canPlay(int gameID) {
    const auto row = gamesData().find(gameID);
    // A game without a table row or a required version counts as playable.
    if (row == gamesData().end() || row->second.player.empty())
        return true;

    const std::string version = runtime().services().device().runtimeVersion();
    // Drops the word before the first space. Without a space, npos + 1 wraps to 0 and the whole
    // text is kept.
    const std::vector<int> installed = splitInts(version.substr(version.find(' ') + 1));
    std::vector<int> needed = splitInts(row->second.player);
    // Made equally long, as a longer list would otherwise win a tie: installed 11.2.0 meets a need
    // of 11.2, which becomes 11.2.0. Parts beyond the installed ones are cut off.
    needed.resize(installed.size());
    return installed >= needed;
}

bool GamesInfo::isComingGame(int gameID) {
    const GameVO* game = findGame(gameID);
    return game && (game->isComing || game->coming);
}

std::optional<int> GamesInfo::getIDByConfig(std::string_view config) {
    const GameVO* game = findByConfig(config);
    return game ? std::optional(game->id) : std::nullopt;
}

std::string GamesInfo::getConfigById(int gameID) {
    const GameVO* game = findGame(gameID);
    return game ? FormatString::trim(game->config) : "";
}

std::string GamesInfo::getGameNameByConfig(std::string_view config) {
    const GameVO* game = findByConfig(config);
    return game ? game->name : "";
}

std::string GamesInfo::getGameNameByID(int gameID) {
    const GameVO* game = findGame(gameID);
    return game ? game->name : "";
}

void GamesInfo::init() {
    addListener(&GamesInfo::onMessage);
}

void GamesInfo::remove() {
    // The state belongs to the runtime and not to this module, so the lists must be emptied here.
    // The table and the game parameters stay.
    list().games.clear();
    list().categories.clear();
    Module::remove();
}

void GamesInfo::onMessage(const Envelope& msg) {
    // The exchange runs only for this message, so others don't use up the single build.
    if (msg.is(SignalsDef::GAMES_SKIN_LOADED) && !std::exchange(built_, true)) {
        setValues(getModule<UserInfo>().GamesData);
        dispatch(SignalsDef::GAMES_ICONS_INITED);
    }
}

void GamesInfo::setValues(const Value& data) {
    list().categories = readCategories(data["category"]);
    games() = readGames(data["games"], getModule<UserInfo>());
    // Ordering comes before the copies are added; otherwise the packaged game would change places
    // with a copy and copies would be sorted in among the games.
    putInOrder(games());
    addLargeCopies(games());
    dispatch(MsgDef::GAMES_UPDATE);
}

// Only opens games, and doesn't lock any again. The update is sent even when nothing has changed.
void GamesInfo::updateGames(bool showNewGames) {
    const int level = getModule<UserInfo>().Level();
    for (GameVO& game : games()) {
        // Large copies are passed over, so a game that has one is announced once.
        if (!game.locked || level < game.level || game.coming || game.isComing || game.isBig)
            continue;
        game.locked = false;
        if (showNewGames)
            getModule<WindowsClientManager>().showWindow(WindowsClientManager::WIN_NEW_GAME_UNLOCKED, Value(game.id),
                                                         true);
    }
    dispatch(MsgDef::GAMES_UPDATE);
}

std::string GamesInfo::getCurrentGameName() const {
    const auto id = getModule<WindowsClientManager>().gameIdRes();
    return id ? getGameNameByID(*id) : "";
}

std::string GamesInfo::whileGameRuns(std::string_view text) const {
    return std::string(getModule<WindowsClientManager>().gameRunning() ? text : "");
}

} // namespace solvenna::lobby
