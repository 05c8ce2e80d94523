// The features that turn the reels without a stake: free spins and respins.
#include "devserver/features/Kinds.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace solvenna::devserver {
namespace {

/// Settings: `spins`; optionally `extraSpins` (won the same way inside the run), `announcesExtraSpins` (the spin that
/// wins them names the bonus again), `multiplier`, `expanding: {symbol, shownAs}`, a symbol that fills its reels
/// after the lines have been paid and then pays on every line, adjacent or not, and `frozen: {shownAs, adds}`: each
/// `symbol` that lands stays where it is as `shownAs` from the next spin of the run on, every spin brings `adds`
/// more of it on cells that are not held, each by a stop of its reel, and every reply of the run names the run.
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
        if (settings.contains("frozen")) {
            frozenAs_ = settings.at("frozen").at("shownAs");
            frozenAdds_ = settings.at("frozen").at("adds");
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
        if (frozenAs_ != 0)
            rules.cover = [this, &play, last = bonus.window](Window& window) {
                freeze(play.machine(), play.world.luck, last, window);
            };
        const Spin spin = play.spin(rules);
        Json node = play.payOut(spin, bonus);
        if (expanding_ != 0)
            expand(play, bonus, spin, node);
        // The game turns only the symbols of a reply that names its run, and holds its reels only for those.
        if (frozenAs_ != 0)
            node["bonus"] = {{"guid", bonus.key}, {"hash", std::to_string(bonusId)}};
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
        // The symbols that the last spin brought have not frozen yet; naming the run says that they will.
        if (bonus.step > 1 && frozenAs_ != 0)
            restore["data"]["bonus"]["hash"] = std::to_string(bonusId);
        return restore;
    }

private:
    bool addsSpins(const Machine& machine, const Spin& spin) const {
        return !extraSpins_.empty() && isWonBy(machine, spin);
    }

    /// Each symbol that a spin brings lands as its reel's strip can show it: the reel stops afresh with the symbol on
    /// that row, so that the window is still one that the strips make, but for the cells that are held.
    void freeze(const Machine& machine, Dice& luck, const Window& last, Window& window) const {
        const auto rows = static_cast<std::size_t>(machine.rows);
        const auto isHeld = [&](std::size_t cell) { return last.at(cell) == symbol_ || last.at(cell) == frozenAs_; };
        const auto placesOf = [&](std::size_t reel) {
            std::vector<std::size_t> places;
            const std::vector<int>& strip = machine.strips.at(reel);
            for (std::size_t index = 0; index < strip.size(); ++index)
                if (strip[index] == symbol_)
                    places.push_back(index);
            return places;
        };
        std::vector<std::size_t> open;
        for (std::size_t cell = 0; cell < window.size(); ++cell)
            if (!isHeld(cell) && window[cell] != symbol_ && !placesOf(cell / rows).empty())
                open.push_back(cell);
        for (int added = 0; added < frozenAdds_ && !open.empty(); ++added) {
            const std::size_t cell = open.at(static_cast<std::size_t>(luck.below(open.size())));
            const std::size_t reel = cell / rows;
            const std::vector<int>& strip = machine.strips.at(reel);
            const std::vector<std::size_t> places = placesOf(reel);
            const std::size_t top =
                (places.at(static_cast<std::size_t>(luck.below(places.size()))) + strip.size() - cell % rows) %
                strip.size();
            for (std::size_t row = 0; row < rows; ++row)
                window.at(reel * rows + row) = strip.at((top + row) % strip.size());
            std::erase_if(open, [&](std::size_t other) { return other / rows == reel; });
        }
        for (std::size_t cell = 0; cell < window.size(); ++cell)
            if (isHeld(cell))
                window[cell] = frozenAs_;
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
    int frozenAs_ = 0;
    int frozenAdds_ = 0;
};

/// Resumed before its first spin, a run that a bonus game awarded names its spins too, which the spin that won the
/// bonus cannot tell.
Json awardedRestore(const Play& play, const Bonus& bonus) {
    Json restore = countedRestore(play, bonus);
    if (bonus.step == 1)
        restore["data"]["spins"] = bonus.granted;
    return restore;
}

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

    Json restore(Play& play, const Bonus& bonus) const override { return awardedRestore(play, bonus); }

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

    Json restore(Play& play, const Bonus& bonus) const override { return awardedRestore(play, bonus); }

private:
    int wild_;
    int heldAs_;
    std::vector<int> alsoWild_;
};

/// One respin of a chain: it ends its bonus, and one that wins `rules.prize` names the next under a new key.
Json chainedStep(Play& play, Bonus& bonus, const SpinRules& rules) {
    const Spin spin = play.spin(rules);
    Json node = play.payOut(spin, bonus);
    if (const Feature* next = rules.prize(spin))
        play.award(*next, spin, node);
    play.finish();
    return {{"data", std::move(node)}};
}

/// An earlier respin's win has been counted already, so a respin of a chain is not described as a trigger.
Json chainedRestore(Play& play, const Bonus& bonus) {
    Json restore{{"wheels", bonus.window}};
    play.announce(bonus, restore);
    return restore;
}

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
        return chainedStep(play, bonus, rules);
    }

    Json restore(Play& play, const Bonus& bonus) const override { return chainedRestore(play, bonus); }

    bool isWonBy(const Machine& machine, const Spin& spin) const override {
        const int count = countReels(machine.find(finalWindow(spin), symbol_));
        return count >= count_ && count < machine.reels();
    }
};

/// A reel full of `symbol` wins `respins` respins, during which every such reel stays. Optionally `fromReel`, the
/// first reel (from 0) whose stack wins them, and `frozen`: every `symbol` that lands in the run stays too.
class FixedRespins : public Feature {
public:
    explicit FixedRespins(const Json& settings)
        : symbol_(settings.at("symbol")),
          respins_(settings.at("respins")),
          fromReel_(settings.value("fromReel", 0)),
          frozen_(settings.value("frozen", false)) {}

    bool isWonBy(const Machine& machine, const Spin& spin) const override {
        return countReels(winningStacks(machine, finalWindow(spin))) > 0;
    }

    bool isWonNarrowlyBy(const Machine& machine, const Spin& spin) const override {
        return countReels(winningStacks(machine, finalWindow(spin))) == 1;
    }

    void begin(const Machine& machine, Bonus& bonus) const override {
        bonus.cells = winningStacks(machine, bonus.window);
        bonus.granted = respins_;
    }

    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        const auto stacksOf = [&](const Window& window) { return play.machine().findStacks(window, symbol_); };
        SpinRules rules;
        rules.held = stacksOf(bonus.window);
        rules.heldStops = bonus.stops;
        if (frozen_)
            rules.cover = [this, last = bonus.window](Window& window) {
                for (std::size_t cell = 0; cell < last.size(); ++cell)
                    if (last[cell] == symbol_)
                        window.at(cell) = symbol_;
            };
        rules.prize = [&](const Spin& spin) { return stacksOf(finalWindow(spin)) != rules.held ? this : nullptr; };
        return countedStep(play, bonus, play.payOut(play.spin(rules), bonus));
    }

    Json restore(Play& play, const Bonus& bonus) const override { return countedRestore(play, bonus); }

private:
    Cells winningStacks(const Machine& machine, const Window& window) const {
        Cells stacks = machine.findStacks(window, symbol_);
        std::fill_n(stacks.begin(), std::min<std::size_t>(static_cast<std::size_t>(fromReel_), stacks.size()), 0);
        return stacks;
    }

    int symbol_;
    int respins_;
    int fromReel_;
    bool frozen_;
};

/// A `symbol` on the first reel, with a `freezes` on `count` of the other reels, wins a respin, in which the symbol
/// fills that reel and the reel stays. Every `freezes` that lands stays where it is, shown as `frozenAs` from the next
/// respin on, and each respin that brings a new one wins another.
class ExpandingRespins : public Feature {
public:
    explicit ExpandingRespins(const Json& settings)
        : symbol_(settings.at("symbol")),
          freezes_(settings.at("freezes")),
          frozenAs_(settings.at("frozenAs")),
          count_(settings.at("count")) {}

    bool isWonBy(const Machine& machine, const Spin& spin) const override {
        const Window& window = finalWindow(spin);
        Cells others = machine.find(window, freezes_);
        others.front() = 0;
        return machine.find(window, symbol_).front() != 0 && countReels(others) >= count_;
    }

    void begin(const Machine& machine, Bonus& bonus) const override {
        bonus.cells = Cells(static_cast<std::size_t>(machine.reels()), 0);
        bonus.cells.front() = machine.find(bonus.window, symbol_).front();
    }

    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        const auto rows = static_cast<std::size_t>(play.machine().rows);
        SpinRules rules;
        rules.held = bonus.cells;
        rules.heldStops = bonus.stops;
        rules.cover = [this, rows, last = bonus.window](Window& window) {
            std::fill_n(window.begin(), rows, symbol_);
            for (std::size_t cell = rows; cell < last.size(); ++cell)
                if (last[cell] == freezes_ || last[cell] == frozenAs_)
                    window.at(cell) = frozenAs_;
        };
        rules.prize = [this, last = bonus.window](const Spin& spin) {
            return bringsNewOne(last, finalWindow(spin)) ? this : nullptr;
        };
        return chainedStep(play, bonus, rules);
    }

    Json restore(Play& play, const Bonus& bonus) const override { return chainedRestore(play, bonus); }

private:
    bool bringsNewOne(const Window& last, const Window& window) const {
        for (std::size_t cell = 0; cell < window.size(); ++cell)
            if (window[cell] == freezes_ && last.at(cell) != freezes_ && last.at(cell) != frozenAs_)
                return true;
        return false;
    }

    int symbol_;
    int freezes_;
    int frozenAs_;
    int count_;
};

/// Free spins for a long cascade. Settings: `spins`, the spins for each count of winning boards from 0 (0 for too few).
/// Boards past the end of the list count as the last entry.
class CascadeChain : public Feature {
public:
    explicit CascadeChain(const Json& settings) : spins_(settings.at("spins").get<std::vector<int>>()) {}

    bool isWonBy(const Machine&, const Spin& spin) const override { return spinsFor(spin) > 0; }

    bool isWonNarrowlyBy(const Machine& machine, const Spin& spin) const override {
        return isWonBy(machine, spin) && winningSets(spin) < static_cast<int>(spins_.size());
    }

    void begin(const Machine& machine, Bonus& bonus) const override {
        bonus.granted = spinsFor(machine.spin(bonus.stops, bonus.stake));
    }

    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        return countedStep(play, bonus, play.payOut(play.spin(SpinRules{}), bonus));
    }

    /// The game counts a run that has not begun from the chain of the spin that won it.
    Json restore(Play& play, const Bonus& bonus) const override {
        Json restore = countedRestore(play, bonus);
        if (bonus.step == 1) {
            const Json trigger = describeSpin(play.machine().spin(bonus.stops, bonus.stake));
            for (const char* member : {"firstwin", "recursion"})
                if (trigger.contains(member))
                    restore[member] = trigger[member];
        }
        return restore;
    }

private:
    /// A cascade ends on a board that wins nothing, so each board before it is one set.
    static int winningSets(const Spin& spin) { return static_cast<int>(spin.boards.size()) - 1; }

    int spinsFor(const Spin& spin) const {
        const int sets = winningSets(spin);
        return sets <= 0 ? 0 : spins_.at(std::min(static_cast<std::size_t>(sets), spins_.size() - 1));
    }

    std::vector<int> spins_;
};

/// Free spins whose number the winning window's points decide: settings `points`, the worth of a symbol by its id, and
/// `spins`, the spins for `base` points and for each point more; fewer points get the first entry, more the last.
class PointSpins : public FreeSpins {
public:
    explicit PointSpins(const Json& settings)
        : FreeSpins(settings),
          points_(settings.at("points").get<std::map<std::string, int>>()),
          base_(settings.at("base").get<int>()),
          spins_(settings.at("spins").get<std::vector<int>>()) {}

    void begin(const Machine& machine, Bonus& bonus) const override {
        FreeSpins::begin(machine, bonus);
        int points = 0;
        for (const int symbol : bonus.window)
            if (const auto worth = points_.find(std::to_string(symbol)); worth != points_.end())
                points += worth->second;
        const int index = std::clamp(points - base_, 0, static_cast<int>(spins_.size()) - 1);
        bonus.granted = spins_.at(static_cast<std::size_t>(index));
    }

private:
    std::map<std::string, int> points_;
    int base_;
    std::vector<int> spins_;
};

/// Mystery symbols: some paid spins show every cell of one symbol as that symbol's mystery id, which the game reveals
/// when the reels stop. The wins are those of the symbols beneath. Settings: `mystery`, pairs of a symbol and its
/// mystery id, and `chance`, the share of spins that show one. A scenario's forced luck decides whether the next does.
class RevealSymbols : public Feature {
public:
    explicit RevealSymbols(const Json& settings)
        : pairs_(settings.at("mystery").get<std::vector<std::pair<int, int>>>()), chance_(settings.at("chance")) {}

    void onPaidSpin(Play& play, Spin& spin, Json&) const override {
        constexpr int PERCENT = 100;
        const bool shows = play.world.takeForcedLuck().value_or(play.world.luck.below(PERCENT) < chance_ * PERCENT);
        if (pairs_.empty() || !shows)
            return;
        const auto& [symbol, mystery] = pairs_.at(static_cast<std::size_t>(play.world.luck.below(pairs_.size())));
        Window& window = spin.boards.front().window;
        std::replace(window.begin(), window.end(), symbol, mystery);
    }

    bool isSeenIn(const Spin& spin) const override {
        const Window& window = spin.boards.front().window;
        return std::ranges::any_of(pairs_,
                                   [&](const auto& pair) { return std::ranges::count(window, pair.second) > 0; });
    }

private:
    std::vector<std::pair<int, int>> pairs_;
    double chance_;
};

/// Free spins in which a feature symbol lands at random and the spins count it, in the reply's "feature"; at each
/// key count the next figure is wild for the rest of the run, shown and paid as its wild form. Settings as for
/// `freeSpins`'s trigger (`symbol`, `spins`), and `feature`, `chance` (of the symbol on each cell), `figures`, `keys`
/// (the count at which each figure turns) and `wildOffset` (from a figure to its wild form).
class CollectedWilds : public ScatterBonus {
public:
    explicit CollectedWilds(const Json& settings)
        : ScatterBonus(settings),
          spins_(settings.at("spins").get<std::vector<int>>()),
          feature_(settings.at("feature")),
          chance_(settings.at("chance")),
          figures_(settings.at("figures").get<std::vector<int>>()),
          keys_(settings.at("keys").get<std::vector<int>>()),
          wildOffset_(settings.at("wildOffset")) {}

    void begin(const Machine& machine, Bonus& bonus) const override {
        ScatterBonus::begin(machine, bonus);
        bonus.granted = prizeFor(spins_, bonus.cells);
    }

    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        const int before = bonus.state.value("collected", 0);
        int collected = before;
        SpinRules rules;
        rules.cover = [&](Window& window) {
            constexpr int PERCENT = 100;
            for (int& symbol : window)
                if (symbol != symbol_ && play.world.luck.below(PERCENT) < chance_ * PERCENT)
                    symbol = feature_;
            // A forced outcome may cover several spins before one is kept.
            collected = before + static_cast<int>(std::count(window.begin(), window.end(), feature_));
            for (std::size_t figure = 0; figure < figures_.size() && figure < keys_.size(); ++figure)
                if (collected >= keys_[figure])
                    std::replace(window.begin(), window.end(), figures_[figure], figures_[figure] + wildOffset_);
        };
        Json node = play.payOut(play.spin(rules), bonus);
        bonus.state["collected"] = collected;
        node["feature"] = collected;
        return countedStep(play, bonus, std::move(node));
    }

    Json restore(Play& play, const Bonus& bonus) const override { return countedRestore(play, bonus); }

    /// A game reopened in the run shows the count so far.
    void describe(Play& play, Json& reply) const override {
        for (const Bonus& bonus : play.seat.bonuses)
            if (bonus.feature == name && bonus.state.contains("collected"))
                reply["feature"] = bonus.state["collected"];
    }

private:
    std::vector<int> spins_;
    int feature_;
    double chance_;
    std::vector<int> figures_;
    std::vector<int> keys_;
    int wildOffset_;
};

/// A `trigger` that is the first of its kind on the board and stands on the reel `reel` (from 0) turns signs of one
/// element wild: the server takes the element of a sign picked on the board, and up to `marks` of that element's
/// cells are sent as their sign plus `markOffset` and pay as wilds. Settings: `trigger`, `reel`, `elements` (lists
/// of signs), `markOffset` and `marks`; the marked ids must be wilds of the game.
class ElementWilds : public Feature {
public:
    explicit ElementWilds(const Json& settings)
        : trigger_(settings.at("trigger")),
          reel_(settings.at("reel")),
          elements_(settings.at("elements").get<std::vector<std::vector<int>>>()),
          markOffset_(settings.at("markOffset")),
          marks_(settings.at("marks")) {}

    bool isWonBy(const Machine& machine, const Spin& spin) const override {
        const Window& window = spin.boards.front().window;
        const auto first = std::find(window.begin(), window.end(), trigger_);
        return first != window.end() && (first - window.begin()) / machine.rows == reel_;
    }

    void onPaidSpin(Play& play, Spin& spin, Json&) const override {
        // A spin forced to something else stays as it was asked for.
        const bool forcedElsewhere = !play.forcedOutcome.empty() && play.forcedOutcome != outcome;
        if (forcedElsewhere || !isWonBy(play.machine(), spin))
            return;
        const Window& shown = spin.boards.front().window;
        std::vector<std::size_t> signs;
        for (std::size_t cell = 0; cell < shown.size(); ++cell)
            if (elementOf(shown[cell]) >= 0)
                signs.push_back(cell);
        if (signs.empty())
            return;
        const int element = elementOf(shown[signs.at(static_cast<std::size_t>(play.world.luck.below(signs.size())))]);
        std::erase_if(signs, [&](std::size_t cell) { return elementOf(shown[cell]) != element; });
        while (std::ssize(signs) > marks_)
            signs.erase(signs.begin() + play.world.luck.below(signs.size()));
        spin = play.machine().spin(spin.stops, play.stake, multipliers(play), [&](Window& window) {
            for (const std::size_t cell : signs)
                window.at(cell) += markOffset_;
        });
        // The client turns the marks into the wild before it shows the falls, which then show the wild as well.
        for (auto board = spin.boards.begin() + 1; board != spin.boards.end(); ++board)
            for (int& symbol : board->window)
                if (elementOf(symbol - markOffset_) == element)
                    symbol = WILD;
    }

private:
    static constexpr int WILD = 2;

    int elementOf(int sign) const {
        for (std::size_t element = 0; element < elements_.size(); ++element)
            if (std::count(elements_[element].begin(), elements_[element].end(), sign) > 0)
                return static_cast<int>(element);
        return -1;
    }

    static Multipliers multipliers(const Play& play) {
        Multipliers multipliers;
        for (const Feature* feature : play.game.enabledFeatures())
            feature->raise(multipliers);
        return multipliers;
    }

    int trigger_;
    int reel_;
    std::vector<std::vector<int>> elements_;
    int markOffset_;
    int marks_;
};

/// Castle-point free spins in which a colour symbol may land on the last reel. Each one colours the reel that its
/// colour owns, the colour c owning the reel c + 1, and that reel then pays as the colour's wild. The reply shows the
/// reels as they landed: the game colours the reels itself. Settings as for `pointSpins`, less `multiplier` and
/// `extraSpins`, and `colours` (the symbols, by colour) and `chance` (of a colour symbol in a spin). A scenario's
/// forced luck decides whether the next spin has one.
class ColourSpins : public PointSpins {
public:
    explicit ColourSpins(const Json& settings)
        : PointSpins(settings),
          colours_(settings.at("colours").get<std::vector<int>>()),
          chance_(settings.at("chance")) {}

    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        const int rows = play.machine().rows;
        const int lastReel = play.machine().reels() - 1;
        const std::optional<bool> forcedLuck = play.world.takeForcedLuck();
        Window landed;
        SpinRules rules;
        rules.cover = [&](Window& window) {
            constexpr int PERCENT = 100;
            if (forcedLuck.value_or(play.world.luck.below(PERCENT) < chance_ * PERCENT))
                window.at(cellOf(lastReel, play.world.luck.below(static_cast<std::size_t>(rows)), rows)) =
                    colours_.at(static_cast<std::size_t>(play.world.luck.below(colours_.size())));
            // A forced outcome may cover several spins before one is kept.
            landed = window;
            for (int row = 0; row < rows; ++row)
                colourReelOf(window, window.at(cellOf(lastReel, row, rows)), rows);
        };
        Json node = play.payOut(play.spin(rules), bonus);
        node["wheels"] = landed;
        return countedStep(play, bonus, std::move(node));
    }

private:
    static std::size_t cellOf(int reel, int row, int rows) { return static_cast<std::size_t>(reel * rows + row); }

    void colourReelOf(Window& window, int symbol, int rows) const {
        const auto colour = std::find(colours_.begin(), colours_.end(), symbol) - colours_.begin();
        if (colour == std::ssize(colours_))
            return;
        for (int row = 0; row < rows; ++row)
            window.at(cellOf(static_cast<int>(colour) + 1, row, rows)) = symbol;
    }

    std::vector<int> colours_;
    double chance_;
};

constexpr std::array KINDS{
    Kind{"freeSpins", "freespins", make<FreeSpins>},
    Kind{"awardedSpins", "", make<AwardedSpins>},
    Kind{"stickySpins", "", make<StickySpins>},
    Kind{"respin", "respin", make<Respin>},
    Kind{"fixedRespins", "respin", make<FixedRespins>},
    Kind{"cascadeChain", "chain", make<CascadeChain>},
    Kind{"pointSpins", "points", make<PointSpins>},
    Kind{"revealSymbols", "", make<RevealSymbols>},
    Kind{"collectedWilds", "freespins", make<CollectedWilds>},
    Kind{"elementWilds", "signs", make<ElementWilds>},
    Kind{"colourSpins", "points", make<ColourSpins>},
    Kind{"expandingRespins", "respin", make<ExpandingRespins>},
};

} // namespace

std::span<const Kind> spinKinds() {
    return KINDS;
}

} // namespace solvenna::devserver
