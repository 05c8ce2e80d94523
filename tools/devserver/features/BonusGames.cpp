// The features that are played away from the reels: choices, wheels, boards and the gamble.
#include "devserver/Dice.h"
#include "devserver/People.h"
#include "devserver/Routes.h"
#include "devserver/features/Kinds.h"
#include "devserver/features/StagedBoards.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <stdexcept>

namespace solvenna::devserver {
namespace {

/// The player picks one of `choices`, each of which awards `spins` of the feature `awards`. A reopened game takes any
/// wild on the reels for a sticky one, so it is shown the symbol `filler` where the winning spin had a `wild`.
class FreeSpinChoice : public ScatterBonus {
public:
    explicit FreeSpinChoice(const Json& settings)
        : ScatterBonus(settings),
          choices_(settings.at("choices")),
          wild_(settings.at("wild")),
          filler_(settings.at("filler")) {}

    void begin(const Machine& machine, Bonus& bonus) const override {
        ScatterBonus::begin(machine, bonus);
        std::replace(bonus.window.begin(), bonus.window.end(), wild_, filler_);
    }

    Json step(Play& play, Bonus& bonus, const StepRequest& request) const override {
        for (std::size_t index = 0; index < choices_.size(); ++index) {
            if (request.options != std::to_string(index + 1))
                continue;
            play.continueAs(bonus, choices_[index].at("awards"), choices_[index].at("spins"));
            return {{"data", {{"selected", index + 1}, {"freespin", bonus.granted}}}};
        }
        throw GameError::Parameters;
    }

    Json restore(Play& play, const Bonus& bonus) const override { return play.describeTrigger(bonus); }

    std::string sampleChoice(const Bonus& bonus) const override {
        return std::to_string(std::hash<std::string>()(bonus.key) % choices_.size() + 1);
    }

    std::vector<std::string> awards() const override {
        std::vector<std::string> names;
        for (const Json& choice : choices_)
            names.push_back(choice.at("awards"));
        return names;
    }

private:
    Json choices_;
    int wild_;
    int filler_;
};

/// A bonus that awards one of a list of runs, each of which is `spins` of the feature `awards`. The reply names the run
/// by its place, counted from 1. A run that is drawn is equally likely as any other; forced luck draws the first for a
/// win and the last for a loss.
class RunsBonus : public ScatterBonus {
protected:
    RunsBonus(const Json& settings, const char* listName) : ScatterBonus(settings) {
        for (const Json& run : settings.at(listName))
            runs_.push_back({run.at("awards"), run.at("spins")});
        if (runs_.empty())
            throw std::runtime_error(std::string("a bonus of runs needs ") + listName);
    }

    std::vector<std::string> awards() const override {
        std::vector<std::string> names;
        for (const Run& run : runs_)
            names.push_back(run.awards);
        return names;
    }

    Json award(Play& play, Bonus& bonus, std::size_t index) const {
        const Run& run = runs_[index];
        play.continueAs(bonus, run.awards, run.spins);
        const int variant = play.game.findFeature(run.awards)->bonusId;
        return {{"data", {{"spinsPosition", index + 1}, {"spins", run.spins}, {"bonus", std::to_string(variant)}}}};
    }

    std::size_t draw(World& world) const {
        if (const auto isLucky = world.takeForcedLuck())
            return *isLucky ? 0 : runs_.size() - 1;
        return static_cast<std::size_t>(world.luck.below(runs_.size()));
    }

    std::size_t countRuns() const { return runs_.size(); }

private:
    struct Run {
        std::string awards;
        int spins;
    };

    std::vector<Run> runs_;
};

/// A wheel that is turned once, whose `sectors` are the runs.
class FreeSpinWheel : public RunsBonus {
public:
    explicit FreeSpinWheel(const Json& settings) : RunsBonus(settings, "sectors") {}

    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        return award(play, bonus, draw(play.world));
    }

    Json restore(Play& play, const Bonus& bonus) const override { return play.describeTrigger(bonus); }
};

/// The player picks one of the runs of `choices`, or the target after them, a mystery that draws one of them.
class FreeSpinMysteryChoice : public RunsBonus {
public:
    explicit FreeSpinMysteryChoice(const Json& settings) : RunsBonus(settings, "choices") {}

    Json step(Play& play, Bonus& bonus, const StepRequest& request) const override {
        return award(play, bonus, chosen(play.world, request.options));
    }

    Json restore(Play& play, const Bonus& bonus) const override { return play.describeTrigger(bonus); }

    std::string sampleChoice(const Bonus& bonus) const override {
        return std::to_string(std::hash<std::string>()(bonus.key) % (countRuns() + 1) + 1);
    }

private:
    std::size_t chosen(World& world, const std::string& options) const {
        for (std::size_t index = 0; index < countRuns(); ++index)
            if (options == std::to_string(index + 1))
                return index;
        if (options != std::to_string(countRuns() + 1))
            throw GameError::Parameters;
        return draw(world);
    }
};

/// The win of the spin is staked on red or black until the player collects or loses it.
class Gamble : public Feature {
public:
    explicit Gamble(const Json& settings) : symbol_(settings.at("symbol")), count_(settings.at("count")) {}

    bool isWonBy(const Machine&, const Spin& spin) const override {
        const auto& wins = spin.boards.front().wins;
        return std::any_of(wins.begin(), wins.end(),
                           [this](const Win& win) { return win.symbol == symbol_ && win.count >= count_; });
    }

    Json step(Play& play, Bonus& bonus, const StepRequest& request) const override {
        if (!isOpen(bonus))
            open(play, bonus);
        if (request.options == RED || request.options == BLACK)
            return drawCard(play, bonus, request.options == RED);
        if (request.version == 0) {
            // The opening request is no step, however often it comes.
            --bonus.step;
            return {{"win", coins(-bonus.totalWin)}, {"data", cardList(bonus)}};
        }
        play.account.balance += bonus.totalWin;
        play.finish();
        return {{"win", coins(bonus.totalWin)}};
    }

    Json restore(Play& play, const Bonus& bonus) const override {
        if (!isOpen(bonus))
            return play.describeTrigger(bonus);
        return {{"win", coins(-bonus.totalWin)},
                {"balance", coins(play.account.balance)},
                {"data", {{"cards", cardList(bonus)}, {"bet", coins(bonus.totalWin)}}}};
    }

    std::string sampleChoice(const Bonus&) const override { return "0"; }

private:
    static constexpr std::string_view RED = "1";
    static constexpr std::string_view BLACK = "2";
    static constexpr std::size_t CARDS_SHOWN = 5;

    static bool isOpen(const Bonus& bonus) { return bonus.state.contains("cards"); }

    /// The stake leaves the balance for as long as it is at risk.
    static void open(Play& play, Bonus& bonus) {
        bonus.totalWin = std::min(bonus.totalWin, play.account.balance);
        play.account.balance -= bonus.totalWin;
        for (std::size_t card = 0; card < CARDS_SHOWN; ++card)
            addCard(play, bonus, play.world.luck.below(2) == 0);
    }

    static Json drawCard(Play& play, Bonus& bonus, bool choseRed) {
        const bool wins = play.world.takeForcedLuck().value_or(play.world.luck.below(2) == 0);
        addCard(play, bonus, wins == choseRed);
        bonus.totalWin = wins ? bonus.totalWin * 2 : 0;
        if (!wins)
            play.finish();
        return {{"win", coins(bonus.totalWin)}, {"data", {{"cards", cardList(bonus)}}}};
    }

    /// Suits 1 and 2 are red, 3 and 4 black; numbers run from 2 to the ace, 14.
    static void addCard(Play& play, Bonus& bonus, bool isRed) {
        Dice& dice = play.world.luck;
        const int suit = (isRed ? 1 : 3) + dice.below(2);
        Json& cards = bonus.state["cards"];
        cards.push_back({{"suit", suit}, {"number", 2 + dice.below(13)}});
        if (cards.size() > CARDS_SHOWN)
            cards.erase(0);
    }

    /// Keyed by age: "0" is the card drawn last.
    static Json cardList(const Bonus& bonus) {
        const Json& cards = bonus.state.at("cards");
        Json list;
        for (std::size_t age = 0; age < cards.size(); ++age)
            list[std::to_string(age)] = cards[cards.size() - 1 - age];
        return list;
    }

    int symbol_;
    int count_;
};

/// A board of `prizes`, in total bets, that is picked from until `fails` of those below 0 have been found.
/// The win is paid at the end.
class PickUntilFinish : public ScatterBonus {
public:
    explicit PickUntilFinish(const Json& settings)
        : ScatterBonus(settings),
          prizes_(settings.at("prizes").get<std::vector<double>>()),
          fails_(settings.at("fails")) {}

    Json step(Play& play, Bonus& bonus, const StepRequest& request) const override {
        // What is no closed item changes nothing, and is answered with the board as it stands.
        Picks board = boardOf(bonus);
        if (isItem(request.options) && !board.contains(request.options))
            board.emplace(request.options, draw(play, board, play.world.takeForcedLuck()));
        bonus.state["picked"] = board;

        Json level = describeLevel(bonus, board);
        if (isOver(board)) {
            addUnpicked(play, bonus, board, level["result"]);
            play.account.balance += winOf(bonus, board);
            play.finish();
        }
        return {{"win", coins(winOf(bonus, board))}, {"data", {{"level", std::move(level)}}}};
    }

    Json restore(Play& play, const Bonus& bonus) const override {
        const Picks board = boardOf(bonus);
        if (board.empty())
            return play.describeTrigger(bonus);
        return {{"data", {{"level", describeLevel(bonus, board)}, {"win", {{"money", coins(winOf(bonus, board))}}}}}};
    }

    std::string sampleChoice(const Bonus& bonus) const override { return std::to_string(bonus.step); }

private:
    /// The prizes found so far, by the number of their item.
    using Picks = std::map<std::string, double>;

    static Picks boardOf(const Bonus& bonus) { return bonus.state.value("picked", Picks()); }

    bool isItem(const std::string& option) const {
        for (int number = 1; number <= std::ssize(prizes_); ++number)
            if (option == std::to_string(number))
                return true;
        return false;
    }

    /// One of the prizes that are still hidden: of the kind that a scenario asks for, while there is one.
    double draw(Play& play, const Picks& board, std::optional<bool> wins) const {
        std::vector<double> hidden = prizes_;
        for (const auto& [item, prize] : board)
            if (const auto found = std::find(hidden.begin(), hidden.end(), prize); found != hidden.end())
                hidden.erase(found);
        const auto isUnwanted = [&](double prize) { return wins && *wins != (prize >= 0); };
        if (!std::all_of(hidden.begin(), hidden.end(), isUnwanted))
            std::erase_if(hidden, isUnwanted);
        return play.world.luck.pick(hidden);
    }

    bool isOver(const Picks& board) const {
        const auto fails = std::count_if(board.begin(), board.end(), [](const auto& pick) { return pick.second < 0; });
        return fails >= fails_ || board.size() >= prizes_.size();
    }

    static Cents amountOf(const Bonus& bonus, double prize) { return toCents(toCoins(bonus.stake.total()) * prize); }

    static Cents winOf(const Bonus& bonus, const Picks& board) {
        Cents win = 0;
        for (const auto& [item, prize] : board)
            win += std::max<Cents>(amountOf(bonus, prize), 0);
        return win;
    }

    static Json describeItem(const Bonus& bonus, double prize, bool selected) {
        return {{"value", prize < 0 ? Json(-1) : Json(coins(amountOf(bonus, prize)))}, {"selected", selected ? 1 : 0}};
    }

    Json describeLevel(const Bonus& bonus, const Picks& board) const {
        Json result{{"sum", coins(winOf(bonus, board))}, {"finish", isOver(board) ? 1 : 0}, {"number", prizes_.size()}};
        for (const auto& [item, prize] : board)
            result["id" + item] = describeItem(bonus, prize, true);
        return {{"next", board.size()}, {"result", std::move(result)}};
    }

    void addUnpicked(Play& play, const Bonus& bonus, Picks board, Json& result) const {
        for (int number = 1; number <= std::ssize(prizes_); ++number) {
            const std::string item = std::to_string(number);
            if (board.contains(item))
                continue;
            board.emplace(item, draw(play, board, std::nullopt));
            result["id" + item] = describeItem(bonus, board[item], false);
        }
    }

    std::vector<double> prizes_;
    int fails_;
};

/// A board of shuffled `prizes`, of which the player opens `picks`. Coins and the jackpot are in total bets; the others
/// add picks or raise the multiplier, which applies to all the coins at the end.
class PrizeBoard : public ScatterBonus {
public:
    explicit PrizeBoard(const Json& settings) : ScatterBonus(settings), picks_(settings.at("picks")) {
        for (const auto& [kind, type] : TYPES)
            for (const int amount : settings.at("prizes").value(kind, std::vector<int>()))
                prizes_.push_back({{"type", type}, {"amount", amount}, {"picked", false}});
    }

    Json step(Play& play, Bonus& bonus, const StepRequest& request) const override {
        if (!bonus.state.contains("board"))
            bonus.state["board"] = shuffled(play.world.luck);
        if (request.options == OPENING)
            --bonus.step; // it is no step, however often it comes
        else
            pick(bonus.state["board"], request.options, play.world.takeForcedLuck());

        const Tally tally = tallyOf(bonus);
        const Cents win = tally.picksLeft > 0 ? 0 : tally.bets * tally.multiplier * bonus.stake.total();
        play.account.balance += win;
        if (tally.picksLeft == 0)
            play.finish();
        return {{"win", coins(win)}, {"data", describeBoard(bonus)}};
    }

    Json restore(Play& play, const Bonus& bonus) const override {
        return bonus.state.contains("board") ? Json{{"data", describeBoard(bonus)}} : play.describeTrigger(bonus);
    }

    std::string sampleChoice(const Bonus& bonus) const override { return std::to_string(bonus.step); }

private:
    enum Type { Coins = 1, Picks = 3, Multiplier = 5, TopPrize = 6 };
    static constexpr std::array<std::pair<const char*, Type>, 4> TYPES{
        {{"coins", Coins}, {"picks", Picks}, {"multiplier", Multiplier}, {"jackpot", TopPrize}}};
    static constexpr std::string_view OPENING = "0";

    struct Tally {
        int picksLeft;
        int multiplier = 1;
        int bets = 0;
    };

    Json shuffled(Dice& dice) const {
        std::vector<Json> board = prizes_;
        for (std::size_t left = board.size(); left > 1; --left)
            std::swap(board[left - 1], board[static_cast<std::size_t>(dice.below(left))]);
        return board;
    }

    /// Forced luck moves the jackpot under the pick, and forced bad luck plain coins, as long as there are any.
    static void pick(Json& board, const std::string& number, std::optional<bool> luck) {
        for (std::size_t index = 0; index < board.size(); ++index) {
            if (number != std::to_string(index + 1) || board[index]["picked"] == true)
                continue;
            const auto wanted = std::find_if(board.begin(), board.end(), [luck](const Json& prize) {
                return luck && prize.at("picked") == false && prize.at("type") == (*luck ? TopPrize : Coins);
            });
            if (wanted != board.end())
                wanted->swap(board[index]);
            board[index]["picked"] = true;
            return;
        }
        throw std::runtime_error("the board has no closed target " + number);
    }

    Tally tallyOf(const Bonus& bonus) const {
        Tally tally{picks_};
        int closed = 0;
        for (const Json& prize : bonus.state.at("board")) {
            if (prize.at("picked") == false) {
                ++closed;
                continue;
            }
            const Type type = prize.at("type");
            int& figure = type == Picks ? tally.picksLeft : type == Multiplier ? tally.multiplier : tally.bets;
            figure += prize.at("amount").get<int>();
            --tally.picksLeft;
        }
        tally.picksLeft = std::min(tally.picksLeft, closed);
        return tally;
    }

    /// What has not been picked stays a secret until the end.
    Json describeBoard(const Bonus& bonus) const {
        const Tally tally = tallyOf(bonus);
        Json items = Json::object();
        int number = 0;
        for (const Json& prize : bonus.state.at("board")) {
            ++number;
            const bool picked = prize.at("picked");
            const Type type = prize.at("type");
            const int amount = prize.at("amount");
            const Json value =
                type == Coins || type == TopPrize ? Json(coins(amount * bonus.stake.total())) : Json(amount);
            if (picked || tally.picksLeft == 0)
                items["id" + std::to_string(number)] = {{"type", type}, {"value", value}, {"selected", picked ? 1 : 0}};
        }
        return {{"items", items},
                {"countStep", tally.picksLeft},
                {"coinsMultiplier", tally.multiplier},
                {"coins", tally.bets * bonus.stake.lines},
                {"finished", tally.picksLeft == 0 ? 1 : 0}};
    }

    int picks_;
    std::vector<Json> prizes_;
};

/// A wheel of `sectors`, each `{"coins": n}` times the total bet, or `{"jackpot": level, "coins": n}`, which pays
/// the same way and makes the player the last winner of that level, as the game's jackpot rule shows them. The
/// top level needs a bet per line of `bigJackpotBet`: below it the wheel steps back, and pays the sector before.
/// Forced luck gives the first sector for a win and the last for a loss.
class JackpotWheel : public ScatterBonus {
public:
    explicit JackpotWheel(const Json& settings)
        : ScatterBonus(settings), sectors_(settings.at("sectors")), bigJackpotBet_(settings.at("bigJackpotBet")) {
        if (sectors_.empty())
            throw std::runtime_error("a wheel needs sectors");
    }

    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        const std::size_t index = turn(play.world);
        const Json& sector = sectors_[index];
        const bool stepsBack =
            sector.value("jackpot", -1) == TOP_LEVEL && toCoins(bonus.stake.lineBet) < bigJackpotBet_;
        const Json& paid = stepsBack ? sectors_[(index + sectors_.size() - 1) % sectors_.size()] : sector;
        const Cents win = toCents(paid.at("coins").get<double>() * toCoins(bonus.stake.total()));
        play.account.balance += win;
        play.finish();
        Json data{{"position", index + 1}};
        Json reply{{"win", coins(win)}};
        if (const int level = paid.value("jackpot", -1); level >= 0) {
            const std::string pic = pictureAddress(play.world.options.origin, socialPlayer().id);
            data["name"] = socialPlayer().name;
            data["pic"] = pic;
            play.seat.progress[WINNERS][std::to_string(level)] = {{"name", socialPlayer().name}, {"pic", pic}};
            // The pot starts again, and the reply says at what, so that its plaque shows it once the wheel is done.
            Json described;
            for (const Feature* feature : play.game.enabledFeatures()) {
                feature->restartPot(play, static_cast<std::size_t>(level));
                feature->describe(play, described);
            }
            if (described.contains("jvalue"))
                reply["jvalue"] = described["jvalue"];
        }
        reply["data"] = std::move(data);
        return reply;
    }

    Json restore(Play& play, const Bonus& bonus) const override { return play.describeTrigger(bonus); }

    /// Where the last winners are kept, for the jackpot rule to show.
    static constexpr const char* WINNERS = "jackpotWinners";

private:
    static constexpr int TOP_LEVEL = 1;

    std::size_t turn(World& world) const {
        if (const auto isLucky = world.takeForcedLuck())
            return *isLucky ? 0 : sectors_.size() - 1;
        return static_cast<std::size_t>(world.luck.below(sectors_.size()));
    }

    Json sectors_;
    double bigJackpotBet_;
};

/// A pick of one of `targets` that wins one of `counts` picks on a second board of `prizes`, in total bets, which the
/// player picks from until the picks are used up. The win is paid at the end.
class TwoPartPick : public ScatterBonus {
public:
    explicit TwoPartPick(const Json& settings)
        : ScatterBonus(settings),
          counts_(settings.at("counts").get<std::vector<int>>()),
          prizes_(settings.at("prizes").get<std::vector<double>>()),
          targets_(settings.at("targets")) {}

    Json step(Play& play, Bonus& bonus, const StepRequest& request) const override {
        if (!bonus.state.contains("count"))
            return pickCount(play, bonus);
        Picks board = boardOf(bonus);
        const int count = bonus.state["count"];
        if (isItem(request.options) && !board.contains(request.options) && std::ssize(board) < count)
            board.emplace(request.options, play.world.luck.pick(hidden(board)));
        bonus.state["picked"] = board;

        Json data = describeBoard(bonus, board);
        const bool over = std::ssize(board) >= count;
        data["finish"] = over ? 1 : 0;
        if (over) {
            addUnpicked(play, bonus, board, data);
            play.account.balance += winOf(bonus, board);
            play.finish();
        }
        return {{"win", coins(winOf(bonus, board))}, {"data", std::move(data)}};
    }

    Json restore(Play& play, const Bonus& bonus) const override {
        if (!bonus.state.contains("count"))
            return play.describeTrigger(bonus);
        Json data = describeBoard(bonus, boardOf(bonus));
        data["count"] = bonus.state["count"];
        return {{"data", std::move(data)}};
    }

    std::string sampleChoice(const Bonus& bonus) const override { return std::to_string(boardOf(bonus).size() + 1); }

    /// The game counts its steps from 0.
    int restoredVersion(const Bonus& bonus) const override { return bonus.step - 1; }

private:
    using Picks = std::map<std::string, double>;

    static Picks boardOf(const Bonus& bonus) { return bonus.state.value("picked", Picks()); }

    /// The first board shows what the other targets would have won. A scenario's luck wins the most picks, or the
    /// fewest.
    Json pickCount(Play& play, Bonus& bonus) const {
        const std::optional<bool> forced = play.world.takeForcedLuck();
        const int count =
            forced ? (*forced ? std::ranges::max(counts_) : std::ranges::min(counts_)) : play.world.luck.pick(counts_);
        bonus.state["count"] = count;
        Json items = Json::array();
        for (int target = 0; target < targets_; ++target)
            items.push_back(play.world.luck.pick(counts_));
        return {{"data", {{"count", count}, {"items", std::move(items)}}}};
    }

    bool isItem(const std::string& option) const {
        for (int number = 1; number <= std::ssize(prizes_); ++number)
            if (option == std::to_string(number))
                return true;
        return false;
    }

    std::vector<double> hidden(const Picks& board) const {
        std::vector<double> left = prizes_;
        for (const auto& [item, prize] : board)
            if (const auto found = std::find(left.begin(), left.end(), prize); found != left.end())
                left.erase(found);
        return left;
    }

    static Cents amountOf(const Bonus& bonus, double prize) { return toCents(toCoins(bonus.stake.total()) * prize); }

    static Cents winOf(const Bonus& bonus, const Picks& board) {
        Cents win = 0;
        for (const auto& [item, prize] : board)
            win += amountOf(bonus, prize);
        return win;
    }

    static Json describeBoard(const Bonus& bonus, const Picks& board) {
        Json data{{"sum", coins(winOf(bonus, board))}};
        for (const auto& [item, prize] : board)
            data["id" + item] = {{"value", coins(amountOf(bonus, prize))}, {"selected", 1}};
        return data;
    }

    void addUnpicked(Play& play, const Bonus& bonus, Picks board, Json& data) const {
        for (int number = 1; number <= std::ssize(prizes_); ++number) {
            const std::string item = std::to_string(number);
            if (board.contains(item))
                continue;
            board.emplace(item, play.world.luck.pick(hidden(board)));
            data["id" + item] = {{"value", coins(amountOf(bonus, board[item]))}, {"selected", 0}};
        }
    }

    std::vector<int> counts_;
    std::vector<double> prizes_;
    int targets_;
};

/// A board of `targets` whose picks each show one of as many kinds as `coins` has; the first kind picked three times
/// ends the board and wins its `coins`, the arrows that the player then places round two wheels. The left wheel's
/// sectors are `spins`, the right one's `multipliers`, each the awarded spins that it `awards` and their `multiplier`;
/// the best sector that the stop or a placed arrow lights wins. The game opens with a step of its own, and counts its
/// steps from 0.
class ItemsAndWheels : public ScatterBonus {
public:
    explicit ItemsAndWheels(const Json& settings)
        : ScatterBonus(settings),
          targets_(settings.at("targets")),
          coins_(settings.at("coins").get<std::vector<int>>()),
          spins_(settings.at("spins").get<std::vector<int>>()),
          multipliers_(settings.at("multipliers")) {}

    Json step(Play& play, Bonus& bonus, const StepRequest& request) const override {
        if (!bonus.state.contains("level")) {
            bonus.state["level"] = 1;
            return {{"data", {{"level", 1}}}};
        }
        if (bonus.state["level"] == 1)
            return pick(play, bonus, request.options);
        return turnWheels(play, bonus, request.options);
    }

    Json restore(Play& play, const Bonus& bonus) const override {
        if (!bonus.state.contains("level"))
            return play.describeTrigger(bonus);
        Json data = describeBoard(boardOf(bonus));
        data["level"] = bonus.state["level"];
        data["coins"] = bonus.state.value("coins", 0);
        return {{"data", std::move(data)}};
    }

    std::string sampleChoice(const Bonus& bonus) const override {
        if (bonus.state.value("level", 1) == 1)
            return std::to_string(boardOf(bonus).size() + 1);
        return flagsFor(bonus.state.value("coins", 0));
    }

    int restoredVersion(const Bonus& bonus) const override { return bonus.step - 1; }

    std::vector<std::string> awards() const override {
        std::vector<std::string> names;
        for (const Json& sector : multipliers_)
            names.push_back(sector.at("awards"));
        return names;
    }

private:
    using Board = std::map<std::string, int>;
    static constexpr int FULL_COUNT = 3;
    static constexpr int ARROWS = 5;
    static constexpr int LEFT_ARROWS = 3;
    static constexpr std::array LEFT_OFFSETS{2, 4, 6};
    static constexpr std::array RIGHT_OFFSETS{5, 7};

    static Board boardOf(const Bonus& bonus) { return bonus.state.value("board", Board()); }

    static Json describeBoard(const Board& board) {
        Json items = Json::object();
        for (const auto& [item, kind] : board)
            items["id" + item] = {{"type", 0}, {"value", kind}, {"selected", 1}};
        return {{"items", std::move(items)}};
    }

    static std::string flagsFor(int picks) {
        std::string flags;
        for (int arrow = 0; arrow < ARROWS; ++arrow)
            flags += std::string(arrow == 0 ? "" : ",") + (arrow < picks ? "1" : "0");
        return flags;
    }

    int kinds() const { return static_cast<int>(coins_.size()); }

    /// With more targets than twice the kinds, some kind always fills. Forced luck gives the kind of most coins for a
    /// win, and the first for a loss.
    int drawKind(Play& play) const {
        if (const std::optional<bool> forced = play.world.takeForcedLuck())
            return *forced ? kinds() : 1;
        return play.world.luck.below(coins_.size()) + 1;
    }

    Json pick(Play& play, Bonus& bonus, const std::string& option) const {
        Board board = boardOf(bonus);
        const int number = std::atoi(option.c_str());
        if (number < 1 || number > targets_)
            throw GameError::Parameters;
        if (!board.contains(option))
            board.emplace(option, drawKind(play));
        bonus.state["board"] = board;
        const int kind = board.at(option);
        const auto picked = std::ranges::count_if(board, [kind](const auto& entry) { return entry.second == kind; });
        Json data = describeBoard(board);
        if (picked < FULL_COUNT) {
            data["level"] = 1;
            return {{"data", std::move(data)}};
        }
        bonus.state["level"] = 2;
        bonus.state["coins"] = coins_.at(kind - 1);
        for (int other = 1; other <= targets_; ++other)
            if (!board.contains(std::to_string(other)))
                data["items"]["id" + std::to_string(other)] = {
                    {"type", 0}, {"value", play.world.luck.below(coins_.size()) + 1}, {"selected", 0}};
        data.update({{"level", 2}, {"finishLevel", 1}, {"coins", bonus.state["coins"]}});
        return {{"data", std::move(data)}};
    }

    template <class Sectors, class Offsets>
    static std::vector<std::size_t> lit(const Sectors& sectors, std::size_t stop, const std::vector<bool>& on,
                                        int firstArrow, const Offsets& offsets) {
        std::vector<std::size_t> found{stop};
        for (std::size_t k = 0; k < offsets.size(); ++k)
            if (on.at(firstArrow + k))
                found.push_back((stop + offsets[k]) % sectors.size());
        return found;
    }

    Json turnWheels(Play& play, Bonus& bonus, const std::string& options) const {
        std::vector<bool> on;
        for (std::size_t at = 0; at < options.size(); at += 2)
            on.push_back(options[at] == '1');
        if (on.size() != ARROWS)
            throw GameError::Parameters;
        const auto left = static_cast<std::size_t>(play.world.luck.below(spins_.size()));
        const auto right = static_cast<std::size_t>(play.world.luck.below(multipliers_.size()));
        int spins = 0;
        for (const std::size_t sector : lit(spins_, left, on, 0, LEFT_OFFSETS))
            spins = std::max(spins, spins_[sector]);
        std::size_t best = right;
        for (const std::size_t sector : lit(multipliers_, right, on, LEFT_ARROWS, RIGHT_OFFSETS))
            if (multiplierOf(sector) > multiplierOf(best))
                best = sector;
        play.continueAs(bonus, multipliers_.at(best).at("awards"), spins);
        return {{"data",
                 {{"spinsPosition", left},
                  {"multiplierPosition", right},
                  {"spins", spins},
                  {"spinsMultiplier", multiplierOf(best)}}}};
    }

    int multiplierOf(std::size_t sector) const { return multipliers_.at(sector).value("multiplier", 1); }

    int targets_;
    std::vector<int> coins_;
    std::vector<int> spins_;
    Json multipliers_;
};

/// A bonus that names one of `wilds` as an extra wild for the `spins` free spins that follow, in which that symbol
/// shows, and pays, as its gold form: the symbol `goldOffset` higher, which the rules give as a wild. The request that
/// names it has version 0, and the spins count from the next. The symbol follows from the bonus's key, so a game that
/// is reopened before that request is shown the same one.
class ExtraWild : public ScatterBonus {
public:
    explicit ExtraWild(const Json& settings)
        : ScatterBonus(settings),
          wilds_(settings.at("wilds").get<std::vector<int>>()),
          spins_(settings.at("spins")),
          goldOffset_(settings.at("goldOffset")) {
        if (wilds_.empty())
            throw std::runtime_error("an extra wild needs symbols to choose from");
    }

    void begin(const Machine& machine, Bonus& bonus) const override {
        ScatterBonus::begin(machine, bonus);
        bonus.granted = spins_;
    }

    Json step(Play& play, Bonus& bonus, const StepRequest& request) const override {
        if (request.version == 0 && !isNamed(bonus)) {
            bonus.state[NAMED] = true;
            // Naming the symbol is no spin.
            bonus.step = 0;
            return {{"data", {{"wild", wildOf(bonus)}}}};
        }
        bonus.state[NAMED] = true;
        SpinRules rules;
        rules.cover = [this, wild = wildOf(bonus)](Window& window) {
            std::replace(window.begin(), window.end(), wild, wild + goldOffset_);
        };
        return countedStep(play, bonus, play.payOut(play.spin(rules), bonus));
    }

    /// Until the first spin the game shows the symbol again; from then on it goes on with the spins. Either way the
    /// restore has the symbol's "data", without which the game would start afresh.
    Json restore(Play& play, const Bonus& bonus) const override {
        Json restore = bonus.step > 1 ? countedRestore(play, bonus) : play.describeTrigger(bonus);
        restore["counter"] = bonus.stepsLeft();
        restore["data"] = {{"wild", wildOf(bonus)}};
        return restore;
    }

    /// Once named, the symbol, which a game that reopens in the spins reads from there.
    std::string announcedOptions(const Bonus& bonus) const override {
        return std::to_string(isNamed(bonus) ? wildOf(bonus) : bonus.granted);
    }

private:
    static constexpr const char* NAMED = "named";

    static bool isNamed(const Bonus& bonus) { return bonus.state.value(NAMED, false); }

    int wildOf(const Bonus& bonus) const {
        Dice dice(std::hash<std::string>()(bonus.key));
        return dice.pick(wilds_);
    }

    std::vector<int> wilds_;
    int spins_;
    int goldOffset_;
};

/// A board of `targets` from which the player opens `picks`, each an item of one of three colours (1 blue, 2 red,
/// 3 yellow); then three wheels of `blue`, `red` and `yellow` sectors turn once. Each item of a colour lights one
/// more arrow of its wheel, up to three, and each lit arrow wins the sector that lies its offset past the wheel's
/// stop: blue and red sectors in line bets, yellow ones a multiplier of their sum. The game opens with a step of
/// its own, and counts its steps from 0.
class ThreePartWheels : public ScatterBonus {
public:
    explicit ThreePartWheels(const Json& settings)
        : ScatterBonus(settings),
          targets_(settings.at("targets")),
          picks_(settings.at("picks")),
          wheels_{settings.at("blue").get<std::vector<int>>(), settings.at("red").get<std::vector<int>>(),
                  settings.at("yellow").get<std::vector<int>>()} {
        for (const auto& sectors : wheels_)
            if (sectors.size() != SECTORS)
                throw std::runtime_error("each wheel of the three-part bonus needs 20 sectors");
    }

    Json step(Play& play, Bonus& bonus, const StepRequest& request) const override {
        if (!bonus.state.contains("level")) {
            bonus.state["level"] = 1;
            return {{"data", {{"level", 1}, {"countStep", picks_}}}};
        }
        if (bonus.state["level"] == 1)
            return pick(play, bonus, request.options);
        return turnWheels(play, bonus);
    }

    Json restore(Play& play, const Bonus& bonus) const override {
        if (!bonus.state.contains("level"))
            return play.describeTrigger(bonus);
        const Board board = boardOf(bonus);
        Json data = describeBoard(board);
        data["level"] = bonus.state["level"];
        data["countStep"] = picks_ - std::ssize(board);
        return {{"data", std::move(data)}};
    }

    std::string sampleChoice(const Bonus& bonus) const override {
        if (!bonus.state.contains("level"))
            return "0";
        if (bonus.state["level"] == 2)
            return "1";
        const Board board = boardOf(bonus);
        for (int target = 1;; ++target)
            if (!board.contains(std::to_string(target)))
                return std::to_string(target);
    }

    int restoredVersion(const Bonus& bonus) const override { return bonus.step - 1; }

private:
    /// The colour of each item picked, by its number from 1.
    using Board = std::map<std::string, int>;
    static constexpr std::size_t SECTORS = 20;
    static constexpr int COLOURS = 3;
    static constexpr int MOST_ARROWS = 3;
    /// For each wheel, the sectors past its stop that its arrows point at, the first arrow first.
    static constexpr std::array<std::array<int, MOST_ARROWS>, COLOURS> OFFSETS{{{2, 1, 0}, {2, 0, 19}, {1, 19, 16}}};
    static constexpr std::array<const char*, COLOURS> NAMES{"blue", "red", "yellow"};

    static Board boardOf(const Bonus& bonus) { return bonus.state.value("board", Board()); }

    static Json item(int colour, bool selected) {
        return {{"type", 0}, {"value", colour}, {"selected", selected ? 1 : 0}};
    }

    static Json describeBoard(const Board& board) {
        Json items = Json::object();
        for (const auto& [number, colour] : board)
            items["id" + number] = item(colour, true);
        return {{"items", std::move(items)}};
    }

    Json pick(Play& play, Bonus& bonus, const std::string& option) const {
        Board board = boardOf(bonus);
        const int number = std::atoi(option.c_str());
        if (number < 1 || number > targets_ || board.contains(option))
            throw GameError::Parameters;
        board.emplace(option, play.world.luck.below(COLOURS) + 1);
        bonus.state["board"] = board;
        const int left = picks_ - static_cast<int>(board.size());
        Json data = describeBoard(board);
        data["countStep"] = left;
        if (left > 0) {
            data.update({{"level", 1}, {"finishLevel", 0}});
            return {{"data", std::move(data)}};
        }
        bonus.state["level"] = 2;
        for (int other = 1; other <= targets_; ++other)
            if (!board.contains(std::to_string(other)))
                data["items"]["id" + std::to_string(other)] = item(play.world.luck.below(COLOURS) + 1, false);
        data.update({{"level", 2}, {"finishLevel", 1}});
        return {{"data", std::move(data)}};
    }

    Json turnWheels(Play& play, Bonus& bonus) const {
        std::array<int, COLOURS> arrows{};
        for (const auto& [number, colour] : boardOf(bonus))
            arrows.at(static_cast<std::size_t>(colour - 1)) += 1;
        Json data = Json::object();
        std::array<int, COLOURS> sums{};
        for (std::size_t wheel = 0; wheel < wheels_.size(); ++wheel) {
            const auto stop = static_cast<std::size_t>(play.world.luck.below(SECTORS));
            for (int arrow = 0; arrow < std::min(arrows.at(wheel), MOST_ARROWS); ++arrow)
                sums.at(wheel) += wheels_[wheel][(stop + OFFSETS.at(wheel).at(arrow)) % SECTORS];
            data[std::string(NAMES.at(wheel)) + "Position"] = stop;
        }
        const Cents lineBet = bonus.stake.lineBet;
        const int lineBets = (sums[0] + sums[1]) * std::max(1, sums[2]);
        data.update({{"blueWin", coins(lineBet * sums[0])},
                     {"redWin", coins(lineBet * sums[1])},
                     {"yellowWin", sums[2]},
                     {"coins", lineBets}});
        const Cents win = lineBet * lineBets;
        play.account.balance += win;
        play.finish();
        return {{"win", coins(win)}, {"data", std::move(data)}};
    }

    int targets_;
    int picks_;
    std::array<std::vector<int>, COLOURS> wheels_;
};

constexpr std::array KINDS{
    Kind{"freeSpinChoice", "bonus", make<FreeSpinChoice>},
    Kind{"freeSpinWheel", "bonus", make<FreeSpinWheel>},
    Kind{"gamble", "gamble", make<Gamble>},
    Kind{"pickUntilFinish", "bonus", make<PickUntilFinish>},
    Kind{"prizeBoard", "bonus", make<PrizeBoard>},
    Kind{"jackpotWheel", "wheel", make<JackpotWheel>},
    Kind{"twoPartPick", "picks", make<TwoPartPick>},
    Kind{"itemsAndWheels", "wheels", make<ItemsAndWheels>},
    Kind{"diceBoard", "dice", makeDiceBoard},
    Kind{"basketsAndJars", "jars", makeBasketsAndJars},
    Kind{"extraWild", "bonus", make<ExtraWild>},
    Kind{"threePartWheels", "bonus", make<ThreePartWheels>},
    Kind{"freeSpinMysteryChoice", "bonus", make<FreeSpinMysteryChoice>},
};

} // namespace

std::span<const Kind> bonusGameKinds() {
    return KINDS;
}

} // namespace solvenna::devserver
