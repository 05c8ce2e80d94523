// The features that stand beside the reels all the time: meters, multipliers and jackpots.
#include "devserver/People.h"
#include "devserver/features/Kinds.h"

#include <array>
#include <stdexcept>

namespace solvenna::devserver {
namespace {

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

    int gainFrom(const Spin& spin) const override {
        return static_cast<int>(std::count(finalWindow(spin).begin(), finalWindow(spin).end(), symbol_));
    }

    bool isFilledBy(const Play& play, const Spin& spin) const override { return totalAfter(play, spin) == full(); }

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

private:
    std::vector<int> factors_;
};

/// Each of `levels` is won by a full line of its `symbol`, starts at `seed` coins and grows by `share` of every bet.
/// With `winners`, the replies also name the last winner of each level, with a picture: at first one of the rivals,
/// and the player after a bonus game has paid the player that level.
class Jackpot : public Feature {
public:
    explicit Jackpot(const Json& settings) : showsWinners_(settings.value("winners", false)) {
        for (const Json& level : settings.at("levels"))
            levels_.push_back({level.at("symbol"), toCents(level.at("seed")), level.at("share")});
    }

    bool isWonBy(const Machine& machine, const Spin& spin) const override {
        const auto& wins = spin.boards.front().wins;
        return std::any_of(wins.begin(), wins.end(), [&](const Win& win) { return levelOf(machine, win).has_value(); });
    }

    void describe(Play& play, Json& reply) const override {
        for (const Cents pot : pots(play))
            reply["jvalue"].push_back(coins(pot));
        if (showsWinners_)
            describeWinners(play, reply);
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
        int symbol;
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

constexpr std::array KINDS{
    Kind{"stagedMeter", "freespins", make<StagedMeter>},
    Kind{"wildMultiplier", "", make<WildMultiplier>},
    Kind{"jackpot", "jackpot", make<Jackpot>},
};

} // namespace

std::span<const Kind> meterKinds() {
    return KINDS;
}

} // namespace solvenna::devserver
