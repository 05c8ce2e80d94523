/*
 * Turns a folder of JSON rules files into games and answers what the routes ask of them: the bets
 * open to a level, the size class of a win, the features switched on. Reading goes from the
 * outside in, from folder to game to machine to symbols, and a rule that does not hold throws. A
 * Game returned by loadGames has therefore passed the checks, and the lookups rely on that without
 * checking again.
 */
#include "devserver/Game.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace solvenna::devserver {
namespace {

constexpr int HIGHEST_SYMBOL_ID = 999;

void require(bool holds, const char* problem) {
    if (!holds)
        throw std::runtime_error(problem);
}

Symbol::Role roleNamed(const std::string& name) {
    if (name == "wild")
        return Symbol::Role::Wild;
    if (name == "scatter" || name == "bonus")
        return Symbol::Role::Scatter;
    require(name == "high" || name == "low", "a symbol has an unknown role");
    return Symbol::Role::Line;
}

std::vector<Symbol> readSymbols(const Json& list) {
    std::vector<Symbol> symbols;
    for (const Json& symbol : list) {
        // Read as unsigned, so a negative id becomes a huge one and fails the range check. That
        // check has to come before the resize, which would otherwise take its size from any number
        // in the file.
        const auto id = symbol.at("id").get<std::size_t>();
        require(id >= 1 && id <= HIGHEST_SYMBOL_ID, "a symbol id is out of range");
        // The list is indexed by id, with slot 0 and skipped ids left as default symbols: ids 1
        // and 5 give a size of 6. The max keeps a low id that comes late from cutting the list
        // short.
        symbols.resize(std::max(symbols.size(), id + 1));
        symbols[id] = {roleNamed(symbol.at("role")), symbol.at("pays").get<std::vector<int>>()};
    }
    return symbols;
}

void check(const Machine& machine) {
    require(machine.rows > 0 && machine.reels() > 0 && !machine.lines.empty(), "it needs rows, strips and lines");
    for (const auto& strip : machine.strips) {
        require(!strip.empty(), "a strip is empty");
        for (const int id : strip)
            require(id > 0 && id < std::ssize(machine.symbols) && machine.symbol(id).role != Symbol::Role::None,
                    "a strip holds an unknown symbol");
    }
    for (const auto& line : machine.lines) {
        require(std::ssize(line) == machine.reels(), "a line does not cross every reel");
        for (const int row : line)
            require(row >= 0 && row < machine.rows, "a line leaves the window");
    }
}

Machine readMachine(const Json& rules) {
    Machine machine;
    rules.at("rows").get_to(machine.rows);
    rules.at("cascades").get_to(machine.cascades);
    rules.at("strips").get_to(machine.strips);
    rules.at("lines").get_to(machine.lines);
    machine.symbols = readSymbols(rules.at("symbols"));
    // Runs last because it compares the strips with the symbols and the lines with the strips and
    // rows.
    check(machine);
    return machine;
}

Game readGame(const Json& rules) {
    Game game;
    rules.at("id").get_to(game.id);
    rules.at("name").get_to(game.name);
    rules.at("config").get_to(game.config);
    rules.at("level").get_to(game.level);
    rules.at("isNew").get_to(game.isNew);
    game.badge = rules.value("badge", "");
    game.machine = readMachine(rules);

    for (const Json& bet : rules.at("bets"))
        game.bets.push_back({toCents(bet.at("bet")), bet.at("level")});
    // Offers only grow with the level, so one bet at level 1 keeps betsAt non-empty at higher
    // levels too. Callers that take front() or back() count on it.
    require(!game.betsAt(1).empty(), "it offers no bet at level 1");
    game.defaultBet = toCents(rules.at("defaultBet"));
    const Json& bigWins = rules.at("bigWins");
    game.bigWins = {bigWins.at("big"), bigWins.at("extra"), bigWins.at("mega")};

    for (const auto& [name, settings] : rules.at("features").items())
        game.features.push_back(makeFeature(name, settings));
    game.features.push_back(makeGiftSpins());
    return game;
}

} // namespace

std::vector<Cents> Game::betsAt(int playerLevel) const {
    std::vector<Cents> offered;
    for (const auto& bet : bets)
        if (bet.level <= playerLevel)
            offered.push_back(bet.lineBet);
    std::sort(offered.begin(), offered.end());
    return offered;
}

std::string Game::bigWinKind(Cents win, const Stake& stake) const {
    // Tried from the highest multiple down, as a mega win reaches the lower ones too. With
    // multiples 10, 25 and 50 and a total stake of 200 cents, a win of 5000 misses 10000 but
    // reaches 5000, so it is "extra".
    const auto reaches = [&](int times) { return win >= stake.total() * times; };
    return reaches(bigWins.mega) ? "mega" : reaches(bigWins.extra) ? "extra" : reaches(bigWins.big) ? "big" : "";
}

std::vector<const Feature*> Game::enabledFeatures() const {
    std::vector<const Feature*> enabled;
    for (const auto& feature : features)
        if (feature->enabled)
            enabled.push_back(feature.get());
    return enabled;
}

Feature* Game::findFeature(std::string_view featureName) const {
    for (const auto& feature : features)
        if (feature->name == featureName)
            return feature.get();
    return nullptr;
}

std::map<int, Game> loadGames(const std::string& folder) {
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("there are no game rules in " + folder + "; build the content first");

    std::map<int, Game> games;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".json")
            continue;
        try {
            Game game = readGame(Json::parse(std::ifstream(file.path())));
            const int id = game.id;
            games.emplace(id, std::move(game));
        } catch (const std::exception& error) {
            // Parse errors, missing keys and failed rules do not say which file they came from, so
            // the path is put in front. One bad file stops the whole load.
            throw std::runtime_error(file.path().string() + ": " + error.what());
        }
    }
    return games;
}

} // namespace solvenna::devserver
