// Reads scenario files into steps. docs/scenarios.md describes the format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvenna::sim {

/// One argument of a step.
struct Word {
    enum class Kind { Bare, Quoted, Json };

    std::string text;
    Kind kind = Kind::Bare;

    /// Only a bare word is a keyword, so quoting lets a text be "absent".
    bool is(std::string_view keyword) const { return kind == Kind::Bare && text == keyword; }
};

struct Step {
    std::vector<Word> words;
    /// "file:line", for messages.
    std::string place;
    /// The step's first line as it was written.
    std::string source;
    /// The folder of the file that holds the step.
    std::string folder;
};

using Scenario = std::vector<Step>;

/// Parses `text` as the file `path`, with its includes. Throws an error that names the line of a mistake.
Scenario parseScenario(std::string_view text, const std::string& path);

Scenario readScenario(const std::string& path);

/// The whole of a file. Throws when it cannot be read.
std::string readWholeFile(const std::string& path);

} // namespace solvenna::sim
