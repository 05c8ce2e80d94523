// Diagnostic output: plain lines, handed to whoever listens to the runtime's `logged` signal.
#pragma once

#include <string>

namespace solvenna {

/// Never pass it a session id, a token or a receipt.
void logLine(const std::string& line);

} // namespace solvenna
