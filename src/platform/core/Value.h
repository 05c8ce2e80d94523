// The one loose type, for what servers send. Reading never throws: a missing path is absent, and every kind converts.
//
//     const double balance = reply["user"]["balance"].number();
//     const double win = reply.numberAt("win", 0);   // what a screen or a balance relies on
//     for (const Value& line : reply["winLines"]) ...
//     for (const auto& [name, prize] : reply["prizes"].members()) ...
//     const Value spin = Value::object({{"win", 20}, {"reels", Value::array({1, 2, 3})}});   // or R"({...})"_value
#pragma once

#include "platform/core/NumberText.h"

#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace solvenna {

/// Copies of an array or an object share their content, so an edit shows through all of them; `clone` parts them.
class Value {
public:
    enum class Kind { Absent, Null, Bool, Number, Text, Array, Object };
    using Member = std::pair<std::string, Value>;
    class Iterator;

    /// How deep arrays and objects may nest in JSON text.
    static constexpr int MAX_DEPTH = 128;

    Value();
    Value(std::nullptr_t);
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);
    Value(std::vector<Value> items);
    template <class Scalar>
    requires std::is_arithmetic_v<Scalar> Value(Scalar scalar)
        : Value(std::is_same_v<Scalar, bool> ? Kind::Bool : Kind::Number, static_cast<double>(scalar)) {}
    template <class Item>
    requires std::is_convertible_v<Item, Value> Value(const std::vector<Item>& items)
        : Value(std::vector<Value>(items.begin(), items.end())) {}

    Value(const Value&);
    Value(Value&&) noexcept;
    /// Only on variables: `reply["win"] = 0` would change a temporary, so it does not compile. Use `set`.
    Value& operator=(Value other) & noexcept;
    ~Value();

    static Value array(std::initializer_list<Value> items = {});
    static Value object(std::initializer_list<Member> members = {});

    /// Reads JSON text. Throws an `Error` that names the cause and the place.
    static Value parse(std::string_view json);
    static std::optional<Value> tryParse(std::string_view json);
    /// Compact JSON text. Absent members are left out; other absent values, NaN and the infinities become null.
    std::string toJson() const;

    Kind kind() const { return kind_; }
    bool isAbsent() const { return kind_ == Kind::Absent; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }
    /// Neither absent nor null.
    bool exists() const { return !isAbsent() && !isNull(); }

    /// Texts go through `toNumber`; null is 0, flags are 0 and 1; absent values and objects are NaN.
    double number() const;
    /// `number` cut and wrapped into 32 bits, NaN being 0.
    int integer() const;
    std::int64_t integer64() const;
    /// Numbers in their shortest form, arrays joined by commas; "" when absent or null.
    std::string text() const;
    /// As `text`, but spells out "undefined" and "null". This is what `concat` writes.
    std::string toString() const;
    /// False for absent, null, false, 0, NaN and "". The texts "0" and "false" and empty arrays are truthy.
    bool truthy() const;
    /// The flag true, or the text "true" in any case.
    bool isTrue() const;

    /// The fallback stands in for a value that is absent or null.
    double numberOr(double fallback) const { return exists() ? number() : fallback; }
    /// The reader of numbers that a screen, a balance or a count relies on: the member `key` as `number` reads it,
    /// when that is finite. An absent member gives the caller's fallback quietly, as optional members are absent; null,
    /// a text that is no number (the empty text too), a container or a non-finite number gives it with a log line that
    /// names the member.
    double numberAt(std::string_view key, double fallback) const;
    int integerOr(int fallback) const { return exists() ? integer() : fallback; }
    std::string textOr(std::string_view fallback) const;

    /// A member or an item, else absent. Indexes and keys stand in for each other: [2] finds the member "2".
    Value operator[](std::string_view key) const;
    template <class Index>
    requires std::is_integral_v<Index> Value operator[](Index index) const {
        return item(static_cast<std::int64_t>(index));
    }
    /// Whether the member is there, even as null.
    bool has(std::string_view key) const;
    /// The number of items or members; 0 for every other kind.
    int size() const;
    bool empty() const { return size() == 0; }
    /// The index of the first equal item, or -1.
    int indexOf(const Value& wanted) const;

    /// A range over an array's items or an object's values; empty for every other kind. Safe to edit meanwhile.
    Iterator begin() const;
    Iterator end() const;

    /// Copies of that range, converted.
    std::vector<Value> items() const;
    std::vector<int> integers() const;
    std::vector<double> numbers() const;
    /// Every item or member as `numberAt` reads it: a malformed one gives the fallback in its place, with a log line.
    std::vector<double> numbersAt(double fallback) const;
    std::vector<std::string> texts() const;
    /// In arrival order. An array's keys are "0", "1" and so on.
    std::vector<Member> members() const;
    std::vector<std::string> keys() const;

    /// Edits. A variable that is absent or null becomes the container needed; an edit that does not fit the kind, or
    /// that would put a container inside itself, throws an `Error`. Setting past an array's end leaves absent items.
    Value& set(std::string_view key, Value value) &;
    Value& set(int index, Value value) &;
    Value& push(Value value) &;
    /// The same through a path, `reply["user"].set("level", 2)`, which throws if the path leads nowhere.
    Value set(std::string_view key, Value value) &&;
    Value set(int index, Value value) &&;
    Value push(Value value) &&;
    /// Takes a member or an item out and returns it; absent if there was none.
    Value remove(std::string_view key);
    Value remove(int index);

    Value clone() const;

    /// Same kind and same content, the order of members aside: `reply["cmd"] == "error"`, but "1" is not 1.
    bool operator==(const Value& other) const;
    /// Converts before comparing: "1" equals 1 and true, and null equals absent.
    bool looselyEquals(const Value& other) const;

private:
    struct Container;

    Value(Kind kind, double number);
    Value item(std::int64_t index) const;
    Value valueAt(int position) const;
    Container& editAs(Kind kind, const Value& newcomer);
    Value& existing();
    bool reaches(const Container* container) const;

    Kind kind_ = Kind::Absent;
    double number_ = 0;
    std::string text_;
    std::shared_ptr<Container> container_;
};

class Value::Iterator {
public:
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using reference = Value;
    using pointer = void;
    using iterator_category = std::input_iterator_tag;

    Iterator() = default;
    Iterator(Value list, int position) : list_(std::move(list)), position_(position) {}

    Value operator*() const { return list_.valueAt(position_); }
    Iterator& operator++() {
        ++position_;
        return *this;
    }
    Iterator operator++(int) { return {list_, position_++}; }
    bool operator==(const Iterator& other) const {
        return atEnd() == other.atEnd() && (atEnd() || position_ == other.position_);
    }

private:
    bool atEnd() const { return position_ >= list_.size(); }

    Value list_;
    int position_ = 0;
};

/// R"({"win": 20})"_value
Value operator""_value(const char* json, std::size_t length);

/// Lets test failures show values.
void PrintTo(const Value& value, std::ostream* stream);

} // namespace solvenna
