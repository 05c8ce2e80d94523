// The kinds of step that a scenario may use. Each is a line of usage and a function:
//
//     table.add("hold NAME SECONDS", [](Simulator& sim, const Arguments& args) { ... args.seconds(1) ... });
//
// In a usage, lower-case words stand for themselves and upper-case ones for arguments; a last one that ends in "..."
// takes the rest of the line. Of the usages that fit a step, the one with the most keywords is taken.
#pragma once

#include "platform/core/Time.h"
#include "platform/core/Value.h"
#include "sim/Scenario.h"

#include <map>

namespace solvenna::sim {

class Simulator;

/// The words of a step that are not keywords. A conversion that does not fit throws an error that says what would.
class Arguments {
public:
    Arguments(const Step& step, std::vector<Word> words) : step_(&step), words_(std::move(words)) {}

    const Step& step() const { return *step_; }
    int size() const { return static_cast<int>(words_.size()); }
    const Word& word(int index) const;

    const std::string& text(int index) const { return word(index).text; }
    /// The words from that one on, joined by blanks.
    std::string rest(int index) const;
    double number(int index) const;
    /// A whole number that is not negative.
    int count(int index) const;
    Seconds seconds(int index) const;
    /// JSON, a number, a flag, or else a text.
    Value value(int index) const;
    /// The content of a file that lies beside the scenario, or else in the built content.
    std::string file(int index, const Simulator& simulator) const;

    template <class T>
    T choice(int index, const std::map<std::string, T>& choices) const {
        if (const auto found = choices.find(text(index)); found != choices.end())
            return found->second;
        std::string names;
        for (const auto& [name, ignored] : choices)
            names += (names.empty() ? "one of " : ", ") + name;
        refuse(index, names);
    }

    [[noreturn]] void refuse(int index, const std::string& wanted) const;

private:
    const Step* step_;
    std::vector<Word> words_;
};

class StepTable {
public:
    using Action = std::function<void(Simulator&, const Arguments&)>;

    /// Every step of docs/scenarios.md.
    static StepTable standard();

    void add(std::string_view usage, Action action);

    /// The step, ready to run for as long as it and this table live. Throws when no usage fits.
    std::function<void(Simulator&)> bind(const Step& step) const;

private:
    struct Kind {
        std::vector<std::string> usage;
        Action action;
    };

    [[noreturn]] void refuse(const Step& step) const;

    std::vector<Kind> kinds_;
};

// The families of steps, each in its file under steps/.
void addInputSteps(StepTable& table);
void addJournalSteps(StepTable& table);
void addLobbySteps(StepTable& table);
void addMachineSteps(StepTable& table);
void addRunSteps(StepTable& table);
void addServerSteps(StepTable& table);
void addStageSteps(StepTable& table);

} // namespace solvenna::sim
