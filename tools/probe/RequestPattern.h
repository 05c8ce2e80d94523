// Which requests a step is about: the end of a path, and conditions on the variables of the query or the form.
#pragma once

#include <string>
#include <vector>

namespace solvenna {
struct HttpRequest;
}

namespace solvenna::sim {

class RequestPattern {
public:
    /// "lobby/gift" matches whole parts at the end of a path, and "*" stands for anything.
    explicit RequestPattern(std::string path) : path_(std::move(path)) {}

    /// Takes "name=value", "name!=value" or "!name", with "*" in a value for anything. False for any other word.
    bool addCondition(const std::string& word);

    /// Takes a request as `describe` writes it.
    bool matches(const std::string& request) const;

private:
    struct Condition {
        std::string name;
        std::string value;
        bool negated = false;
    };

    std::string path_;
    std::vector<Condition> conditions_;
};

/// The address with all variables as its query, also those of a form.
std::string describe(const HttpRequest& request);

/// Whether the text fits a pattern in which "*" stands for any run of characters.
bool fits(std::string_view text, std::string_view pattern);

} // namespace solvenna::sim
