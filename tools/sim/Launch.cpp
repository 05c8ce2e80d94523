// Starts the application for the simulator.

#include "app/Application.h"
#include "sim/Simulator.h"

namespace solvenna::sim {

std::shared_ptr<void> launchSolvenna(const std::optional<std::string>& configuration) {
    return std::make_shared<app::Application>(lobby::Brand::builtIn(configuration.value_or("")));
}

} // namespace solvenna::sim
