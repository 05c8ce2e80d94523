/*
 * Saves and loads an account as JSON text, and holds the rules for levels, hourly bonuses and web
 * payments. The lists of field names decide what is kept, and deserialize() lays the stored fields
 * over those of a default account. Amounts stay in Cents here, and describeLevel() passes them
 * through coins() for replies.
 */
#include "devserver/Account.h"

namespace solvenna::devserver {

// A type stands after those that it contains, since its conversion uses theirs. A field missing
// from its list is not saved.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Stake, lineBet, lines)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Bonus, key, feature, stake, step, stops, window, cells, triggerWin, totalWin,
                                   granted, state)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Seat, lastBet, selectedRow, window, bonuses, progress)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Gift, sender, type)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(WheelRound, layout, spinsMade, win)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(WebPayment, coins, wheelSpins, paid)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, id, balance, level, experience, isNew, allGamesOpen, promotions, badges,
                                   pushTokens, hourlyBonusDue, hourlyBonusesInSeries, dailyBonusDue, dailyGameOpen,
                                   wheelSpins, wheel, socialToken, nextGiftDelivery, gifts, nextGiftTo, redeemedCoupons,
                                   webPayments, seats)

namespace {

constexpr Cents EXPERIENCE_STEP = 1500 * CENTS_PER_COIN;
constexpr Cents REWARD_PER_LEVEL = 250 * CENTS_PER_COIN;
constexpr Cents HOURLY_BONUS_BASE = 900 * CENTS_PER_COIN;
constexpr Cents HOURLY_BONUS_PER_LEVEL = 100 * CENTS_PER_COIN;
constexpr int MEGA_BONUS_FACTOR = 5;

} // namespace

// The total that a level takes: 0 coins for level 1, 3,000 for level 2, 9,000 for level 3.
Cents experienceForLevel(int level) {
    return EXPERIENCE_STEP * level * (level - 1);
}

Cents rewardForLevel(int level) {
    return REWARD_PER_LEVEL * level;
}

bool Account::gainExperience(Cents bet) {
    const int before = level;
    experience += bet;
    // One bet can pass several levels, and each pays. From level 1 with no experience, a bet of
    // 9,000 coins leads to level 3 and pays 500 + 750.
    while (experience >= experienceForLevel(level + 1))
        balance += rewardForLevel(++level);
    return level > before;
}

bool Account::isMegaBonusNext() const {
    return hourlyBonusesInSeries >= HOURLY_BONUSES_BEFORE_MEGA;
}

Cents Account::hourlyBonus() const {
    // At level 1 this is 1,000 coins, or 5,000 as a mega bonus.
    return (HOURLY_BONUS_BASE + HOURLY_BONUS_PER_LEVEL * level) * (isMegaBonusNext() ? MEGA_BONUS_FACTOR : 1);
}

Json Account::describeLevel() const {
    return {{"level", level},
            {"experience", coins(experience)},
            {"prev_level_experience", coins(experienceForLevel(level))},
            {"next_level_experience", coins(experienceForLevel(level + 1))},
            {"current_level_reward", coins(rewardForLevel(level))},
            {"next_level_reward", coins(rewardForLevel(level + 1))}};
}

void Account::pay(WebPayment& payment) {
    // The flag is set on the caller's record, which must therefore be the account's own entry and
    // not a copy. A second call then changes nothing.
    if (std::exchange(payment.paid, true))
        return;
    balance += payment.coins;
    wheelSpins += payment.wheelSpins;
}

std::string Account::serialize() const {
    return toText(*this);
}

Account Account::deserialize(const std::string& text) {
    // An account from before a field was added takes that field's default.
    Json fields = Account();
    // Merges by top-level key: a stored wheel replaces the default wheel whole.
    fields.update(Json::parse(text));
    return fields.get<Account>();
}

} // namespace solvenna::devserver
