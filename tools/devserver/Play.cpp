/*
 * Runs a player's spins at one game, from choosing the stops to crediting the win and describing
 * it as JSON. Play::spin takes a matching forced spin from the world's queue or draws random
 * stops; for a forced word it draws again until hasOutcome accepts the result. Every spin goes
 * through spinTo, which applies held reels and multipliers but credits nothing. The caller then
 * passes the chosen spin to payOut, which changes the balance and the seat, and to award if it won
 * a feature. The seat keeps the last window and the open bonuses.
 */
#include "devserver/Play.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace solvenna::devserver {
namespace {

/// Enough to find an outcome that comes once in ten thousand spins, nearly always.
constexpr int MOST_TRIES_FOR_OUTCOME = 200'000;

/// A spin that wins no feature, as the tests for a plain outcome see it.
struct Candidate {
    // The references are not owned, so a Candidate must not outlive the play and spin it was made
    // from.
    const Play& play;
    const Spin& spin;
    bool holdsReels;

    std::string bigWin() const { return play.game.bigWinKind(spin.win(), play.stake); }
    bool isSmallWin() const { return spin.win() > 0 && bigWin().empty(); }

    bool collectsOne() const {
        const auto features = play.game.enabledFeatures();
        return std::any_of(features.begin(), features.end(),
                           [&](const Feature* feature) { return feature->gainFrom(spin) == 1; });
    }

    bool paysScatters() const {
        const auto& wins = spin.boards.front().wins;
        return std::any_of(wins.begin(), wins.end(), [](const Win& win) { return win.line == 0; });
    }

    /// Two of one scatter before the last reel make the reels after them spin longer.
    bool teases() const {
        const Machine& machine = play.machine();
        for (int id = 0; !holdsReels && id < std::ssize(machine.symbols); ++id) {
            if (machine.symbol(id).role != Symbol::Role::Scatter)
                continue;
            auto cells = machine.find(spin.boards.front().window, id);
            // The last reel is dropped because no reel comes after it. Cells {1, 0, 2, 0, 3}
            // become {1, 0, 2, 0}, which still has two scatters and so teases.
            cells.pop_back();
            if (countReels(cells) >= 2)
                return true;
        }
        return false;
    }

    // Stricter than teases(): exactly two of the scatter with the lowest id, and none on the last
    // reel. Without a scatter the id is one past the last symbol, so find() matches nothing and
    // the answer is false.
    bool teasesWithFirstScatter() const {
        const auto& symbols = play.machine().symbols;
        const auto isScatter = [](const Symbol& symbol) { return symbol.role == Symbol::Role::Scatter; };
        const auto id = static_cast<int>(std::find_if(symbols.begin(), symbols.end(), isScatter) - symbols.begin());
        const auto cells = play.machine().find(spin.boards.front().window, id);
        return countReels(cells) == 2 && cells.back() == 0;
    }
};

struct PlainOutcome {
    std::string_view word;
    bool (*matches)(const Candidate&);
};

// These tests see only spins that win no feature, since hasOutcome deals with the others first;
// "plain" can therefore accept everything. "cascade" needs more than two boards, that is, at least
// two falls. The array size must match the entries: a larger one would add entries with an empty
// word and a null function.
constexpr std::array<PlainOutcome, 11> PLAIN_OUTCOMES{{
    {"plain", [](const Candidate&) { return true; }},
    {"loss", [](const Candidate& c) { return c.spin.win() == 0 && !c.teases(); }},
    {"win", [](const Candidate& c) { return c.isSmallWin() && !c.paysScatters() && !c.teases(); }},
    {"bigwin", [](const Candidate& c) { return c.bigWin() == "big"; }},
    {"extrawin", [](const Candidate& c) { return c.bigWin() == "extra"; }},
    {"megawin", [](const Candidate& c) { return c.bigWin() == "mega"; }},
    {"badge", [](const Candidate& c) { return c.isSmallWin() && hasFullLine(c.play.machine(), c.spin); }},
    {"scatter", [](const Candidate& c) { return c.isSmallWin() && c.paysScatters(); }},
    {"fire", [](const Candidate& c) { return c.spin.win() == 0 && c.teasesWithFirstScatter(); }},
    {"collect", [](const Candidate& c) { return c.spin.win() == 0 && !c.teases() && c.collectsOne(); }},
    {"cascade", [](const Candidate& c) { return c.isSmallWin() && c.spin.boards.size() > 2; }},
}};

const PlainOutcome* findPlainOutcome(std::string_view word) {
    const auto found = std::find_if(PLAIN_OUTCOMES.begin(), PLAIN_OUTCOMES.end(),
                                    [word](const PlainOutcome& outcome) { return outcome.word == word; });
    return found == PLAIN_OUTCOMES.end() ? nullptr : &*found;
}

bool hasOutcome(const Play& play, const Spin& spin, const SpinRules& rules, const std::string& word) {
    // A spin that wins a feature is judged by that feature alone and never reaches the plain
    // tests. The narrow win is not asked for when reels are held.
    if (const Feature* prize = rules.prize ? rules.prize(spin) : nullptr)
        return (prize->outcome == word || prize->name == word) &&
               (!rules.held.empty() || prize->isWonNarrowlyBy(play.machine(), spin));
    const PlainOutcome* plain = findPlainOutcome(word);
    return plain && plain->matches({play, spin, !rules.held.empty()});
}

/// Saves a search that cannot succeed.
bool isPossible(const Game& game, const std::string& word) {
    const auto features = game.enabledFeatures();
    const auto gives = [&word](const Feature* feature) { return feature->outcome == word || feature->name == word; };
    // "cascade" is asked first because it is also in the plain table, which would call it possible
    // in every game.
    return word == "cascade" ? game.machine.cascades
                             : isPlainOutcome(word) || std::any_of(features.begin(), features.end(), gives);
}

Stops randomStops(const Machine& machine, Dice& dice) {
    Stops stops;
    for (const auto& strip : machine.strips)
        stops.push_back(dice.below(strip.size()));
    return stops;
}

Json describeBoard(const Board& board) {
    // "winpos" is there even when nothing wins; "winscatter" and "tablewin" appear only with their
    // first entry.
    Json node{{"wheels", board.window}, {"win", coins(board.win())}, {"winpos", Json::array()}};
    for (const auto& win : board.wins) {
        node[win.line == 0 ? "winscatter" : "winpos"].push_back(describeWin(win));
        node["tablewin"].push_back({{"card", win.symbol}, {"count", win.count}, {"wild", win.withWild ? 1 : 0}});
    }
    return node;
}

} // namespace

// Keeps references, so the world, the account and the game must outlive the Play. The features
// raise the multipliers once, here; spinTo works on a copy.
Play::Play(World& playWorld, Account& player, const Game& playedGame)
    : world(playWorld), account(player), game(playedGame), seat(player.seats[playedGame.id]) {
    for (const Feature* feature : game.enabledFeatures())
        feature->raise(multipliers_);
}

Spin Play::spin(const SpinRules& rules) {
    // A word chosen in the window waits for a paid spin of its game; others take whatever spin comes next.
    const auto fits = [&](const ForcedSpin& forced) {
        return forced.game == 0 || (rules.paid && forced.game == game.id);
    };
    const auto found = std::find_if(world.forcedSpins.begin(), world.forcedSpins.end(), fits);
    if (found == world.forcedSpins.end())
        return spinTo(randomStops(machine(), world.luck), rules);

    // Copied because erasing ends the life of the queue's entry. It is erased before the search,
    // so a forced spin is used up even if the search fails.
    const ForcedSpin forced = *found;
    world.forcedSpins.erase(found);
    // An empty word means that the entry gives exact stops, one for each reel.
    if (forced.outcome.empty()) {
        if (std::ssize(forced.stops) != machine().reels())
            throw std::runtime_error("the forced stops do not fit the reels of " + game.name);
        return spinTo(forced.stops, rules);
    }

    forcedOutcome = forced.outcome;
    for (const Feature* feature : game.enabledFeatures())
        if (feature->name == forcedOutcome)
            feature->prepareForcedWin(*this);
    // An impossible word gets no tries and goes straight to the code after the loop. Rejected
    // spins are dropped before payOut, so they do not touch the balance, but each one draws from
    // world.luck.
    for (int tries = isPossible(game, forcedOutcome) ? MOST_TRIES_FOR_OUTCOME : 0; tries > 0; --tries)
        if (Spin spin = spinTo(randomStops(machine(), world.luck), rules);
            hasOutcome(*this, spin, rules, forcedOutcome))
            return spin;
    // A player's choice that this spin cannot meet must not cost the spin.
    if (forced.game != 0) {
        // Cleared so that this random spin does not pass for a forced one.
        forcedOutcome.clear();
        return spinTo(randomStops(machine(), world.luck), rules);
    }
    throw std::runtime_error("this spin of " + game.name + " cannot end in \"" + forcedOutcome + "\"");
}

// `held` may be empty or shorter than the reels; the reels it does not mark keep the stops passed
// in. With held {1, 0, 1}, reels 0 and 2 take their places from heldStops. A missing held stop
// throws.
Spin Play::spinTo(Stops stops, const SpinRules& rules) const {
    for (std::size_t reel = 0; reel < rules.held.size(); ++reel)
        if (rules.held[reel] != 0)
            stops.at(reel) = rules.heldStops.at(reel);
    Multipliers multipliers = multipliers_;
    multipliers.everyWin *= rules.multiplier;
    Spin spin = machine().spin(stops, stake, multipliers, rules.cover);
    // Runs after scoring and before hasOutcome or payOut sees the spin, so both work with the
    // changed wins.
    if (rules.adjust)
        rules.adjust(spin);
    return spin;
}

// Adds the win of all boards, so call it once per spin. The balance in the node is the one after
// the credit; the stake is not taken here.
Json Play::payOut(const Spin& spin) {
    account.balance += spin.win();
    seat.window = spin.boards.back().window;

    Json node = describeSpin(spin);
    node["balance"] = coins(account.balance);
    return node;
}

Json describeSpin(const Spin& spin) {
    Json node = describeBoard(spin.boards.front());
    if (spin.boards.size() > 1) {
        // "win" is saved before the total replaces it. Boards that win 300, 200 and 0 give a first
        // win of 300, a total of 500 and two entries in "recursion".
        node["firstwin"] = node["win"];
        node["win"] = coins(spin.win());
        for (auto board = spin.boards.begin() + 1; board != spin.boards.end(); ++board)
            node["recursion"].push_back(describeBoard(*board));
    }
    return node;
}

Json Play::payOut(const Spin& spin, Bonus& bonus) {
    bonus.stops = spin.stops;
    bonus.window = spin.boards.back().window;
    // Only a tally: the money is credited step by step through the other payOut.
    bonus.totalWin += spin.win();
    return payOut(spin);
}

void Play::award(const Feature& feature, const Spin& spin, Json& node) {
    Bonus bonus;
    bonus.key = world.newId();
    bonus.feature = feature.name;
    bonus.stake = stake;
    bonus.stops = spin.stops;
    bonus.window = spin.boards.back().window;
    // The tally starts with the trigger's own win, so that spin belongs in the payOut without a
    // bonus, or it would be counted twice. Nothing is credited here.
    bonus.triggerWin = bonus.totalWin = spin.win();
    // begin() gets a filled bonus and must run before announce(), which reads its options and
    // cells. The bonus is moved into the seat last, as it is not usable here afterwards.
    feature.begin(machine(), bonus);
    announce(bonus, node);
    seat.bonuses.push_back(std::move(bonus));
}

// The bonus must name a feature that this game has, as the result of findFeature is used directly.
// continueAs checks this before it renames a bonus.
void Play::announce(const Bonus& bonus, Json& node) const {
    const Feature& feature = *game.findFeature(bonus.feature);
    node["bonus"] = {
        {"guid", bonus.key}, {"hash", std::to_string(feature.bonusId)}, {"options", feature.announcedOptions(bonus)}};
    if (!bonus.cells.empty())
        node["bonuspos"].push_back(describeWin({0, 0, 0, 0, bonus.cells}));
}

void Play::continueAs(Bonus& bonus, const std::string& featureName, int steps) const {
    // Checked before anything changes, so a failed call leaves the bonus as it was.
    if (!game.findFeature(featureName))
        throw std::runtime_error(game.name + " has no feature " + featureName);
    bonus.feature = featureName;
    bonus.granted = steps;
    // The step that is being played is still to be counted.
    bonus.step = 0;
}

Json Play::describeTrigger(const Bonus& bonus) const {
    // Gift spins are granted without a window, so they show the one on the reels.
    Json node{{"wheels", bonus.window.empty() ? shownWindow() : bonus.window},
              {"win", coins(bonus.triggerWin)},
              {"balance", coins(account.balance)}};
    announce(bonus, node);
    return node;
}

Window Play::shownWindow() const {
    // The size differs before the first spin, when the window is still empty, and then a quiet one
    // is made.
    if (std::ssize(seat.window) == machine().reels() * machine().rows)
        return seat.window;

    // A cascading game's last board wins nothing; elsewhere, try stops until one does not.
    const Stake everyLine{CENTS_PER_COIN, static_cast<int>(machine().lines.size())};
    // Its own dice, seeded with the game id, give the same window on each call and leave
    // world.luck where it was.
    Dice dice(static_cast<std::uint64_t>(game.id));
    Board board;
    // The empty window lets the first try in. If every try wins, the last board is shown all the
    // same.
    for (int tries = 0; tries < MOST_TRIES_FOR_OUTCOME && (board.window.empty() || !board.wins.empty()); ++tries)
        board = machine().spin(randomStops(machine(), dice), everyLine).boards.back();
    return board.window;
}

bool isPlainOutcome(std::string_view outcome) {
    return findPlainOutcome(outcome) != nullptr;
}

bool hasFullLine(const Machine& machine, const Spin& spin) {
    const auto& wins = spin.boards.front().wins;
    return std::any_of(wins.begin(), wins.end(),
                       [&machine](const Win& win) { return win.line != 0 && win.count == machine.reels(); });
}

Json describeWin(const Win& win) {
    return {{"Line", win.line}, {"win", coins(win.amount)}, {"Position", win.cells}};
}

// The caller supplies the key, and the stake covers every line: with 20 lines, 20 coins a spin. No
// window or trigger win is set, since no spin won this bonus.
void grantGiftSpins(Account& account, const Game& game, const std::string& key, int spins) {
    Bonus bonus;
    bonus.key = key;
    bonus.feature = GIFT_SPINS_NAME;
    bonus.stake = {CENTS_PER_COIN, static_cast<int>(game.machine.lines.size())};
    bonus.granted = spins;
    account.seats[game.id].bonuses.push_back(std::move(bonus));
}

} // namespace solvenna::devserver
