// The JSON type that the packer's formats share.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace solvenna::packer {

using Json = nlohmann::json;

/// A text as it stands, any other single value as JSON writes it, and a list as its items joined by `separator`.
inline std::string plainText(const Json& value, const std::string& separator) {
    if (!value.is_array()) {
        return value.is_string() ? value.get<std::string>() : value.dump();
    }
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        text += (i == 0 ? "" : separator) + plainText(value[i], separator);
    }
    return text;
}

} // namespace solvenna::packer
