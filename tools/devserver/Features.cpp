// The kinds of feature that a rules file can name. To add one, write its class and give it a row in `KINDS`.
#include "devserver/Feature.h"

#include "devserver/Play.h"
#include "devserver/Routes.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace solvenna::devserver {
namespace {

/// Most features are won by this many reels that show their symbol.
constexpr int USUAL_TRIGGER_COUNT = 3;

const Window& finalWindow(const Spin& spin) {
    return spin.boards.back().window;
}

/// A bonus that is won when enough reels show one symbol. Settings: `symbol`, and `count` unless it is three.
class ScatterBonus : public Feature {
public:
    explicit ScatterBonus(const Json& settings)
        : symbol_(settings.at("symbol")), count_(settings.value("count", USUAL_TRIGGER_COUNT)) {}

    bool isWonBy(const Machine& machine, const Spin& spin) const override {
        return countReels(machine.find(finalWindow(spin), symbol_)) >= count_;
    }

    bool isWonNarrowlyBy(const Machine& machine, const Spin& spin) const override {
        return countReels(machine.find(finalWindow(spin), symbol_)) == count_;
    }

    void begin(const Machine& machine, Bonus& bonus) const override {
        bonus.cells = machine.find(bonus.window, symbol_);
    }

protected:
    /// The entry of a list that begins with the prize for the fewest symbols that win.
    int prizeFor(const std::vector<int>& prizes, const Cells& cells) const {
        return prizes.at(std::min(static_cast<std::size_t>(countReels(cells) - count_), prizes.size() - 1));
    }

    int symbol_;
    int count_;
};

/// The reply to a step of a bonus that counts its spins; ends the bonus after the last.
Json countedStep(Play& play, const Bonus& bonus, Json node) {
    const int left = bonus.stepsLeft() - 1;
    if (left <= 0)
        play.finish();
    return {{"counter", left},
            {"gamewin", coins(bonus.triggerWin)},
            {"summ", coins(bonus.totalWin)},
            {"data", std::move(node)}};
}

/// Before its first step such a bonus resumes from the spin that won it, later from its counters.
Json countedRestore(const Play& play, const Bonus& bonus) {
    if (bonus.step == 1)
        return play.describeTrigger(bonus);
    return {{"all", bonus.granted},
            {"counter", bonus.stepsLeft()},
            {"gamewin", coins(bonus.triggerWin)},
            {"summ", coins(bonus.totalWin)}};
}

class GiftSpins : public Feature {
public:
    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        return countedStep(play, bonus, play.payOut(play.spin({}), bonus));
    }

    Json restore(Play& play, const Bonus& bonus) const override { return countedRestore(play, bonus); }
};

/// Settings: `spins`; optionally `extraSpins` (won the same way inside the run), `announcesExtraSpins` (the spin that
/// wins them names the bonus again), `multiplier`, and `expanding: {symbol, shownAs}`, a symbol that fills its reels
/// after the lines have been paid and then pays on every line, adjacent or not.
class FreeSpins : public ScatterBonus {
public:
    explicit FreeSpins(const Json& settings)
        : ScatterBonus(settings),
          spins_(settings.at("spins").get<std::vector<int>>()),
          extraSpins_(settings.value("extraSpins", std::vector<int>())),
          announcesExtraSpins_(settings.value("announcesExtraSpins", false)),
          multiplier_(settings.value("multiplier", 1)) {
        if (settings.contains("expanding")) {
            expanding_ = settings.at("expanding").at("symbol");
            expandingShownAs_ = settings.at("expanding").at("shownAs");
        }
    }

    void begin(const Machine& machine, Bonus& bonus) const override {
        ScatterBonus::begin(machine, bonus);
        bonus.granted = prizeFor(spins_, bonus.cells);
    }

    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        SpinRules rules;
        rules.multiplier = multiplier_;
        rules.prize = [&](const Spin& spin) { return addsSpins(play.machine(), spin) ? this : nullptr; };
        const Spin spin = play.spin(rules);
        Json node = play.payOut(spin, bonus);
        if (expanding_ != 0)
            expand(play, bonus, spin, node);
        if (!addsSpins(play.machine(), spin))
            return countedStep(play, bonus, std::move(node));

        ScatterBonus::begin(play.machine(), bonus);
        const int added = prizeFor(extraSpins_, bonus.cells);
        bonus.granted += added;
        if (announcesExtraSpins_)
            play.announce(bonus, node);
        Json reply = countedStep(play, bonus, std::move(node));
        reply["increaseCount"] = added;
        return reply;
    }

    Json restore(Play& play, const Bonus& bonus) const override {
        Json restore = countedRestore(play, bonus);
        if (bonus.step > 1 && multiplier_ > 1) {
            restore["mp"] = multiplier_;
            restore["data"] = {{"spinsMultiplier", multiplier_}};
        }
        return restore;
    }

private:
    bool addsSpins(const Machine& machine, const Spin& spin) const {
        return !extraSpins_.empty() && isWonBy(machine, spin);
    }

    void expand(Play& play, Bonus& bonus, const Spin& spin, Json& node) const {
        const Machine& machine = play.machine();
        Window window = spin.boards.front().window;
        const Cells reels = machine.find(window, expanding_);
        const int count = countReels(reels);
        const Cents linePrize = play.stake.lineBet * machine.symbol(expanding_).paysFor(count) * multiplier_;
        if (linePrize == 0)
            return;

        for (int line = 1; line <= play.stake.lines; ++line) {
            Cells cells = machine.lines[static_cast<std::size_t>(line - 1)];
            for (std::size_t reel = 0; reel < cells.size(); ++reel)
                cells[reel] = reels[reel] == 0 ? 0 : cells[reel] + 1;
            node["pseudo"].push_back(describeWin({line, expanding_, count, linePrize, cells}));
        }
        const Cents prize = linePrize * play.stake.lines;
        play.account.balance += prize;
        bonus.totalWin += prize;
        std::replace(window.begin(), window.end(), expanding_, expandingShownAs_);
        node["wheels"] = window;
        node["win"] = coins(spin.win() + prize);
        node["balance"] = coins(play.account.balance);
    }

    std::vector<int> spins_;
    std::vector<int> extraSpins_;
    bool announcesExtraSpins_;
    int multiplier_;
    int expanding_ = 0;
    int expandingShownAs_ = 0;
};

/// Free spins that no spin wins: a bonus game hands over to them. Settings, all optional: `multiplier`, and
/// `wildReels` (from 0), which show nothing but the symbol `wild`.
class AwardedSpins : public Feature {
public:
    explicit AwardedSpins(const Json& settings)
        : multiplier_(settings.value("multiplier", 1)),
          wildReels_(settings.value("wildReels", std::vector<std::size_t>())),
          wild_(wildReels_.empty() ? 0 : settings.at("wild").get<int>()) {}

    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        SpinRules rules;
        rules.multiplier = multiplier_;
        rules.cover = [this, rows = static_cast<std::size_t>(play.machine().rows)](Window& window) {
            for (const std::size_t reel : wildReels_)
                for (std::size_t row = 0; row < rows; ++row)
                    window.at(reel * rows + row) = wild_;
        };
        return countedStep(play, bonus, play.payOut(play.spin(rules), bonus));
    }

    Json restore(Play& play, const Bonus& bonus) const override { return countedRestore(play, bonus); }

private:
    int multiplier_;
    std::vector<std::size_t> wildReels_;
    int wild_;
};

/// Awarded free spins in which every `wild` stays, shown as `heldAs` from the next spin on. The symbols of `alsoWild`
/// land as wilds too.
class StickySpins : public Feature {
public:
    explicit StickySpins(const Json& settings)
        : wild_(settings.at("wild")),
          heldAs_(settings.at("heldAs")),
          alsoWild_(settings.value("alsoWild", std::vector<int>())) {}

    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        SpinRules rules;
        rules.cover = [this, last = bonus.step > 1 ? bonus.window : Window()](Window& window) {
            for (const int symbol : alsoWild_)
                std::replace(window.begin(), window.end(), symbol, wild_);
            for (std::size_t cell = 0; cell < last.size(); ++cell)
                if (last[cell] == wild_ || last[cell] == heldAs_)
                    window.at(cell) = heldAs_;
        };
        return countedStep(play, bonus, play.payOut(play.spin(rules), bonus));
    }

    Json restore(Play& play, const Bonus& bonus) const override { return countedRestore(play, bonus); }

private:
    int wild_;
    int heldAs_;
    std::vector<int> alsoWild_;
};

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

private:
    Json choices_;
    int wild_;
    int filler_;
};

/// A wheel that is turned once. Each of its `sectors`, all equally likely, awards `spins` of the feature `awards`.
/// Forced luck gives the first sector for a win and the last for a loss.
class FreeSpinWheel : public ScatterBonus {
public:
    explicit FreeSpinWheel(const Json& settings) : ScatterBonus(settings) {
        for (const Json& sector : settings.at("sectors"))
            sectors_.push_back({sector.at("awards"), sector.at("spins")});
        if (sectors_.empty())
            throw std::runtime_error("a wheel needs sectors");
    }

    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        const std::size_t index = turn(play.world);
        const Sector& sector = sectors_[index];
        play.continueAs(bonus, sector.awards, sector.spins);
        const int variant = play.game.findFeature(sector.awards)->bonusId;
        return {{"data", {{"spinsPosition", index + 1}, {"spins", sector.spins}, {"bonus", std::to_string(variant)}}}};
    }

    Json restore(Play& play, const Bonus& bonus) const override { return play.describeTrigger(bonus); }

private:
    struct Sector {
        std::string awards;
        int spins;
    };

    std::size_t turn(World& world) const {
        if (const auto isLucky = world.takeForcedLuck())
            return *isLucky ? 0 : sectors_.size() - 1;
        return static_cast<std::size_t>(world.luck.below(sectors_.size()));
    }

    std::vector<Sector> sectors_;
};

/// The reels that show the symbol stay and the others spin again. One more of it wins its higher prize and, while a
/// reel is left to spin, another respin.
class Respin : public ScatterBonus {
public:
    using ScatterBonus::ScatterBonus;

    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        const auto reelsWithSymbol = [&](const Spin& spin) {
            return countReels(play.machine().find(finalWindow(spin), symbol_));
        };
        const int held = countReels(bonus.cells);
        SpinRules rules;
        rules.held = bonus.cells;
        rules.heldStops = bonus.stops;
        rules.adjust = [&](Spin& spin) {
            std::erase_if(spin.boards.front().wins,
                          [&](const Win& win) { return win.symbol == symbol_ && win.count == held; });
        };
        rules.prize = [&](const Spin& spin) {
            const int count = reelsWithSymbol(spin);
            return count > held && count < play.machine().reels() ? this : nullptr;
        };

        const Spin spin = play.spin(rules);
        Json node = play.payOut(spin, bonus);
        if (rules.prize(spin))
            play.award(*this, spin, node);
        play.finish();
        return {{"data", std::move(node)}};
    }

    /// An earlier respin's win has been counted already, so this is not described as a trigger.
    Json restore(Play& play, const Bonus& bonus) const override {
        Json restore{{"wheels", bonus.window}};
        play.announce(bonus, restore);
        return restore;
    }

    bool isWonBy(const Machine& machine, const Spin& spin) const override {
        const int count = countReels(machine.find(finalWindow(spin), symbol_));
        return count >= count_ && count < machine.reels();
    }
};

/// A reel full of `symbol` wins `respins` respins, during which every such reel stays.
class FixedRespins : public Feature {
public:
    explicit FixedRespins(const Json& settings) : symbol_(settings.at("symbol")), respins_(settings.at("respins")) {}

    bool isWonBy(const Machine& machine, const Spin& spin) const override {
        return countReels(machine.findStacks(finalWindow(spin), symbol_)) > 0;
    }

    bool isWonNarrowlyBy(const Machine& machine, const Spin& spin) const override {
        return countReels(machine.findStacks(finalWindow(spin), symbol_)) == 1;
    }

    void begin(const Machine& machine, Bonus& bonus) const override {
        bonus.cells = machine.findStacks(bonus.window, symbol_);
        bonus.granted = respins_;
    }

    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        const auto stacksOf = [&](const Window& window) { return play.machine().findStacks(window, symbol_); };
        SpinRules rules;
        rules.held = stacksOf(bonus.window);
        rules.heldStops = bonus.stops;
        rules.prize = [&](const Spin& spin) { return stacksOf(finalWindow(spin)) != rules.held ? this : nullptr; };
        return countedStep(play, bonus, play.payOut(play.spin(rules), bonus));
    }

    Json restore(Play& play, const Bonus& bonus) const override { return countedRestore(play, bonus); }

private:
    int symbol_;
    int respins_;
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
class Jackpot : public Feature {
public:
    explicit Jackpot(const Json& settings) {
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

struct Kind {
    std::string_view name;
    std::string_view outcome;
    std::unique_ptr<Feature> (*make)(const Json& settings);
};

template <typename Rule>
std::unique_ptr<Feature> make(const Json& settings) {
    return std::make_unique<Rule>(settings);
}

constexpr std::array KINDS{
    Kind{"prizeBoard", "bonus", make<PrizeBoard>},         Kind{"awardedSpins", "", make<AwardedSpins>},
    Kind{"freeSpinWheel", "bonus", make<FreeSpinWheel>},   Kind{"pickUntilFinish", "bonus", make<PickUntilFinish>},
    Kind{"freeSpins", "freespins", make<FreeSpins>},       Kind{"respin", "respin", make<Respin>},
    Kind{"fixedRespins", "respin", make<FixedRespins>},    Kind{"gamble", "gamble", make<Gamble>},
    Kind{"wildMultiplier", "", make<WildMultiplier>},      Kind{"jackpot", "jackpot", make<Jackpot>},
    Kind{"freeSpinChoice", "bonus", make<FreeSpinChoice>}, Kind{"stickySpins", "", make<StickySpins>},
    Kind{"stagedMeter", "freespins", make<StagedMeter>},
};

} // namespace

std::unique_ptr<Feature> makeFeature(const std::string& name, const Json& settings) {
    const std::string kindName = settings.at("kind");
    const auto kind = std::find_if(KINDS.begin(), KINDS.end(), [&](const Kind& row) { return row.name == kindName; });
    if (kind == KINDS.end())
        throw std::runtime_error("the feature " + name + " is of the unknown kind " + kindName);

    auto feature = kind->make(settings);
    feature->name = name;
    feature->outcome = kind->outcome;
    feature->bonusId = settings.value("id", 0);
    feature->enabled = settings.at("enabled");
    return feature;
}

std::unique_ptr<Feature> makeGiftSpins() {
    constexpr int GIFT_BONUS_ID = 10;
    auto feature = std::make_unique<GiftSpins>();
    feature->name = GIFT_SPINS_NAME;
    feature->bonusId = GIFT_BONUS_ID;
    return feature;
}

} // namespace solvenna::devserver
