// `Value` as JSON text. Apart from the rest of `Value`, because the JSON library is slow to compile.
#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace solvenna {
namespace {

using Json = nlohmann::json;

/// Builds a `Value` from the parser's events, which keeps members in arrival order and stops at the depth limit.
class ValueBuilder final : public Json::json_sax_t {
public:
    // Holds the whole value once parsing ends. Nested values go into the innermost open container
    // instead.
    Value result;

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    // JSON text has no binary values. The event belongs to the library's binary formats, and false
    // would stop the parser.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Value::object()); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    // The key waits here until its value arrives. Keys of a nested object may then overwrite it,
    // since add() has already used it for the outer member.
    bool key(string_t& key) override {
        key_ = std::move(key);
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token, const Json::exception& error) override {
        // The library's message quotes the input, which may be huge or hold a secret.
        std::string cause = error.what();
        // Drops the library's bracketed prefix, up to and including "] ", before the quoted token
        // is replaced.
        cause = replaceFirst(cause.substr(cause.find("] ") + 2), concat("'", token, "'"), "...");
        throw Error(concat("Malformed JSON at byte ", position, ": ", cause));
    }

private:
    bool add(Value value) {
        if (open_.empty())
            result = std::move(value);
        else if (open_.back().isArray())
            open_.back().push(std::move(value));
        else
            open_.back().set(key_, std::move(value));
        return true;
    }

    bool open(Value container) {
        // Checked before the container is added, so MAX_DEPTH levels still parse and one more
        // throws.
        if (open_.size() == Value::MAX_DEPTH)
            throw Error(concat("JSON is nested deeper than ", Value::MAX_DEPTH, " levels"));
        // The container joins its parent while still empty and is filled afterwards through the
        // one kept in open_. This relies on copies of a container sharing their contents.
        add(container);
        open_.push_back(std::move(container));
        return true;
    }

    bool close() {
        // The closed container already sits in its parent, or in result, so it only has to leave
        // the stack.
        open_.pop_back();
        return true;
    }

    std::vector<Value> open_;
    std::string key_;
};

std::string quote(const std::string& text) {
    // Invalid UTF-8 becomes the replacement character, where the library's default would throw.
    // Other text outside ASCII is written as it is, not as escapes.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string writeArray(const Value& array) {
    std::vector<std::string> items;
    // No item is skipped, unlike an absent member of an object, because that would shift the
    // positions of those after it.
    for (const Value& item : array)
        items.push_back(item.toJson());
    return concat('[', join(items, ","), ']');
}

std::string writeObject(const Value& object) {
    std::vector<std::string> members;
    for (const auto& [key, value] : object.members())
        if (!value.isAbsent())
            members.push_back(concat(quote(key), ':', value.toJson()));
    return concat('{', join(members, ","), '}');
}

} // namespace

Value Value::parse(std::string_view json) {
    ValueBuilder builder;
    // Malformed text leaves by the exception from parse_error(). Empty input counts as malformed,
    // and so does anything but white space after the value.
    Json::sax_parse(json.begin(), json.end(), &builder);
    return builder.result;
}

std::optional<Value> Value::tryParse(std::string_view json) {
    try {
        return parse(json);
    } catch (const Error&) {
        // Both malformed text and nesting that is too deep end here; exceptions of other types
        // pass through.
        return std::nullopt;
    }
}

std::string Value::toJson() const {
    switch (kind_) {
    case Kind::Bool: return text();
    // JSON has no form for NaN and the infinities.
    case Kind::Number: return std::isfinite(number_) ? text() : "null";
    case Kind::Text: return quote(text_);
    case Kind::Array: return writeArray(*this);
    case Kind::Object: return writeObject(*this);
    default: return "null";
    }
}

Value operator""_value(const char* json, std::size_t length) {
    return Value::parse({json, length});
}

} // namespace solvenna
