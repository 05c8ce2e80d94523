#include "lobby/iocomm/ErrorsLogger.h"

#include "platform/core/Runtime.h"

namespace solvenna::lobby {

// Loaded content carries no code, so the loop's trap is the only source of such errors.
void ErrorsLogger::init() {
    runtime().loop().errorTrapped.connect(this, [](const std::string& error) { logLine("Global error: " + error); });
}

} // namespace solvenna::lobby
