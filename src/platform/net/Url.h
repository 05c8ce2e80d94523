// Addresses: percent-encoding, URL variables, and the check on addresses from outside.
#pragma once

#include "platform/core/Redaction.h"
#include "platform/core/Value.h"

namespace solvenna {

/// Escapes every byte but letters, digits and "-._~".
std::string percentEncode(std::string_view text);
/// Leaves "+" and malformed escapes as they are.
std::string percentDecode(std::string_view text);

/// Whether this is an http or https address with a host. An address from a server must pass before it is used.
bool isHttpAddress(std::string_view address);

/// The parts of an address, still percent-encoded. Parts that it lacks are empty.
struct Url {
    std::string scheme;
    /// With its port, if it names one.
    std::string host;
    std::string path;
    std::string query;

    static Url parse(std::string_view address);
};

/// Names and values for a query or a form, in the order in which they were first set.
class UrlVariables {
public:
    using Pair = std::pair<std::string, std::string>;

    UrlVariables() = default;
    UrlVariables(const UrlVariables& other) : values_(other.values_.clone()) {}
    UrlVariables& operator=(const UrlVariables& other);
    /// {{"bet", 100}, {"sessionid", id}}. Values are sent as their `Value::text`.
    UrlVariables(std::initializer_list<Value::Member> variables);
    /// From "a=1&b=x+y".
    static UrlVariables parse(std::string_view encoded);

    /// Replaces an earlier value of that name.
    UrlVariables& set(std::string_view name, const Value& value);
    UrlVariables& remove(std::string_view name);

    /// A text, or absent.
    Value operator[](std::string_view name) const { return values_[name]; }
    bool has(std::string_view name) const { return values_.has(name); }
    bool empty() const { return values_.empty(); }
    std::vector<Pair> pairs() const;

    /// Percent-encoded, as "a=1&b=x%20y".
    std::string toString() const;

private:
    Value values_;
};

} // namespace solvenna
