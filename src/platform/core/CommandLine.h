// The options of a program's command line, with --help and --version. It keeps the parser's headers out of main().
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace solvenna {

class CommandLine {
public:
    CommandLine(const std::string& description, const std::string& program, const std::string& version);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    /// A named option such as "--config", or a positional one such as "LINK". `typeName` shows in the help.
    CommandLine& option(const std::string& name, std::string& into, const std::string& help,
                        const std::string& typeName = {});

    /// A switch such as "--verbose", which sets `into` when given.
    CommandLine& flag(const std::string& name, bool& into, const std::string& help);

    /// Reads the arguments into the options. Gives the exit code when the program should end at once, after printing
    /// the help or the version; throws an `Error` that names a mistake in the arguments.
    std::optional<int> parse(int argc, const char* const* argv);

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
};

} // namespace solvenna
