/*
 * Runs a scenario in two passes: the first binds all steps to find mistakes in them, the second
 * binds them again and calls the results on the simulator. `play` adds a simulator of its own, the
 * closing checks and a report.
 */
#include "sim/Player.h"

#include "platform/core/Strings.h"

namespace solvenna::sim {

namespace {

void blameOn(const Step& step, const Callback& code) {
    try {
        code();
    } catch (const std::exception& error) {
        throw Error(concat(step.place, ": ", trim(step.source), "\n  ", error.what()));
    }
}

} // namespace

void runSteps(Simulator& simulator, const Scenario& scenario, const StepTable& steps) {
    for (const Step& step : scenario)
        blameOn(step, [&] { steps.bind(step); });
    for (const Step& step : scenario) {
        if (simulator.options().verbose)
            simulator.print(concat("> ", trim(step.source), "\n"));
        blameOn(step, [&] { steps.bind(step)(simulator); });
    }
}

std::optional<std::string> play(const Scenario& scenario, const SimulatorOptions& options, const StepTable& steps) {
    // Stands outside the `try`, so that the handler can still describe its state.
    Simulator simulator(options);
    try {
        runSteps(simulator, scenario, steps);
        simulator.finish();
        return std::nullopt;
    } catch (const std::exception& error) {
        return concat(error.what(), "\n", simulator.describeState());
    }
}

} // namespace solvenna::sim
