/*
 * Finds the usage that fits a scenario's step and turns the step into a function to run later.
 * `bind` compares only keywords and the number of words; the remaining words go into `Arguments`,
 * whose conversions run when an action asks for them. So a misspelt keyword throws while binding,
 * but a text in place of a number throws only once the step runs.
 */
#include "sim/StepTable.h"

#include "platform/core/Strings.h"
#include "sim/Simulator.h"

#include <cmath>
#include <filesystem>

namespace solvenna::sim {

namespace {

bool isKeyword(const std::string& part) {
    return part.front() >= 'a' && part.front() <= 'z';
}

/// The arguments, if the words fit the usage.
std::optional<std::vector<Word>> match(const std::vector<std::string>& usage, const std::vector<Word>& words) {
    // The dots do not make the last part optional: a usage of two parts that ends in "..." takes
    // two words or more, not one.
    if (usage.back().ends_with("...") ? words.size() < usage.size() : words.size() != usage.size())
        return std::nullopt;
    std::vector<Word> arguments;
    for (std::size_t index = 0; index < words.size(); ++index) {
        const std::string& part = usage[std::min(index, usage.size() - 1)];
        if (!isKeyword(part))
            arguments.push_back(words[index]);
        else if (!words[index].is(part))
            return std::nullopt;
    }
    return arguments;
}

} // namespace

const Word& Arguments::word(int index) const {
    if (!hasIndex(words_, index))
        throw Error("the step ends too early");
    return words_[static_cast<std::size_t>(index)];
}

std::string Arguments::rest(int index) const {
    std::string joined = text(index);
    while (++index < size())
        joined += " " + text(index);
    return joined;
}

double Arguments::number(int index) const {
    const double number = toNumber(text(index));
    if (!std::isfinite(number) || text(index).empty())
        refuse(index, "a number");
    return number;
}

int Arguments::count(int index) const {
    const int count = toInt(number(index));
    // No int equals 2.5 or 1e10, so the comparison refuses fractions and numbers too large for an
    // int.
    if (count < 0 || count != number(index))
        refuse(index, "a count");
    return count;
}

Seconds Arguments::seconds(int index) const {
    if (number(index) < 0)
        refuse(index, "a duration");
    return Seconds{number(index)};
}

Value Arguments::value(int index) const {
    // Quotes keep a text a text: a quoted 5 stays one, while a bare 5 becomes a number.
    if (word(index).kind == Word::Kind::Json)
        return Value::parse(text(index));
    return word(index).kind == Word::Kind::Quoted ? text(index) : Value::tryParse(text(index)).value_or(text(index));
}

std::string Arguments::file(int index, const Simulator& simulator) const {
    // The scenario's folder comes first, so a file there hides one of the same name in the built
    // content.
    for (const std::filesystem::path folder : {step_->folder, simulator.options().contentFolder})
        if (std::filesystem::exists(folder / text(index)))
            return readWholeFile(folder / text(index));
    refuse(index, "a file beside the scenario or in the built content");
}

void Arguments::refuse(int index, const std::string& wanted) const {
    throw Error(concat('"', text(index), "\" is not ", wanted));
}

StepTable StepTable::standard() {
    StepTable table;
    for (const auto addFamily :
         {addRunSteps, addInputSteps, addStageSteps, addJournalSteps, addServerSteps, addMachineSteps, addLobbySteps})
        addFamily(table);
    return table;
}

void StepTable::add(std::string_view usage, Action action) {
    kinds_.push_back({split(usage, " "), std::move(action)});
}

std::function<void(Simulator&)> StepTable::bind(const Step& step) const {
    const Kind* best = nullptr;
    std::vector<Word> fewest;
    for (const Kind& kind : kinds_) {
        auto arguments = match(kind.usage, step.words);
        // Each word is either a keyword or an argument, so the fewest arguments mean the most
        // keywords. On a tie the usage added first stays.
        if (arguments && (!best || arguments->size() < fewest.size())) {
            // Points into `kinds_`, so all usages have to be added before the first step is bound:
            // a later `add` may move them.
            best = &kind;
            fewest = std::move(*arguments);
        }
    }
    if (!best)
        refuse(step);
    return [best, arguments = Arguments(step, fewest)](Simulator& simulator) { best->action(simulator, arguments); };
}

void StepTable::refuse(const Step& step) const {
    // With only `hold NAME SECONDS` in the table, a lone `hold` is answered with "write hold NAME
    // SECONDS".
    const std::string& verb = step.words.front().text;
    std::vector<std::string> usages;
    for (const Kind& kind : kinds_)
        if (kind.usage.front() == verb)
            usages.push_back(join(kind.usage, " "));
    throw Error(usages.empty() ? concat("there is no step \"", verb, '"') : "write " + join(usages, ", or "));
}

} // namespace solvenna::sim
