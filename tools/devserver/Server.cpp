/*
 * Passes requests on to the dispatcher and gives scenarios their controls over the world behind
 * it. A request is first offered to the page for choosing the next spin, and goes to dispatch only
 * if that page declines it. The controls share one State: those for accounts copy the player's
 * account, change the copy and save it, while those for luck queue words, stops or results there
 * for later play to use. Names and game ids are looked up through small helpers that throw
 * std::invalid_argument, so a control given a wrong one fails before it changes anything.
 */
#include "devserver/Server.h"

#include "devserver/Dispatch.h"
#include "devserver/Play.h"
#include "devserver/Query.h"
#include "devserver/Routes.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace solvenna::devserver {
namespace {

// One named account value for accountField and setAccountField. The accessors are plain function
// pointers, which lambdas without captures convert to, so the whole table can be constexpr. They
// receive the world as well because some values depend on its clock.
struct Field {
    std::string_view name;
    double (*get)(const World&, const Account&);
    void (*set)(World&, Account&, double);
};

/// A field that is a plain number or flag of the account.
template <auto member>
constexpr Field plainField(std::string_view name) {
    return {name, [](const World&, const Account& account) { return static_cast<double>(account.*member); },
            [](World&, Account& account, double value) {
                // The cast goes back to the member's own type: a whole number loses its fraction,
                // so 2.9 is stored as 2, and a flag becomes true for anything but zero.
                account.*member = static_cast<std::remove_reference_t<decltype(account.*member)>>(value);
            }};
}

// For members kept in cents: callers read and write coins, and the conversion happens only here.
template <Cents Account::*member>
constexpr Field moneyField(std::string_view name) {
    return {name, [](const World&, const Account& account) { return toCoins(account.*member); },
            [](World&, Account& account, double value) { account.*member = toCents(value); }};
}

constexpr std::array FIELDS{
    moneyField<&Account::balance>("balance"),
    moneyField<&Account::experience>("experience"),
    plainField<&Account::wheelSpins>("spins"),
    plainField<&Account::hourlyBonusesInSeries>("bonuscollected"),
    plainField<&Account::isNew>("bonusfirst"),
    plainField<&Account::allGamesOpen>("openall"),
    plainField<&Account::promotions>("promotions"),
    Field{"level", plainField<&Account::level>("").get,
          [](World&, Account& account, double level) {
              // Levels below 1 are raised to 1. The experience is then moved to match the level;
              // setting "experience" by itself leaves the level alone.
              account.level = std::max(1, static_cast<int>(level));
              account.experience = experienceForLevel(account.level);
          }},
    Field{"bonustime",
          [](const World& world, const Account& account) -> double {
              return world.secondsUntil(account.hourlyBonusDue, HOURLY_BONUS_SECONDS);
          },
          [](World& world, Account& account, double seconds) { account.hourlyBonusDue = world.now() + seconds; }},
    Field{"gifts", [](const World&, const Account& account) { return static_cast<double>(account.gifts.size()); },
          [](World& world, Account& account, double count) {
              // Cleared first, so that the value is the number of gifts waiting afterwards and not
              // an addition to those already there.
              account.gifts.clear();
              deliverGifts(world, account, static_cast<int>(count));
          }},
};

const Field& fieldNamed(std::string_view name) {
    for (const Field& field : FIELDS)
        if (field.name == name)
            return field;
    throw std::invalid_argument("an account has no field \"" + std::string(name) + "\"");
}

constexpr std::string_view FORCE_PAGE = "/force";
/// The outcomes of any game that a player is most likely to want to see; a game's features follow them.
constexpr std::array COMMON_OUTCOMES{"win", "bigwin", "megawin", "loss"};

std::string forceLink(int game, std::string_view outcome) {
    return "<a href=\"" + std::string(FORCE_PAGE) + "/" + std::to_string(game) + "/" + std::string(outcome) + "\">" +
           std::string(outcome) + "</a> ";
}

/// Each game offers those of the common outcomes that its spins can end in, and the features that can be forced.
std::string forcePageText(World& world, std::string_view said) {
    // `said` is the result of the choice just made; when it is empty, the page opens with the
    // plain heading.
    std::string page = "<!doctype html><title>Solvenna: the next spin</title><body style=\"font-family:sans-serif\">";
    page += said.empty() ? "<h1>The next spin ends in</h1>" : "<h1>" + std::string(said) + "</h1><p>Or in</p>";
    for (const auto& [id, game] : world.games) {
        page += "<p>" + game.name + " (" + std::to_string(id) + "): ";
        // canEndIn searches the first time it is asked about a game and word, so the first showing
        // of this page does the most work.
        for (const char* outcome : COMMON_OUTCOMES)
            if (canEndIn(world, game, outcome))
                page += forceLink(id, outcome);
        for (const auto& feature : game.features)
            if (feature->enabled && feature->isOfferedToForce())
                page += forceLink(id, feature->name);
        page += "</p>";
    }
    return page + "<p>Each choice waits for the next paid spin of its game; a game that cannot end so refuses it.</p>";
}

Game& gameWithId(World& world, int id) {
    const auto found = world.games.find(id);
    if (found == world.games.end())
        throw std::invalid_argument("there is no game " + std::to_string(id));
    return found->second;
}

// Accepts either the word a feature stands for or the feature's own name, in any game and whether
// or not it is switched on. A feature with an empty outcome matches neither way.
bool isOutcomeOfAFeature(const World& world, std::string_view outcome) {
    for (const auto& [id, game] : world.games)
        for (const auto& feature : game.features)
            if (!feature->outcome.empty() && (feature->outcome == outcome || feature->name == outcome))
                return true;
    return false;
}

// Throws for an unknown game as well as an unknown feature, so callers can use the reference
// without a test.
Feature& featureNamed(World& world, int gameId, std::string_view feature) {
    Feature* found = gameWithId(world, gameId).findFeature(feature);
    if (!found)
        throw std::invalid_argument("game " + std::to_string(gameId) + " has no feature \"" + std::string(feature) +
                                    "\"");
    return *found;
}

} // namespace

// A type of its own lets the header declare it without knowing World.
struct Server::State : World {
    using World::World;
};

Server::Server(Options options) : state_(std::make_unique<State>(std::move(options))) {}

// Defined here and not in the header, because the unique_ptr can delete State only where its
// definition is known.
Server::~Server() = default;

Reply Server::handle(const Request& request) {
    try {
        // Asked before the dispatcher, so the addresses of the force page never reach it.
        if (const auto page = forcePage(request))
            return *page;
        return dispatch(*state_, request);
    } catch (const std::exception& error) {
        return {500, "text/plain", error.what()};
    }
}

std::string Server::openSession() {
    return state_->openSession(state_->player());
}

double Server::balance() {
    return accountField("balance");
}

double Server::accountField(std::string_view name) {
    return fieldNamed(name).get(*state_, state_->player());
}

void Server::setAccountField(std::string_view name, double value) {
    // A copy: if the name is unknown or the setter throws, nothing has been saved and the stored
    // account stays as it was.
    Account account = state_->player();
    fieldNamed(name).set(*state_, account, value);
    state_->save(account);
}

void Server::forceOutcome(std::string_view outcome, int game) {
    // The word is checked before anything is queued, but only against the words known to any game,
    // not against what the chosen game can produce.
    if (!isPlainOutcome(outcome) && !isOutcomeOfAFeature(*state_, outcome))
        throw std::invalid_argument("no spin can end in \"" + std::string(outcome) + "\"");
    // Called only for its exception when there is no such game; 0 stands for whichever game spins
    // next.
    if (game != 0)
        gameWithId(*state_, game);
    state_->forcedSpins.push_back({std::string(outcome), {}, game});
}

std::optional<Reply> Server::forcePage(const Request& request) {
    const Query query(request);
    if (query.path() == FORCE_PAGE)
        return Reply{200, "text/html; charset=utf-8", forcePageText(*state_, "")};
    // The slash belongs to the prefix, so a path such as "/forced" is left to the dispatcher.
    const auto outcome = query.below(std::string(FORCE_PAGE) + "/");
    if (!outcome)
        return std::nullopt;
    // "GAME/WORD" waits for that game; a bare word, for whatever spin comes next.
    const auto slash = outcome->find('/');
    // "/force/12/win" queues "win" for game 12. A game part that is not a number, or too large for
    // one, makes std::stoi throw; its exceptions and those of forceOutcome are all logic errors,
    // so one handler answers them with the 404 page.
    try {
        if (slash == std::string::npos)
            forceOutcome(*outcome);
        else
            forceOutcome(outcome->substr(slash + 1), std::stoi(outcome->substr(0, slash)));
    } catch (const std::logic_error&) {
        // The word is not echoed: it came in an address that anything could have opened.
        return Reply{404, "text/html; charset=utf-8", forcePageText(*state_, "No spin can end in that")};
    }
    // For a bare word slash is npos, and npos + 1 wraps to 0, so substr gives the whole word.
    return Reply{200, "text/html; charset=utf-8",
                 forcePageText(*state_, "The next spin ends in " + outcome->substr(slash + 1))};
}

void Server::forceStops(std::vector<int> stops) {
    // The empty word marks an entry that goes by its stops.
    state_->forcedSpins.push_back({"", std::move(stops)});
}

void Server::dropForcedSpins() {
    state_->forcedSpins.clear();
}

void Server::reseedLuck(std::uint64_t seed) {
    state_->luck = Dice(seed);
}

void Server::forceLuck(bool wins) {
    state_->forcedLuck.push_back(wins);
}

void Server::setFeatureEnabled(int gameId, std::string_view feature, bool enabled) {
    featureNamed(*state_, gameId, feature).enabled = enabled;
}

void Server::setMeter(int gameId, std::string_view feature, int count) {
    Account account = state_->player();
    // The lookup throws for an unknown feature before the save below, and supplies the name under
    // which progress is kept.
    account.seats[gameId].progress[featureNamed(*state_, gameId, feature).name] = count;
    state_->save(account);
}

void Server::setGameLevel(int gameId, int level) {
    gameWithId(*state_, gameId).level = level;
}

int Server::levelOpeningEveryGame() const {
    // Starts at 1, the lowest level, which is also the answer when there are no games.
    int level = 1;
    for (const auto& [id, game] : state_->games)
        level = std::max(level, game.level);
    return level;
}

void Server::dropLockedGames() {
    // A new player is at level 1, so any game that asks for more goes. It leaves the world itself,
    // and later controls that name it will throw.
    std::erase_if(state_->games, [](const auto& entry) { return entry.second.level > 1; });
}

void Server::confirmPayments() {
    Account account = state_->player();
    // Taken by reference, so that what pay changes in a payment is saved with the account.
    for (auto& [id, payment] : account.webPayments)
        account.pay(payment);
    state_->save(account);
}

std::string Server::measureOdds(int spins) {
    // The trial spins would otherwise be counted by chargeCount, so the count is put back
    // afterwards.
    const int charges = state_->charges;
    std::string report;
    // The qualified name is needed: inside the class a bare measureOdds would find only this
    // member.
    for (const auto& [id, game] : state_->games)
        report += devserver::measureOdds(*state_, game, spins) + "\n";
    state_->charges = charges;
    return report;
}

int Server::chargeCount() const {
    return state_->charges;
}

// An unknown game gives empty lists instead of an exception. Suppose A has been met, can be forced
// and awards B, which has not: A is then listed in met, forceable and leadingToMissed, and B in
// missed.
Server::FeaturesMet Server::featuresMet(int gameId) const {
    FeaturesMet seen;
    const auto game = state_->games.find(gameId);
    if (game == state_->games.end())
        return seen;
    const std::set<std::string>& met = state_->featuresMet[gameId];
    for (const Feature* feature : game->second.enabledFeatures()) {
        if (feature->name == GIFT_SPINS_NAME)
            continue;
        (met.contains(feature->name) ? seen.met : seen.missed).push_back(feature->name);
        // What follows concerns only features that can be forced; the others have already been
        // sorted into met or missed.
        if (!feature->canBeForced())
            continue;
        seen.forceable.push_back(feature->name);
        const auto awarded = feature->awards();
        // One unmet award is enough; a feature that awards nothing is never listed here.
        if (std::ranges::any_of(awarded, [&met](const std::string& name) { return !met.contains(name); }))
            seen.leadingToMissed.push_back(feature->name);
    }
    return seen;
}

} // namespace solvenna::devserver
