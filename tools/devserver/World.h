// What the handlers of all requests share: the options, the store, the games, chance and the clock.
#pragma once

#include "devserver/Account.h"
#include "devserver/Dice.h"
#include "devserver/Game.h"
#include "devserver/Server.h"
#include "devserver/Store.h"

#include <deque>
#include <optional>
#include <set>

namespace solvenna::devserver {

/// An outcome or, when that is empty, stops.
struct ForcedSpin {
    std::string outcome;
    Stops stops;
    /// When not 0, the game whose next paid spin waits for it: chosen in the window, it leaves bonus steps alone.
    int game = 0;
};

/// Coins or free spins for whoever redeems its code.
struct Coupon {
    /// "CREDITS" or "SPINS".
    std::string type;
    int value = 0;
    /// How many more players can redeem it.
    int limit = 0;
    /// The account that won it, which cannot redeem it.
    std::string owner;
    bool published = false;
};

class World {
public:
    explicit World(Options serverOptions);

    double now() const;

    /// Whole seconds until a moment, from 0 to `period`: a database can outlive the clock that wrote it.
    int secondsUntil(double due, int period) const;

    /// A token that this database has not seen before.
    std::string newId();

    const Game* findGame(std::optional<int> id) const;
    std::optional<bool> takeForcedLuck();

    /// The account of a user id. The first new user takes over an account that a scenario has prepared.
    Account accountOfUser(const std::string& userId);
    std::optional<Account> accountOfSession(const std::string& session);
    std::optional<Account> findAccount(const std::string& id);

    /// The account that connected last, or the one that will connect first.
    Account player();

    std::string openSession(const Account& account);
    void save(const Account& account);

    /// Codes are compared without regard to case.
    std::optional<Coupon> findCoupon(const std::string& code);
    void save(const std::string& code, const Coupon& coupon);

    /// The lobby's progressive jackpot, which grows with time.
    Cents jackpot();
    void resetJackpot();

    Options options;
    Store store;
    std::map<int, Game> games;
    /// Decides outcomes. Tokens come from other dice, so that lobby traffic does not change what a seed spins.
    Dice luck;
    std::deque<ForcedSpin> forcedSpins;
    std::deque<bool> forcedLuck;
    /// Of each game and word, whether a forced spin can end so.
    std::map<std::pair<int, std::string>, bool> reachableOutcomes;
    int charges = 0;
    /// By game, the features that a spin has won or whose bonus has had a step played.
    std::map<int, std::set<std::string>> featuresMet;

private:
    Account newAccount();

    Dice tokens_;
};

/// The form in which a coupon's code is kept.
std::string couponKey(std::string code);

} // namespace solvenna::devserver
