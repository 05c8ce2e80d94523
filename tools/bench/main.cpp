// solvenna-bench: prints a line `name value` for each figure, and fails when one is out of its bound.
#include "bench/ApplicationBench.h"
#include "bench/RendererBench.h"
#include "platform/core/Object.h"

#include <CLI/CLI.hpp>

// The try covers the whole body, so an exception from setting up the options or from a benchmark
// ends as one line on stderr and a failing exit code.
int main(int argc, char** argv) try {
    using namespace solvenna;

    CLI::App options("Measures the application's speed and memory");
    bool rendererOnly = false;
    bench::ApplicationOptions application;
    double scale = 1;
    // The pointer is kept for the needs() and excludes() of later options. --late-pictures and
    // --late-over do not exclude the renderer themselves: they need --late, which does.
    auto* renderer = options.add_flag("--renderer", rendererOnly, "Time the renderer alone, on a made-up scene");
    options.add_option("--scale", scale, "Pixels to a stage unit")->check(CLI::Range(0.25, 4.0))->needs(renderer);
    options.add_flag("--per-game", application.perGame, "Also print each game's frame times")->excludes(renderer);
    options.add_flag("--late", application.late, "Say where each frame over its time fell")->excludes(renderer);
    // Given a name, needs() and excludes() look the option up at once. So --late has to be added
    // before this one, and --games before --memory.
    options.add_option("--late-pictures", application.latePictures, "A folder for a picture of each late frame")
        ->needs("--late");
    options
        .add_option(
            "--late-over", application.lateOverMs,
            "Say where each frame over so many milliseconds fell, at every scale, in place of those over their time")
        ->check(CLI::PositiveNumber)
        ->needs("--late");
    options
        .add_option("--slowest", application.slowest,
                    "Say where the time of so many slowest frames of each game's auto spin went")
        ->check(CLI::Range(1, 100))
        ->excludes(renderer);
    options.add_option("--rounds", application.rounds, "Rounds of every game, five unless a quick look will do")
        ->check(CLI::Range(1, 20))
        ->excludes(renderer);
    options.add_option("--games", application.games, "Play only these games, for a closer look at them")
        ->delimiter(',')
        ->excludes(renderer);
    options
        .add_flag("--memory", application.memoryOnly, "Only the figures of the start and of memory, without the rounds")
        ->excludes(renderer)
        ->excludes("--games");
    options.add_option("--scales", application.scales, "Draw every frame at these scales, 1,2,3 unless told")
        ->delimiter(',')
        ->expected(1, 3)
        ->check(CLI::Range(0.25, 4.0))
        ->excludes(renderer);
    options
        .add_option("--band-helpers", application.drawing.bandHelpers,
                    "Threads that paint bands of large changes beside the drawing thread; 0 for none")
        ->check(CLI::Range(0, 15))
        ->excludes(renderer);
    // The macro returns from main when parsing fails or help is asked for, so nothing is measured
    // then.
    CLI11_PARSE(options, argc, argv);

    bench::Report report;
    // The renderer takes the single --scale, while the application has its own list in --scales.
    rendererOnly ? bench::benchRenderer(report, scale)
                 : bench::benchApplication(report, SOLVENNA_CONTENT_DIR, application);
    Object::freeUnowned();
    // The report only remembers a missed bound, so the run goes on and the exit code tells of it
    // at the end.
    return report.keptBounds() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "solvenna-bench: %s\n", error.what());
    return EXIT_FAILURE;
}
