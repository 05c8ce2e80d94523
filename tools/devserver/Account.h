// Everything that the server knows about one player. Times are seconds on the server's clock.
#pragma once

#include "devserver/Json.h"
#include "devserver/Machine.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace solvenna::devserver {

/// A bonus that has been won and not yet played to its end.
struct Bonus {
    /// The "guid" of its requests.
    std::string key;
    /// The feature of the game that plays it.
    std::string feature;
    Stake stake;
    /// The number of the next step.
    int step = 1;
    /// The spin that the reels show now, and the cells that won the bonus.
    Stops stops;
    Window window;
    Cells cells;
    /// The win of the spin that started it, and that win together with every step's so far.
    Cents triggerWin = 0;
    Cents totalWin = 0;
    /// The steps granted in all, for a bonus that counts them.
    int granted = 0;
    /// Whatever else the feature keeps.
    Json state = Json::object();

    int stepsLeft() const { return granted - step + 1; }
};

/// A player's state in one game.
struct Seat {
    Cents lastBet = 0;
    int selectedRow = 0;
    Window window;
    /// Oldest first. There can be several: a gift can be accepted while another bonus waits.
    std::vector<Bonus> bonuses;
    /// What features keep between spins, by feature name.
    Json progress = Json::object();
};

struct Gift {
    std::string sender;
    /// "CREDITS" or "SPINS".
    std::string type;
};

/// A round of the lobby's wheel.
struct WheelRound {
    /// The sectors of the next spin; empty when no round is open.
    std::vector<int> layout;
    int spinsMade = 0;
    Cents win = 0;
};

struct WebPayment {
    Cents coins = 0;
    int wheelSpins = 0;
    bool paid = false;
};

struct Account {
    std::string id;
    Cents balance = 20'000 * CENTS_PER_COIN;
    int level = 1;
    /// What the player has bet in all.
    Cents experience = 0;
    bool isNew = true;
    bool allGamesOpen = false;
    int promotions = 1;
    std::set<std::string> badges;
    std::set<std::string> pushTokens;

    double hourlyBonusDue = 0;
    int hourlyBonusesInSeries = 0;
    double dailyBonusDue = 0;
    bool dailyGameOpen = false;
    int wheelSpins = 3;
    WheelRound wheel;

    /// Empty while the player is a guest.
    std::string socialToken;
    double nextGiftDelivery = 0;
    /// By token.
    std::map<std::string, Gift> gifts;
    /// By friend: when the next gift may be sent.
    std::map<std::string, double> nextGiftTo;
    std::set<std::string> redeemedCoupons;
    std::map<std::string, WebPayment> webPayments;

    /// By game id.
    std::map<int, Seat> seats;

    /// Counts a bet towards the next level and pays the reward of each level reached. True when the level rose.
    bool gainExperience(Cents bet);

    Cents hourlyBonus() const;
    bool isMegaBonusNext() const;

    /// Level, experience and rewards, under the names that account and spin replies share.
    Json describeLevel() const;

    void pay(WebPayment& payment);

    std::string serialize() const;
    static Account deserialize(const std::string& text);
};

inline constexpr int HOURLY_BONUS_SECONDS = 3600;
inline constexpr int DAILY_BONUS_SECONDS = 24 * 3600;
/// After this many plain hourly bonuses comes a mega bonus.
inline constexpr int HOURLY_BONUSES_BEFORE_MEGA = 4;

Cents experienceForLevel(int level);
Cents rewardForLevel(int level);

} // namespace solvenna::devserver
