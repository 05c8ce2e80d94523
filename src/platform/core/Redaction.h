// Keeps secrets out of the log. Every log line passes through it.
#pragma once

#include <string>
#include <string_view>

namespace solvenna {

/// The text with the values of session ids, tokens, keys, passwords and receipts hidden, wherever they stand as URL
/// variables, JSON members or XML attributes. A secret without its name cannot be recognised.
std::string redactSecrets(std::string_view text);

} // namespace solvenna
