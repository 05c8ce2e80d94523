// solvenna-sim: runs the application without a window, on a virtual clock.

#include "platform/net/Url.h"
#include "sim/Player.h"
#include "sim/monkey/Monkey.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace solvenna;

// A failure that `play` returns and an exception from reading or playing end the same way: the
// text on the standard error, a verdict on the standard output, and false. The exception goes no
// further, so the next file still gets its turn.
bool playFile(const std::string& path, const sim::SimulatorOptions& options) {
    std::optional<std::string> failure;
    try {
        failure = sim::play(sim::readScenario(path), options);
    } catch (const std::exception& error) {
        failure = std::string(error.what()) + "\n";
    }
    if (failure)
        std::fputs(failure->c_str(), stderr);
    std::printf("%s %s\n", failure ? "FAILED" : "passed", path.c_str());
    return !failure;
}

bool playAtRandom(const sim::SimulatorOptions& options, const sim::MonkeyOptions& monkey) {
    // First, so that the seed is known even if a sanitizer ends the process.
    std::printf("seed %ju%s%s\n", static_cast<std::uintmax_t>(options.seed), monkey.faults ? " with faults" : "",
                monkey.damagedNumbers ? " with damaged numbers" : "");
    // Output to a pipe or a file is held in a buffer, and a process that is aborted loses what is
    // still in it.
    std::fflush(stdout);
    const sim::MonkeyReport report = sim::runMonkey(options, monkey);
    std::printf("%s%s: %s\n", report.failure.value_or("").c_str(), report.failure ? "FAILED" : "passed",
                report.summary.c_str());
    return !report.failure;
}

} // namespace

int main(int argc, char** argv) try {
    sim::SimulatorOptions options{.contentFolder = SOLVENNA_CONTENT_DIR};
    std::vector<std::string> files;

    CLI::App program("Runs Solvenna without a window, on a virtual clock.", "solvenna-sim");
    program.set_version_flag("--version", SOLVENNA_VERSION);
    // Exactly one, so a run that is not `monkey` below is `play`.
    program.require_subcommand(1);

    CLI::App& play = *program.add_subcommand("play", "Play scenarios (see docs/scenarios.md)");
    play.add_option("FILE", files, "Scenario files, each played from a fresh start")->required();
    // CLI11 takes an empty text from a check as a pass, and any other as the message of the error.
    play.add_option("--server", options.serverOrigin, "Use the server at this origin, over HTTP")
        ->type_name("URL")
        ->check([](const std::string& url) { return isHttpAddress(url) ? "" : "not an http or https address"; });
    play.add_option("--storage", options.storageFolder, "Keep the application's files here")->type_name("DIR");

    double minutes = 5;
    bool faults = false;
    CLI::App& monkey = *program.add_subcommand("monkey", "Play at random");
    monkey.add_option("--minutes", minutes, "How long, on the virtual clock")
        ->type_name("M")
        ->check(CLI::PositiveNumber);
    monkey.add_flag("--faults", faults, "Spoil requests and replies, fill the disk, kill the application");
    // Zero stands for an absent option, which works because the check lets no zero through.
    double eachGame = 0;
    CLI::Option* eachGameOption =
        monkey
            .add_option(
                "--each-game", eachGame,
                "Play every game of the lobby in turn for so many minutes instead, damaging or refusing the replies "
                "to its spins and bonus steps, and report each failure")
            ->type_name("M")
            ->check(CLI::PositiveNumber);
    std::string onlyGame;
    monkey.add_option("--game", onlyGame, "With --each-game, play only this game")
        ->type_name("ID")
        ->needs(eachGameOption);

    bool damagedNumbers = false;
    monkey.add_flag("--damaged-numbers", damagedNumbers,
                    "Damage a number in some replies of the servers, and fail on a shown NaN or infinity");

    // Both commands write to the same two fields, which cannot clash as only one of them runs.
    for (CLI::App* command : {&play, &monkey}) {
        command->add_option("--seed", options.seed, "Seed of the application and of the stand-in server")
            ->type_name("N");
        command->add_flag("-v,--verbose", options.verbose, "Print steps, requests and the log as they come");
    }
    // Returns from `main` on a bad argument, and also after --help and --version, so nothing below
    // runs then.
    CLI11_PARSE(program, argc, argv);
    if (monkey) {
        // Fractions count: 0.5 minutes are 30 seconds. With --each-game this duration is not read,
        // as each game has its own time.
        sim::MonkeyOptions chosen{minutes * 1min, faults};
        if (eachGame > 0)
            chosen.eachGame = eachGame * 1min;
        chosen.damagedNumbers = damagedNumbers;
        if (!onlyGame.empty())
            chosen.onlyGame = onlyGame;
        return playAtRandom(options, chosen) ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    bool passed = true;
    for (const std::string& file : files)
        passed = playFile(file, options) && passed;
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // Reached, for one, when setting up the simulator throws, since `runMonkey` builds it outside
    // its own try block.
    std::fprintf(stderr, "solvenna-sim: %s\n", error.what());
    return EXIT_FAILURE;
}
