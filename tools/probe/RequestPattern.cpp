/*
 * Tests a request's address against a path pattern and query conditions that must all hold.
 * `describe` puts a request into the form that `matches` parses, and `fits` compares both paths
 * and values.
 */
#include "probe/RequestPattern.h"

#include "platform/core/Strings.h"
#include "platform/net/Http.h"

#include <algorithm>

namespace solvenna::sim {

bool RequestPattern::addCondition(const std::string& word) {
    const std::size_t equals = word.find('=');
    if (equals != std::string::npos && equals > 0) {
        const bool negated = word[equals - 1] == '!';
        conditions_.push_back({word.substr(0, negated ? equals - 1 : equals), word.substr(equals + 1), negated});
        return true;
    }
    if (word.starts_with('!'))
        conditions_.push_back({word.substr(1), "*", true});
    return word.starts_with('!');
}

bool RequestPattern::matches(const std::string& request) const {
    const Url url = Url::parse(request);
    if (!fits(url.path, (path_.starts_with('/') ? "*" : "*/") + path_))
        return false;
    const auto variables = UrlVariables::parse(url.query);
    return std::ranges::all_of(conditions_, [&](const Condition& condition) {
        // An absent variable makes `holds` false, so "a!=b" is also met when there is no a.
        const bool holds = variables.has(condition.name) && fits(variables[condition.name].text(), condition.value);
        return holds != condition.negated;
    });
}

std::string describe(const HttpRequest& request) {
    HttpRequest asQuery = request;
    asQuery.method = HttpMethod::Get;
    return asQuery.fullUrl();
}

bool fits(std::string_view text, std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return text == pattern;
    if (!text.starts_with(pattern.substr(0, star)))
        return false;
    // Lets the star take nothing first, then one character more at a time. For "abc" and "a*c",
    // the rest "bc" fails against "c", then "c" fits.
    for (std::size_t rest = star; rest <= text.size(); ++rest)
        if (fits(text.substr(rest), pattern.substr(star + 1)))
            return true;
    return false;
}

} // namespace solvenna::sim
