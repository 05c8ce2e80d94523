// The kinds of feature that a rules file can name, by family, and what their classes share. To add a kind, write its
// class in the file of its family and give it a row in the table at the end of that file.
#pragma once

#include "devserver/Feature.h"
#include "devserver/Play.h"

#include <algorithm>
#include <span>

namespace solvenna::devserver {

struct Kind {
    std::string_view name;
    /// The word by which a scenario forces it; empty when no spin wins it.
    std::string_view outcome;
    std::unique_ptr<Feature> (*make)(const Json& settings);
};

template <typename Rule>
std::unique_ptr<Feature> make(const Json& settings) {
    return std::make_unique<Rule>(settings);
}

std::span<const Kind> spinKinds();
std::span<const Kind> bonusGameKinds();
std::span<const Kind> meterKinds();

inline const Window& finalWindow(const Spin& spin) {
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
    static constexpr int USUAL_TRIGGER_COUNT = 3;

    /// The entry of a list that begins with the prize for the fewest symbols that win.
    int prizeFor(const std::vector<int>& prizes, const Cells& cells) const {
        return prizes.at(std::min(static_cast<std::size_t>(countReels(cells) - count_), prizes.size() - 1));
    }

    int symbol_;
    int count_;
};

/// The reply to a step of a bonus that counts its spins; ends the bonus after the last.
Json countedStep(Play& play, const Bonus& bonus, Json node);

/// Before its first step such a bonus resumes from the spin that won it, later from its counters.
Json countedRestore(const Play& play, const Bonus& bonus);

} // namespace solvenna::devserver
