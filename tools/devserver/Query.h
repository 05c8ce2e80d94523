// A request taken apart: its path and the variables of its query and form body.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvenna::devserver {

struct Request;

class Query {
public:
    explicit Query(const Request& request);

    /// Decoded, with one leading slash and runs of slashes made one.
    const std::string& path() const { return path_; }

    /// What follows `prefix` in the path, if the path begins with it.
    std::optional<std::string> below(std::string_view prefix) const;

    bool has(std::string_view name) const { return variables_.contains(name); }

    /// Empty when the variable is missing.
    std::string text(std::string_view name) const;

    /// Nothing unless the variable is a finite number.
    std::optional<double> number(std::string_view name) const;

    /// The variable rounded to a whole number; nothing unless it is one that fits.
    std::optional<int> integer(std::string_view name) const;

    /// The non-empty parts of a comma-separated variable.
    std::vector<std::string> list(std::string_view name) const;

    /// The same for two requests exactly when their paths and variables are.
    std::string fingerprint() const;

private:
    void readVariables(std::string_view encoded);

    std::string path_;
    std::map<std::string, std::string, std::less<>> variables_;
};

} // namespace solvenna::devserver
