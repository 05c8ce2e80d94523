/*
 * Wraps a CLI11 parser behind a private struct. Options and flags are registered first, each bound
 * to a variable of the caller, and parse() then fills those variables.
 */
#include "platform/core/CommandLine.h"

#include "platform/core/Error.h"

#include <CLI/CLI.hpp>

namespace solvenna {

struct CommandLine::Parser {
    Parser(const std::string& description, const std::string& program) : app(description, program) {}
    CLI::App app;
};

CommandLine::CommandLine(const std::string& description, const std::string& program, const std::string& version)
    : parser_(std::make_unique<Parser>(description, program)) {
    parser_->app.set_version_flag("--version", program + " " + version);
}

CommandLine::~CommandLine() = default;

CommandLine& CommandLine::option(const std::string& name, std::string& into, const std::string& help,
                                 const std::string& typeName) {
    // CLI11 keeps a reference to `into`, so the variable must outlive the call to parse().
    CLI::Option* added = parser_->app.add_option(name, into, help);
    if (!typeName.empty())
        added->type_name(typeName);
    return *this;
}

CommandLine& CommandLine::flag(const std::string& name, bool& into, const std::string& help) {
    parser_->app.add_flag(name, into, help);
    return *this;
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    try {
        parser_->app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version arrive as exceptions that also derive from ParseError, so this handler
        // must precede the general one. exit() prints the text and returns the code.
        return parser_->app.exit(helpOrVersion);
    } catch (const CLI::ParseError& mistake) {
        throw Error(mistake.what());
    }
}

} // namespace solvenna
