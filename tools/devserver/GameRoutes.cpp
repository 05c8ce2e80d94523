// The game server: the bet list, paid spins and the steps of bonuses.
#include "devserver/Play.h"
#include "devserver/Routes.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace solvenna::devserver {
namespace {

constexpr int SHARED_COUPON_COINS = 100;
constexpr int SHARED_COUPON_LIMIT = 5;

// Announces the bonus into a scratch node and builds on the "bonus" part found there, so announce
// has to write that key or at() throws. Keys in the update replace announced ones of the same
// name.
Json describeUnfinished(Play& play, const Bonus& bonus, const Feature& feature) {
    Json node;
    play.announce(bonus, node);
    Json unfinished = node.at("bonus");
    unfinished.update({{"id", feature.bonusId},
                       {"bet", coins(bonus.stake.lineBet)},
                       {"lines", bonus.stake.lines},
                       {"version", feature.restoredVersion(bonus)},
                       {"restore", feature.restore(play, bonus)}});
    return unfinished;
}

Json bets(Play& play, const Query&) {
    Json reply{{"cmd", "bets"},
               {"wheels", play.shownWindow()},
               {"defbet", coins(play.game.defaultBet)},
               {"lastbet", coins(play.seat.lastBet)},
               {"jackpot", coins(play.world.jackpot())},
               {"select", play.seat.selectedRow}};
    for (const Cents bet : play.game.betsAt(play.account.level))
        reply["bets"].push_back(coins(bet));
    for (const Feature* feature : play.game.enabledFeatures())
        feature->describe(play, reply);

    // One unfinished bonus is reported: the first whose feature exists and is switched on. The
    // others stay in the seat and can be reported once it is gone. If the bonus kept a window,
    // that replaces the one put in the reply above.
    for (const Bonus& bonus : play.seat.bonuses) {
        const Feature* feature = play.game.findFeature(bonus.feature);
        if (!feature || !feature->enabled)
            continue;
        reply["bonus"] = describeUnfinished(play, bonus, *feature);
        if (!bonus.window.empty())
            reply["wheels"] = bonus.window;
        break;
    }
    return reply;
}

/// Any bet within the offered range is taken: the game's options window divides a total bet by the lines.
Stake readStake(const Play& play, const Query& query) {
    // A missing number becomes 0, and 0 lines are refused. With offers of 1, 5 and 25 cents, a
    // line bet of 7 passes and one of 30 does not.
    const Stake stake{query.integer("bet").value_or(0), query.integer("lines").value_or(0)};
    const auto offered = play.game.betsAt(play.account.level);
    if (stake.lineBet < offered.front() || stake.lineBet > offered.back() || stake.lines < 1 ||
        stake.lines > std::ssize(play.machine().lines))
        throw GameError::Parameters;
    return stake;
}

/// A feature with a bonus to play goes before one that only pays.
const Feature* featureWonBy(const std::vector<const Feature*>& features, const Play& play, const Spin& spin) {
    // The first loop takes the earliest won feature, but lets a later one with a bonusId replace
    // one without. The second loop runs its test only while no feature with a bonus is chosen, and
    // a filled feature then replaces a won one that only pays. If A (bonusId 0) and B (bonusId 3)
    // are both won, B is returned and isFilledBy is not asked at all.
    const Feature* won = nullptr;
    for (const Feature* feature : features)
        if ((!won || (won->bonusId == 0 && feature->bonusId != 0)) && feature->isWonBy(play.machine(), spin))
            won = feature;
    for (const Feature* feature : features)
        if ((!won || won->bonusId == 0) && feature->isFilledBy(play, spin))
            won = feature;
    return won;
}

/// A coupon for the player to share with friends.
Json issueCoupon(Play& play) {
    const auto code = play.world.newId();
    // The player is stored as the owner, which stops them from redeeming the coupon themselves;
    // publishCoupon pays them instead.
    const Coupon coupon{"CREDITS", SHARED_COUPON_COINS, SHARED_COUPON_LIMIT, play.account.id, false};
    play.world.save(code, coupon);
    return {{"id", code}, {"type", coupon.type}, {"limit", coupon.limit}, {"value", coupon.value}};
}

/// The badge is won once, and not by the way when a scenario asked for something else.
bool winsBadge(Play& play, const Spin& spin) {
    if (play.game.badge.empty() || !hasFullLine(play.machine(), spin))
        return false;
    if (!play.forcedOutcome.empty() && play.forcedOutcome != "badge")
        return false;
    // The insert both tests and records the badge, so calling this has a lasting effect. A second
    // full line returns false because the badge is already in the set, except when the "badge"
    // outcome was forced, which shows it again.
    return play.account.badges.insert(play.game.badge).second || !play.forcedOutcome.empty();
}

Json describeScore(const Play& play, bool levelRose) {
    Json score = play.account.describeLevel();
    score["hourly_time"] = play.world.secondsUntil(play.account.hourlyBonusDue, HOURLY_BONUS_SECONDS);
    score["hourly_reward"] = coins(play.account.hourlyBonus());
    score["is_level"] = levelRose;
    return score;
}

Json spin(Play& play, const Query& query) {
    play.stake = readStake(play, query);
    if (play.account.balance < play.stake.total())
        throw GameError::Money;
    // The account is untouched up to here, so a refused stake or a short balance costs the player
    // nothing.
    play.account.balance -= play.stake.total();
    play.seat.lastBet = play.stake.lineBet;
    // Experience counts the whole stake, whatever the spin wins. It is added before the reply is
    // built, so score_info already shows a level reached by this spin.
    const bool levelRose = play.account.gainExperience(play.stake.total());

    const auto features = play.game.enabledFeatures();
    SpinRules rules;
    rules.prize = [&](const Spin& spin) { return featureWonBy(features, play, spin); };
    rules.paid = true;
    Spin spin = play.spin(rules);
    // The same rule is put to the spin that came back, so play.prize fits the final result. It is
    // set before onPaidSpin, payOut and award run.
    play.prize = rules.prize(spin);
    if (play.prize)
        play.world.featuresMet[play.game.id].insert(play.prize->name);

    Json reply{
        {"cmd", "spin"}, {"jackpot", coins(play.world.jackpot())}, {"score_info", describeScore(play, levelRose)}};
    for (const Feature* feature : features)
        feature->onPaidSpin(play, spin, reply);
    for (const Feature* feature : features)
        if (feature->isSeenIn(spin))
            play.world.featuresMet[play.game.id].insert(feature->name);
    // update replaces keys of the same name, so what payOut reports overrides what a feature wrote
    // before it. A prize with bonusId 0 leaves nothing to play and is not awarded.
    reply.update(play.payOut(spin));
    if (play.prize && play.prize->bonusId != 0)
        play.award(*play.prize, spin, reply);

    const auto bigWin = play.game.bigWinKind(spin.win(), play.stake);
    if (!bigWin.empty())
        reply["wt"] = bigWin;
    if (!bigWin.empty() || levelRose)
        reply["coupon"] = issueCoupon(play);
    // A game shows one of the two, so a badge is not spent on the spin that raises the level.
    if (!levelRose && winsBadge(play, spin))
        reply["badges"] = play.game.badge;
    ++play.world.charges;
    return reply;
}

/// "version" is not checked: it restarts under one key in some games, and a retry is told by its "nocache".
Json bonusStep(Play& play, const Query& query) {
    auto& bonuses = play.seat.bonuses;
    // Kept as a position because adding to the list can invalidate iterators. A guid that matches
    // nothing gives the list's size.
    const auto index = std::find_if(bonuses.begin(), bonuses.end(),
                                    [key = query.text("guid")](const Bonus& bonus) { return bonus.key == key; }) -
                       bonuses.begin();
    if (index == std::ssize(bonuses))
        throw GameError::UnknownBonus;
    // Played on a copy, because a step can add a further bonus to the list.
    Bonus bonus = *(bonuses.begin() + index);
    // findFeature also returns features that are switched off, so a bonus already won can still be
    // played, although the bets reply passes over it.
    const Feature* feature = play.game.findFeature(bonus.feature);
    if (!feature)
        throw GameError::UnknownBonus;

    // Steps are played at the stake of the spin that won the bonus, whatever the player has bet
    // since.
    play.stake = bonus.stake;
    play.world.featuresMet[play.game.id].insert(feature->name);
    Json reply = feature->step(play, bonus, {query.text("options"), query.integer("version").value_or(0)});
    // The listed bonus changes only after the step has returned. A step that throws leaves the
    // list entry's own step count and state as they were.
    ++bonus.step;
    if (play.isFinished())
        bonuses.erase(bonuses.begin() + index);
    else
        *(bonuses.begin() + index) = std::move(bonus);

    reply["cmd"] = "bonus";
    reply["balance"] = coins(play.account.balance);
    return reply;
}

Json selectRow(Play& play, const Query& query) {
    const int row = query.integer("param").value_or(0);
    if (row < 1 || row > play.machine().rows)
        throw GameError::Parameters;
    play.seat.selectedRow = row;
    return {{"cmd", "select"}, {"select", row}};
}

Json clearFeatures(Play& play, const Query&) {
    for (const Feature* feature : play.game.enabledFeatures())
        feature->clear(play);
    return {{"cmd", "clear"}};
}

void playOutBonuses(World& world, Account& account, const Game& game) {
    // There is no increment: each pass plays one step of the front bonus, and a finished bonus is
    // erased by bonusStep. Bonuses won along the way are played too, and the loop ends only if
    // each feature finishes with its sample choices.
    for (const auto& bonuses = account.seats[game.id].bonuses; !bonuses.empty();) {
        const Bonus& bonus = bonuses.front();
        const auto choice = game.findFeature(bonus.feature)->sampleChoice(bonus);
        Play play(world, account, game);
        bonusStep(play,
                  Query({"GET", "", fmt::format("guid={}&options={}&version={}", bonus.key, choice, bonus.step)}));
    }
}

// The size is written out, so a new route needs a new number here as well.
constexpr std::array<GameRoute, 5> ROUTES{{
    {"bets", bets},
    {"spin", spin},
    {"bonus", bonusStep},
    {"select", selectRow},
    {"clear", clearFeatures},
}};

} // namespace

std::span<const GameRoute> gameRoutes() {
    return ROUTES;
}

std::string measureOdds(World& world, const Game& game, int spins) {
    // Never committed, so that the coupons and keys of these spins leave no trace.
    const Store::Transaction transaction(world.store);
    const Stake stake{game.defaultBet, static_cast<int>(game.machine.lines.size())};
    const Query paidSpin({"GET", "", fmt::format("bet={}&lines={}", stake.lineBet, stake.lines)});
    Account account;
    Cents paid = 0;
    std::map<std::string, int> counts;
    for (int i = 0; i < spins; ++i) {
        // The balance is set to exactly one stake, so after the spin and its bonuses it holds just
        // what was paid back. If ten stakes of 100 cents leave 950 in total, the game returns
        // 95.0%. Clearing the experience keeps it from building up over the run.
        account.balance = stake.total();
        account.experience = 0;
        Play play(world, account, game);
        const Json reply = spin(play, paidSpin);
        counts["win"] += reply.at("win") > 0;
        counts["big win"] += reply.contains("wt");
        if (reply.contains("winjackpot"))
            ++counts["jackpot"];
        // Earlier rounds have played out their bonuses, so whatever is at the front was won by
        // this spin. It has to be counted before playOutBonuses empties the list.
        if (!play.seat.bonuses.empty())
            ++counts[play.seat.bonuses.front().feature];
        playOutBonuses(world, account, game);
        paid += account.balance;
    }

    auto line =
        fmt::format("{} {}: returns {:.1f}%", game.id, game.name, 100 * toCoins(paid) / toCoins(stake.total() * spins));
    for (const auto& [what, count] : counts)
        line += fmt::format(", {} 1 in {:.1f}", what, static_cast<double>(spins) / count);
    return line;
}

bool canEndIn(World& world, const Game& game, const std::string& word) {
    // The search runs once for each pair of game and word; later calls take the stored answer,
    // whether yes or no.
    const auto known = world.reachableOutcomes.find({game.id, word});
    if (known != world.reachableOutcomes.end())
        return known->second;
    // A paid spin of a scratch account, searched with dice of its own, so that the next real spin is not changed.
    const Dice luck = world.luck;
    auto forced = std::exchange(world.forcedSpins, {{word, {}}});
    // The seed depends on the word and the game alone, so the search does not depend on the spins
    // made before it.
    world.luck = Dice(std::hash<std::string>()(word) + static_cast<std::size_t>(game.id));
    Account account;
    Play play(world, account, game);
    play.stake = {game.defaultBet, static_cast<int>(game.machine.lines.size())};
    const auto features = game.enabledFeatures();
    SpinRules rules;
    rules.prize = [&](const Spin& spin) { return featureWonBy(features, play, spin); };
    rules.paid = true;
    bool reaches = true;
    try {
        // A runtime_error is taken to mean that the word cannot be reached. The spin is made
        // directly, without the route's charge, experience or payout.
        play.spin(rules);
    } catch (const std::runtime_error&) {
        reaches = false;
    }
    world.luck = luck;
    world.forcedSpins = std::move(forced);
    return world.reachableOutcomes[{game.id, word}] = reaches;
}

} // namespace solvenna::devserver
