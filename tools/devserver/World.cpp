/*
 * Gives the request handlers their shared state, most of it read from and written to the store at
 * each call. An account is one serialized record, and users, sessions and the current player are
 * records that hold just its id. Construction follows the order of the members: the options get
 * their defaults first, then the store opens, the games load, and the stored start count helps
 * seed the dice. Forced luck lives in memory and is lost on a restart.
 */
#include "devserver/World.h"

#include <algorithm>
#include <chrono>

namespace solvenna::devserver {

// The field names are the stored format: reading a saved coupon throws if one of them is absent.
// The macro must stay in Coupon's own namespace for the JSON library to find its functions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Coupon, type, value, limit, owner, published)

namespace {

// Counters start at 1, so the first account is 100001.
constexpr long long FIRST_ACCOUNT_NUMBER = 100'000;
constexpr Cents JACKPOT_SEED = 100'000 * CENTS_PER_COIN;
constexpr Cents JACKPOT_GROWTH_PER_SECOND = 37;
constexpr double JACKPOT_GROWTH_SECONDS = 30.0 * 24 * 3600;

/// The coupons that exist from the start.
std::optional<Coupon> sampleCoupon(const std::string& key) {
    constexpr int EVERYBODY = 1'000'000;
    if (key == "WELCOME")
        return Coupon{"CREDITS", 5000, EVERYBODY, "", true};
    if (key == "FREESPINS")
        return Coupon{"SPINS", 10, EVERYBODY, "", true};
    // A limit of 0 makes a coupon that is found but has no redemptions left.
    if (key == "SOLDOUT")
        return Coupon{"CREDITS", 1000, 0, "", true};
    return std::nullopt;
}

Options withDefaults(Options options) {
    if (options.contentFolder.empty())
        options.contentFolder = builtContentFolder();
    if (!options.clock)
        options.clock = [] {
            // Wall-clock time, because moments are stored and compared again after a restart.
            return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        };
    return options;
}

} // namespace

// The number of starts goes into the seed so that a restarted server does not deal the same spins again.
World::World(Options serverOptions)
    : options(withDefaults(std::move(serverOptions))),
      store(options.databaseFile),
      games(loadGames(options.contentFolder + "/rules")),
      luck(Dice(options.seed).next() + static_cast<std::uint64_t>(store.nextNumber("start"))),
      tokens_(luck.next()) {}

double World::now() const {
    return options.clock();
}

// Rounding up keeps the result above 0 until the moment has come: 0.2 seconds left gives 1.
// Clamping before the cast keeps a distant moment within int.
int World::secondsUntil(double due, int period) const {
    return static_cast<int>(std::clamp(std::ceil(due - now()), 0.0, static_cast<double>(period)));
}

std::string World::newId() {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    constexpr int RANDOM_DIGITS = 16;
    std::string id;
    for (int i = 0; i < RANDOM_DIGITS; ++i)
        id += tokens_.pick(DIGITS);
    // The random part has a fixed length, so ids with different counter values cannot be equal.
    return id + std::to_string(store.nextNumber("token"));
}

const Game* World::findGame(std::optional<int> id) const {
    const auto found = id ? games.find(*id) : games.end();
    return found == games.end() ? nullptr : &found->second;
}

// Each call uses up one entry, so ask once per decision; nullopt leaves the outcome to the dice.
std::optional<bool> World::takeForcedLuck() {
    if (forcedLuck.empty())
        return std::nullopt;
    const bool wins = forcedLuck.front();
    forcedLuck.pop_front();
    return wins;
}

Account World::newAccount() {
    Account account;
    account.id = std::to_string(FIRST_ACCOUNT_NUMBER + store.nextNumber("account"));
    save(account);
    return account;
}

Account World::accountOfUser(const std::string& userId) {
    if (const auto id = store.get("user", userId))
        return findAccount(*id).value();
    // The counter reads 1 just for the first new user of a database, who gets the player's
    // account; the second gets a new one.
    Account account = store.nextNumber("user") == 1 ? player() : newAccount();
    store.put("user", userId, account.id);
    return account;
}

std::optional<Account> World::accountOfSession(const std::string& session) {
    const auto id = store.get("session", session);
    return id ? findAccount(*id) : std::nullopt;
}

// The result is a separate copy, and changes to it last only if it is passed to save.
std::optional<Account> World::findAccount(const std::string& id) {
    const auto text = store.get("account", id);
    return text ? std::optional(Account::deserialize(*text)) : std::nullopt;
}

Account World::player() {
    if (const auto id = store.get("world", "player"))
        return findAccount(*id).value();
    Account account = newAccount();
    store.put("world", "player", account.id);
    return account;
}

std::string World::openSession(const Account& account) {
    auto session = newId();
    store.put("session", session, account.id);
    // Connecting also makes this account the one that player returns.
    store.put("world", "player", account.id);
    return session;
}

void World::save(const Account& account) {
    store.put("account", account.id, account.serialize());
}

std::optional<Coupon> World::findCoupon(const std::string& code) {
    const auto text = store.get("coupon", couponKey(code));
    // A stored coupon hides the sample with the same key, so saving a sample with a lower limit
    // replaces it from then on.
    return text ? Json::parse(*text).get<Coupon>() : sampleCoupon(couponKey(code));
}

void World::save(const std::string& code, const Coupon& coupon) {
    store.put("coupon", couponKey(code), toText(coupon));
}

Cents World::jackpot() {
    const auto since = store.get("world", "jackpotSince");
    if (!since)
        resetJackpot();
    // The first call has no start time and gives the bare seed. Later, 10.9 seconds count as 10
    // and add 370; growth stops after 30 days, and a clock set back adds nothing.
    const double seconds = since ? std::clamp(now() - std::stod(*since), 0.0, JACKPOT_GROWTH_SECONDS) : 0;
    return JACKPOT_SEED + static_cast<Cents>(seconds) * JACKPOT_GROWTH_PER_SECOND;
}

void World::resetJackpot() {
    store.put("world", "jackpotSince", std::to_string(now()));
}

// Changes the letters a to z alone, so "welcome" finds "WELCOME" and other characters must match
// exactly.
std::string couponKey(std::string code) {
    for (char& letter : code)
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    return code;
}

} // namespace solvenna::devserver
