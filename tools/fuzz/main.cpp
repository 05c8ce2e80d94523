// solvenna-fuzz TARGET CORPUS [libFuzzer options]: puts the target's seeds into the corpus folder and fuzzes it.

#include "fuzz/FuzzTargets.h"
#include "platform/core/Strings.h"
#include "platform/simulated/SimulatedFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*test)(const std::uint8_t* data, std::size_t size));

namespace {

// The callback has no parameter for context, so the chosen target is kept here; main sets it
// before the driver starts.
const solvenna::fuzz::FuzzTarget* target = nullptr;

int testOneInput(const std::uint8_t* data, std::size_t size) {
    target->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace solvenna;

    for (const fuzz::FuzzTarget& candidate : fuzz::fuzzTargets())
        if (argc > 2 && candidate.name == argv[1])
            target = &candidate;
    // Also reached when a target is named without a corpus folder; the names are then printed, but
    // the exit code reports failure.
    if (!target) {
        for (const fuzz::FuzzTarget& candidate : fuzz::fuzzTargets())
            std::puts(std::string(candidate.name).c_str());
        return argc == 1 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    {
        const SimulatedFiles corpus("", argv[2]);
        int number = 0;
        for (const std::string& seed : target->seeds(SOLVENNA_CONTENT_DIR))
            (corpus.storage() / concat("seed-", ++number)).write(seed);
    }

    // Drops the target's name, which libFuzzer would take for a corpus folder: "solvenna-fuzz
    // movie corpus -runs=10" becomes "solvenna-fuzz corpus -runs=10".
    argv[1] = argv[0];
    --argc;
    ++argv;
    return LLVMFuzzerRunDriver(&argc, &argv, testOneInput);
}
