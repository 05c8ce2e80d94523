#include "lobby/iocomm/ErrorsLogger.h"

#include "platform/core/Runtime.h"

namespace solvenna::lobby {

namespace {

constexpr std::string_view GLOBAL_ERROR_LEAD = "Global error: ";

} // namespace

// Loaded content carries no code, so the loop's trap is the only source of such errors. The loop writes their line.
void ErrorsLogger::init() {
    runtime().loop().setErrorLead(std::string(GLOBAL_ERROR_LEAD));
}

void ErrorsLogger::remove() {
    if (isRemoved())
        return;
    runtime().loop().setErrorLead(std::string(Loop::DEFAULT_ERROR_LEAD));
    Module::remove();
}

} // namespace solvenna::lobby
