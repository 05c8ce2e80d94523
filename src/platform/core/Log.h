// Diagnostic output: plain lines, handed to whoever listens to the runtime's `logged` signal.
#pragma once

#include <string>

namespace solvenna {

/// A detail is one of the many steps of a load or a teardown (each file, each module): the window prints details
/// only when asked, since a player reads the rest.
enum class LogLevel { Summary, Detail };

/// Never pass it a session id, a token or a receipt.
void logLine(const std::string& line);
/// The same, for a detail.
void logDetail(const std::string& line);

} // namespace solvenna
