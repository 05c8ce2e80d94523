// A board that a die moves along, into free spins, and a pick of a basket for the lives of a shelf of jars.
#include "devserver/features/StagedBoards.h"

#include "devserver/Routes.h"
#include "devserver/features/Kinds.h"

#include <algorithm>
#include <map>

namespace solvenna::devserver {
namespace {

Cents inBets(const Bonus& bonus, double bets) {
    return toCents(toCoins(bonus.stake.total()) * bets);
}

/// A die that moves a piece along `stars`, the prize types of the board's squares from the first: 1 coins (`coins`
/// bets), 2 a step of the multiplier, 3 another roll, 4 `moreSpins` free spins. It opens with `rolls` rolls and
/// `spins` free spins, and ends when the rolls are used up or the piece reaches the last star; the coins are paid then,
/// and the free spins go on as the feature that `multipliers` names for the multiplier won, from 1 on. The game opens
/// with a step of its own, and counts its steps from 0.
class DiceBoard : public ScatterBonus {
public:
    explicit DiceBoard(const Json& settings)
        : ScatterBonus(settings),
          stars_(settings.at("stars").get<std::vector<int>>()),
          rolls_(settings.at("rolls")),
          spins_(settings.at("spins")),
          moreSpins_(settings.at("moreSpins")),
          coins_(settings.at("coins")),
          multipliers_(settings.at("multipliers").get<std::vector<std::string>>()) {}

    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        Json& state = bonus.state;
        if (!state.contains("rolls")) {
            state.update({{"rolls", rolls_},
                          {"spins", spins_},
                          {"multiplier", 1},
                          {"win", 0},
                          {"position", 0},
                          {"dice", 1},
                          {"items", Json::object()}});
            return {{"data", describeBoard(bonus)}};
        }
        const int dice = roll(play, state["position"]);
        const int position = std::min<int>(state["position"].get<int>() + dice, std::ssize(stars_));
        state["dice"] = dice;
        state["position"] = position;
        state["rolls"] = state["rolls"].get<int>() - 1;
        collect(bonus, position);
        Json data = describeBoard(bonus);
        if (state["rolls"] == 0 || position == std::ssize(stars_)) {
            data["finishBonus"] = 1;
            const Cents win = state["win"];
            play.account.balance += win;
            play.continueAs(bonus, multipliers_.at(state["multiplier"].get<int>() - 1), state["spins"]);
            return {{"win", coins(win)}, {"data", std::move(data)}};
        }
        return {{"data", std::move(data)}};
    }

    Json restore(Play& play, const Bonus& bonus) const override {
        if (!bonus.state.contains("rolls"))
            return play.describeTrigger(bonus);
        return {{"data", describeBoard(bonus)}};
    }

    int restoredVersion(const Bonus& bonus) const override { return bonus.step - 1; }

    std::vector<std::string> awards() const override { return multipliers_; }

private:
    static constexpr int FACES = 6;
    enum Prize { COINS = 1, MULTIPLIER = 2, ROLL = 3, SPINS = 4 };

    /// A scenario's luck lands on the next coin star for a win, or on a star of no coins for a loss, where the die can.
    int roll(Play& play, int from) const {
        const std::optional<bool> forced = play.world.takeForcedLuck();
        if (forced)
            for (int dice = 1; dice <= FACES && from + dice <= std::ssize(stars_); ++dice)
                if ((stars_[from + dice - 1] == COINS) == *forced)
                    return dice;
        return play.world.luck.below(FACES) + 1;
    }

    void collect(Bonus& bonus, int position) const {
        Json& state = bonus.state;
        const int prize = stars_.at(position - 1);
        state["items"]["id" + std::to_string(position)] = {{"type", prize}};
        if (prize == COINS)
            state["win"] = state["win"].get<Cents>() + inBets(bonus, coins_);
        else if (prize == MULTIPLIER)
            state["multiplier"] = std::min<int>(state["multiplier"].get<int>() + 1, std::ssize(multipliers_));
        else if (prize == ROLL)
            state["rolls"] = state["rolls"].get<int>() + 1;
        else if (prize == SPINS)
            state["spins"] = state["spins"].get<int>() + moreSpins_;
    }

    static Json describeBoard(const Bonus& bonus) {
        const Json& state = bonus.state;
        const Cents win = state["win"];
        return {{"countStep", state["rolls"]}, {"spins", state["spins"]},  {"spinsMultiplier", state["multiplier"]},
                {"coins", coins(win)},         {"currentWin", coins(win)}, {"mapPosition", state["position"]},
                {"dice", state["dice"]},       {"items", state["items"]}};
    }

    std::vector<int> stars_;
    int rolls_;
    int spins_;
    int moreSpins_;
    double coins_;
    std::vector<std::string> multipliers_;
};

/// One of `baskets` gives one of `lives`; then the player opens jars of a shelf that holds the `shelf` list, 1 for
/// honey and 0 for dust, until the lives or the jars run out. The honey found wins `prizes` (in bets, by the number of
/// honey jars), paid at the end and shown in line bets. A scenario's luck gives the most lives and honey, or the fewest
/// and dust. The game opens with a step of its own, and counts its steps from 0.
class BasketsAndJars : public ScatterBonus {
public:
    explicit BasketsAndJars(const Json& settings)
        : ScatterBonus(settings),
          baskets_(settings.at("baskets")),
          lives_(settings.at("lives").get<std::vector<int>>()),
          shelf_(settings.at("shelf").get<std::vector<int>>()),
          prizes_(settings.at("prizes").get<std::vector<double>>()) {}

    Json step(Play& play, Bonus& bonus, const StepRequest& request) const override {
        Json& state = bonus.state;
        if (!state.contains("level")) {
            state["level"] = 1;
            return {{"data", {{"level", 1}}}};
        }
        const int number = std::atoi(request.options.c_str());
        if (state["level"] == 1)
            return pickBasket(play, bonus, number);
        return pickJar(play, bonus, number);
    }

    Json restore(Play& play, const Bonus& bonus) const override {
        const Json& state = bonus.state;
        if (!state.contains("level"))
            return play.describeTrigger(bonus);
        if (state["level"] == 1)
            return {{"data", {{"level", 1}}}};
        return {{"data",
                 {{"level", 2}, {"history", {{"level1", state["baskets"]}}}, {"items", describeJars(jarsOf(bonus))}}}};
    }

    std::string sampleChoice(const Bonus& bonus) const override {
        return std::to_string(bonus.state.value("level", 1) == 1 ? 1 : jarsOf(bonus).size() + 1);
    }

    int restoredVersion(const Bonus& bonus) const override { return bonus.step - 1; }

private:
    using Jars = std::map<int, int>;

    static Jars jarsOf(const Bonus& bonus) { return bonus.state.value("jars", Jars()); }

    static Json describeJars(const Jars& jars, bool selected = true) {
        Json items = Json::object();
        for (const auto& [number, honey] : jars)
            items["id" + std::to_string(number)] = {{"value", honey}, {"selected", selected ? 1 : 0}};
        return items;
    }

    Json pickBasket(Play& play, Bonus& bonus, int number) const {
        if (number < 1 || number > baskets_)
            throw GameError::Parameters;
        const std::optional<bool> forced = play.world.takeForcedLuck();
        const int lives =
            forced ? (*forced ? std::ranges::max(lives_) : std::ranges::min(lives_)) : play.world.luck.pick(lives_);
        Json baskets = Json::object();
        for (int basket = 1; basket <= baskets_; ++basket)
            baskets["id" + std::to_string(basket)] = {
                {"value", basket == number ? lives : play.world.luck.pick(lives_)},
                {"selected", basket == number ? 1 : 0}};
        bonus.state.update({{"level", 2}, {"lives", lives}, {"baskets", baskets}});
        return {{"data", {{"level", 2}, {"finishLevel", 1}, {"items", std::move(baskets)}}}};
    }

    /// A jar of what is still on the shelf: of the kind that a scenario asks for, while there is one.
    int draw(Play& play, const Jars& jars, std::optional<bool> honey) const {
        std::vector<int> hidden = shelf_;
        for (const auto& [number, found] : jars)
            if (const auto at = std::ranges::find(hidden, found); at != hidden.end())
                hidden.erase(at);
        const auto isUnwanted = [&](int jar) { return honey && *honey != (jar > 0); };
        if (!std::ranges::all_of(hidden, isUnwanted))
            std::erase_if(hidden, isUnwanted);
        return play.world.luck.pick(hidden);
    }

    Json pickJar(Play& play, Bonus& bonus, int number) const {
        if (number < 1 || number > std::ssize(shelf_))
            throw GameError::Parameters;
        Jars jars = jarsOf(bonus);
        if (!jars.contains(number)) {
            jars.emplace(number, draw(play, jars, play.world.takeForcedLuck()));
            if (jars[number] == 0)
                bonus.state["lives"] = bonus.state["lives"].get<int>() - 1;
        }
        bonus.state["jars"] = jars;
        Json data{{"level", 2}, {"items", describeJars(jars)}};
        if (bonus.state["lives"] > 0 && std::ssize(jars) < std::ssize(shelf_))
            return {{"data", std::move(data)}};

        const auto honey = std::ranges::count_if(jars, [](const auto& jar) { return jar.second > 0; });
        const double prize = prizes_.at(std::min<std::size_t>(honey, prizes_.size() - 1));
        Jars rest = jars;
        for (int other = 1; other <= std::ssize(shelf_); ++other)
            if (!rest.contains(other))
                rest.emplace(other, draw(play, rest, std::nullopt));
        for (const auto& [other, found] : rest)
            if (!jars.contains(other))
                data["items"]["id" + std::to_string(other)] = {{"value", found}, {"selected", 0}};
        const Cents win = inBets(bonus, prize);
        play.account.balance += win;
        play.finish();
        // The outro shows the win as coins of the line bet beside that bet.
        const double lineBets = bonus.stake.lineBet > 0 ? static_cast<double>(win) / bonus.stake.lineBet : 0;
        data.update({{"finishBonus", 1}, {"coins", lineBets}, {"currentWin", coins(win)}});
        return {{"win", coins(win)}, {"data", std::move(data)}};
    }

    int baskets_;
    std::vector<int> lives_;
    std::vector<int> shelf_;
    std::vector<double> prizes_;
};

} // namespace

std::unique_ptr<Feature> makeDiceBoard(const Json& settings) {
    return std::make_unique<DiceBoard>(settings);
}

std::unique_ptr<Feature> makeBasketsAndJars(const Json& settings) {
    return std::make_unique<BasketsAndJars>(settings);
}

} // namespace solvenna::devserver
