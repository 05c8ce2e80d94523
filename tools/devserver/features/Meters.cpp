// The features that stand beside the reels all the time: meters, multipliers and jackpots.
#include "devserver/People.h"
#include "devserver/features/Kinds.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace solvenna::devserver {
namespace {

/// How many cells of the spin's last board show the symbol.
int countShown(const Spin& spin, int symbol) {
    return static_cast<int>(std::count(finalWindow(spin).begin(), finalWindow(spin).end(), symbol));
}

/// Each `symbol` that a paid spin shows counts towards a meter of `stages`, each of which takes `perStage`. The full
/// meter wins `spins` free spins and starts again.
class StagedMeter : public Feature {
public:
    explicit StagedMeter(const Json& settings)
        : symbol_(settings.at("symbol")),
          stages_(settings.at("stages")),
          perStage_(settings.at("perStage")),
          spins_(settings.at("spins")) {
        if (stages_ < 1 || perStage_ < 1)
            throw std::runtime_error("a meter needs stages to fill");
    }

    int gainFrom(const Spin& spin) const override { return countShown(spin, symbol_); }

    bool isFilledBy(const Play& play, const Spin& spin) const override { return totalAfter(play, spin) == full(); }

    /// Only the spin that fills the meter wins it.
    bool canBeForced() const override { return false; }
    bool isOfferedToForce() const override { return true; }
    void prepareForcedWin(Play& play) const override { play.seat.progress[name] = full() - 1; }

    void onPaidSpin(Play& play, Spin& spin, Json& reply) const override {
        const bool wins = play.prize == this;
        const int total = wins ? full() : std::min(totalAfter(play, spin), full() - 1);
        reply["feature"] = featureString(total);
        play.seat.progress[name] = wins ? 0 : total;
    }

    void describe(Play& play, Json& reply) const override { reply["feature"] = featureString(stored(play)); }

    void clear(Play& play) const override { play.seat.progress.erase(name); }

    void begin(const Machine& machine, Bonus& bonus) const override {
        bonus.cells = machine.find(bonus.window, symbol_);
        bonus.granted = spins_;
    }

    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        Json node = play.payOut(play.spin({}), bonus);
        describe(play, node);
        return countedStep(play, bonus, std::move(node));
    }

    Json restore(Play& play, const Bonus& bonus) const override { return countedRestore(play, bonus); }

private:
    int full() const { return stages_ * perStage_; }
    int stored(const Play& play) const { return std::clamp(play.seat.progress.value(name, 0), 0, full() - 1); }

    /// What a stage cannot take is lost, so that the player sees each one filled.
    int totalAfter(const Play& play, const Spin& spin) const {
        const int before = stored(play);
        return std::min(before + gainFrom(spin), (before / perStage_ + 1) * perStage_);
    }

    /// "count;maximum;" for each stage, the last stage first.
    std::string featureString(int total) const {
        std::string text;
        for (int stage = stages_ - 1; stage >= 0; --stage)
            text += std::to_string(std::clamp(total - stage * perStage_, 0, perStage_)) + ";" +
                    std::to_string(perStage_) + ";";
        return text;
    }

    int symbol_;
    int stages_;
    int perStage_;
    int spins_;
};

/// Lines with a wild pay `factors` times as much, by the board of the cascade.
class WildMultiplier : public Feature {
public:
    explicit WildMultiplier(const Json& settings) : factors_(settings.at("factors").get<std::vector<int>>()) {}

    void raise(Multipliers& multipliers) const override { multipliers.wilds = factors_; }
    /// The multiplier grows with each fall.
    bool isSeenIn(const Spin& spin) const override { return spin.boards.size() > 1; }

private:
    std::vector<int> factors_;
};

/// Each of `levels` is won by a full line of its `symbol`, starts at `seed` coins and grows by `share` of every bet.
/// A level without a symbol is won only in a bonus game, which pays it: a game whose client has no pop-up to collect a
/// jackpot from the lines. With `winners`, the replies also name the last winner of each level, with a picture: at
/// first one of the rivals, and the player after a bonus game has paid the player that level.
class Jackpot : public Feature {
public:
    explicit Jackpot(const Json& settings) : showsWinners_(settings.value("winners", false)) {
        for (const Json& level : settings.at("levels"))
            levels_.push_back({level.contains("symbol") ? std::optional<int>(level.at("symbol")) : std::nullopt,
                               toCents(level.at("seed")), level.at("share")});
    }

    bool isWonBy(const Machine& machine, const Spin& spin) const override {
        const auto& wins = spin.boards.front().wins;
        return std::any_of(wins.begin(), wins.end(), [&](const Win& win) { return levelOf(machine, win).has_value(); });
    }

    /// Levels that no line wins are met in their growing amounts, which every paid spin shows.
    bool isSeenIn(const Spin&) const override { return !canBeForced(); }

    bool canBeForced() const override {
        return std::ranges::any_of(levels_, [](const Level& level) { return level.symbol.has_value(); });
    }

    void describe(Play& play, Json& reply) const override {
        for (const Cents pot : pots(play))
            reply["jvalue"].push_back(coins(pot));
        if (showsWinners_)
            describeWinners(play, reply);
    }

    void restartPot(Play& play, std::size_t level) const override {
        auto values = pots(play);
        if (level >= values.size())
            return;
        values[level] = levels_[level].seed;
        play.seat.progress[name] = values;
    }

    void onPaidSpin(Play& play, Spin& spin, Json& reply) const override {
        auto values = pots(play);
        for (std::size_t level = 0; level < values.size(); ++level)
            values[level] += toCents(toCoins(play.stake.total()) * levels_[level].share);
        play.seat.progress[name] = values;
        // The reply of a winning spin still carries the amount won: the pop-up counts up to it.
        describe(play, reply);

        for (Win& win : spin.boards.front().wins) {
            if (const auto level = levelOf(play.machine(), win)) {
                win.amount += values[*level];
                reply["winjackpot"] = coins(values[*level]);
                reply["jwin"] = std::vector<int>(values.size());
                reply["jwin"][*level] = 1;
                play.seat.progress[name][*level] = levels_[*level].seed;
                return;
            }
        }
    }

private:
    static constexpr const char* WINNERS = "jackpotWinners";
    static constexpr std::array<const char*, 2> WINNER_KEYS{"minor", "major"};

    void describeWinners(Play& play, Json& reply) const {
        const Json& known = play.seat.progress.contains(WINNERS) ? play.seat.progress[WINNERS] : Json::object();
        for (std::size_t level = 0; level < std::min(levels_.size(), WINNER_KEYS.size()); ++level) {
            const Person& rival = rivals()[level % rivals().size()];
            const std::string key = std::to_string(level);
            reply["feature"][WINNER_KEYS[level]] =
                known.contains(key)
                    ? known[key]
                    : Json{{"name", rival.name}, {"pic", pictureAddress(play.world.options.origin, rival.id)}};
        }
    }

    bool showsWinners_;

    struct Level {
        std::optional<int> symbol;
        Cents seed;
        double share;
    };

    std::optional<std::size_t> levelOf(const Machine& machine, const Win& win) const {
        for (std::size_t level = 0; level < levels_.size(); ++level)
            if (win.symbol == levels_[level].symbol && win.count == machine.reels())
                return level;
        return std::nullopt;
    }

    std::vector<Cents> pots(const Play& play) const {
        auto values = play.seat.progress.value(name, std::vector<Cents>());
        values.resize(levels_.size());
        for (std::size_t level = 0; level < levels_.size(); ++level)
            values[level] = std::max(values[level], levels_[level].seed);
        return values;
    }

    std::vector<Level> levels_;
};

/// One ticket for each reel, which a `symbol` in the `row` (from 1) of that reel punches, up to `punches` times. Each
/// punch puts `share` of the bet on the meter, and the spin that punches the last hole wins the meter's coins besides
/// its lines. The string is "punches of each ticket;punches that fill one;coins".
class CoinMeter : public Feature {
public:
    explicit CoinMeter(const Json& settings)
        : symbol_(settings.at("symbol")),
          row_(settings.at("row")),
          punches_(settings.at("punches")),
          share_(settings.at("share")) {
        if (punches_ < 1 || row_ < 1)
            throw std::runtime_error("a coin meter needs punches to fill");
    }

    /// Counts the symbol in any row: what a scenario forces as "collect" shows one ticket somewhere.
    int gainFrom(const Spin& spin) const override { return countShown(spin, symbol_); }

    bool isFilledBy(const Play& play, const Spin& spin) const override {
        return after(play, spin, true).isFull(punches_);
    }

    /// Only the spin that punches the last hole wins it.
    bool canBeForced() const override { return false; }
    bool isOfferedToForce() const override { return true; }

    /// Every ticket full but one, on a reel whose strip has the symbol, which lacks one punch. The coins are those of
    /// the punches.
    void prepareForcedWin(Play& play) const override {
        const auto& strips = play.machine().strips;
        const auto shows = [this](const std::vector<int>& strip) { return std::ranges::count(strip, symbol_) > 0; };
        const auto last = std::ranges::find_if(strips.rbegin(), strips.rend(), shows);
        if (last == strips.rend())
            return;
        std::vector<int> punched(strips.size(), punches_);
        --punched.at(static_cast<std::size_t>(strips.rend() - last - 1));
        const int total = static_cast<int>(punched.size()) * punches_ - 1;
        play.seat.progress[name] = {{"punched", punched}, {"coins", valueOf(play, total)}};
    }

    void onPaidSpin(Play& play, Spin& spin, Json& reply) const override {
        const Tickets tickets = after(play, spin, play.prize == this);
        reply["feature"] = featureString(tickets);
        if (play.prize != this) {
            play.seat.progress[name] = {{"punched", tickets.punched}, {"coins", tickets.coins}};
            return;
        }
        // The tickets that punched light up as the win of the meter.
        const Cells cells = punchers(play, spin);
        spin.boards.front().wins.push_back({0, symbol_, countReels(cells), tickets.coins, cells});
        play.seat.progress.erase(name);
    }

    void describe(Play& play, Json& reply) const override { reply["feature"] = featureString(stored(play)); }

    void clear(Play& play) const override { play.seat.progress.erase(name); }

private:
    struct Tickets {
        std::vector<int> punched;
        Cents coins = 0;

        bool isFull(int punches) const {
            return std::all_of(punched.begin(), punched.end(), [punches](int count) { return count >= punches; });
        }
    };

    /// Kept as the punches and the coins, or set as a number of punches, given to the tickets from the first on.
    Tickets stored(const Play& play) const {
        const Json& kept = play.seat.progress.value(name, Json());
        Tickets tickets{std::vector<int>(play.machine().reels())};
        if (kept.is_number()) {
            const int total = std::clamp(kept.get<int>(), 0, play.machine().reels() * punches_ - 1);
            int left = total;
            for (int& count : tickets.punched)
                left -= count = std::min(left, punches_);
            tickets.coins = valueOf(play, total);
        } else if (kept.is_object()) {
            const auto punched = kept.value("punched", std::vector<int>());
            for (std::size_t reel = 0; reel < tickets.punched.size() && reel < punched.size(); ++reel)
                tickets.punched[reel] = std::clamp(punched[reel], 0, punches_);
            tickets.coins = kept.value("coins", Cents{0});
            // A meter is paid and emptied by the spin that fills it.
            if (tickets.isFull(punches_))
                tickets = {std::vector<int>(play.machine().reels())};
        }
        return tickets;
    }

    /// A spin that wins something else leaves the last hole for a later one.
    Tickets after(const Play& play, const Spin& spin, bool mayFill) const {
        Tickets tickets = stored(play);
        const Cells cells = punchers(play, spin);
        for (std::size_t reel = 0; reel < cells.size(); ++reel) {
            if (cells[reel] == 0 || tickets.punched[reel] == punches_)
                continue;
            ++tickets.punched[reel];
            if (!mayFill && tickets.isFull(punches_))
                --tickets.punched[reel];
            else
                tickets.coins += valueOf(play, 1);
        }
        return tickets;
    }

    /// The row of each reel that shows the symbol in the punching row, or 0.
    Cells punchers(const Play& play, const Spin& spin) const {
        const int rows = play.machine().rows;
        if (row_ > rows)
            throw std::runtime_error(play.game.name + " has no row " + std::to_string(row_) + " to punch tickets");
        Cells cells;
        for (int reel = 0; reel < play.machine().reels(); ++reel)
            cells.push_back(finalWindow(spin).at(reel * rows + row_ - 1) == symbol_ ? row_ : 0);
        return cells;
    }

    /// The bet of the spin or, when the game opens, the last bet on every line.
    Cents valueOf(const Play& play, int punches) const {
        const Cents lineBet = play.seat.lastBet != 0 ? play.seat.lastBet : play.game.defaultBet;
        const Cents bet = play.stake.total() != 0
                              ? play.stake.total()
                              : Stake{lineBet, static_cast<int>(play.machine().lines.size())}.total();
        return toCents(toCoins(bet) * share_ * punches);
    }

    std::string featureString(const Tickets& tickets) const {
        std::string text;
        for (const int count : tickets.punched)
            text += std::to_string(count) + ";";
        return text + std::to_string(punches_) + ";" + coins(tickets.coins).dump();
    }

    int symbol_;
    int row_;
    int punches_;
    double share_;
};

constexpr std::array KINDS{
    Kind{"stagedMeter", "freespins", make<StagedMeter>},
    Kind{"wildMultiplier", "", make<WildMultiplier>},
    Kind{"jackpot", "jackpot", make<Jackpot>},
    Kind{"coinMeter", "coins", make<CoinMeter>},
};

} // namespace

std::span<const Kind> meterKinds() {
    return KINDS;
}

} // namespace solvenna::devserver
