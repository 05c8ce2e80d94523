// Plays scenarios.
#pragma once

#include "sim/Simulator.h"
#include "sim/StepTable.h"

namespace solvenna::sim {

/// Runs the steps and leaves the application running. The first that fails throws an error with its line and the
/// reason; a step that is misspelt does so before any has run.
void runSteps(Simulator& simulator, const Scenario& scenario, const StepTable& steps = StepTable::standard());

/// Plays a whole scenario on a new simulator. Gives the report of its failure, or nothing.
std::optional<std::string> play(const Scenario& scenario, const SimulatorOptions& options,
                                const StepTable& steps = StepTable::standard());

} // namespace solvenna::sim
