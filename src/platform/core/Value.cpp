/*
 * Holds a value whose kind is known only at run time, from absent and null to arrays and objects,
 * and converts between kinds. Arrays and objects keep their contents in a shared Container, so
 * copies of a value see each other's edits until clone separates them. Reading what is missing
 * gives an absent value. Setting and pushing go through editAs, which makes a container out of an
 * absent or null value and throws for other kinds that do not fit.
 */
#include "platform/core/Value.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <ostream>

namespace solvenna {
namespace {

/// An index from outside must not be able to claim all memory.
constexpr int MAX_ARRAY_GAP = 100'000;

/// The index that a key such as "2" spells, or -1.
int indexSpelledBy(std::string_view key) {
    // A key that is no number, or too large for an int, leaves the -1. Printing the index again
    // refuses "02" and "2x", which both parse as 2.
    int index = -1;
    std::from_chars(key.data(), key.data() + key.size(), index);
    return index >= 0 && std::to_string(index) == key ? index : -1;
}

template <class Item>
std::vector<Item> convertAll(const Value& list, Item (Value::*convert)() const) {
    std::vector<Item> items;
    for (const Value& item : list)
        items.push_back((item.*convert)());
    return items;
}

} // namespace

/// An array has values only. An object has a key for each, and is indexed once searching it would be slow.
struct Value::Container {
    static constexpr std::size_t INDEXED_FROM = 24;

    std::vector<Value> values;
    std::vector<std::string> keys;
    // Either empty or complete. It is empty while the object is small and after a removal, and
    // find then searches the keys one by one.
    std::map<std::string, std::size_t, std::less<>> index;

    /// The key's position, or the size if it is not there.
    std::size_t find(std::string_view key) const {
        if (index.empty())
            return static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
        const auto found = index.find(key);
        return found == index.end() ? keys.size() : found->second;
    }

    // The key must not be there yet. The loop below runs until the index is as large as the list
    // of keys, which a duplicate would never let it reach, so set calls find first.
    void add(std::string_view key, Value value) {
        keys.emplace_back(key);
        values.push_back(std::move(value));
        if (keys.size() >= INDEXED_FROM || !index.empty())
            while (index.size() < keys.size())
                index.emplace(keys[index.size()], index.size());
    }

    Value take(std::size_t position) {
        if (position >= values.size())
            return {};
        Value taken = values[position];
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(position));
        if (!keys.empty())
            keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(position));
        // Later positions have moved down by one, so the index no longer fits. The next add builds
        // it again if the object is still large enough.
        index.clear();
        return taken;
    }
};

Value::Value() = default;
Value::Value(const Value&) = default;
Value::~Value() = default;

Value::Value(std::nullptr_t) : kind_(Kind::Null) {}

// A null pointer becomes the null value, as a std::string cannot be made from it.
Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value(nullptr)) {}

Value::Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}

Value::Value(std::string_view text) : Value(std::string(text)) {}

Value::Value(std::vector<Value> items) : kind_(Kind::Array), container_(std::make_shared<Container>()) {
    container_->values = std::move(items);
}

Value::Value(Kind kind, double number) : kind_(kind), number_(number) {}

// The source becomes absent. If it kept its kind, it would claim to be an array or object without
// having a container.
Value::Value(Value&& other) noexcept
    : kind_(std::exchange(other.kind_, Kind::Absent)),
      number_(other.number_),
      text_(std::move(other.text_)),
      container_(std::move(other.container_)) {}

// The old contents leave with `other`, after this value is complete, so a value can be assigned
// one of its own elements.
Value& Value::operator=(Value other) & noexcept {
    kind_ = other.kind_;
    number_ = other.number_;
    text_.swap(other.text_);
    container_.swap(other.container_);
    return *this;
}

Value Value::array(std::initializer_list<Value> items) {
    return std::vector<Value>(items);
}

Value Value::object(std::initializer_list<Member> members) {
    Value object;
    // Needed for an empty list of members, which would otherwise leave the value absent. Of two
    // equal keys the later value wins, in the place of the first.
    object.editAs(Kind::Object, {});
    for (const auto& [key, value] : members)
        object.set(key, value);
    return object;
}

double Value::number() const {
    switch (kind_) {
    case Kind::Null: return 0;
    case Kind::Bool:
    case Kind::Number: return number_;
    case Kind::Text: return toNumber(text_);
    // Through the joined text, so an array holding just 5 is read as "5".
    case Kind::Array: return toNumber(text());
    default: return NOT_A_NUMBER;
    }
}

// A missing member takes the fallback silently, while one that is there but unusable is logged as
// well. The kind is checked besides the number, because null would otherwise pass as 0 and an
// array of one number as that number.
double Value::numberAt(std::string_view key, double fallback) const {
    const Value member = (*this)[key];
    if (member.isAbsent())
        return fallback;
    const bool numeric = member.isNumber() || member.isBool() || (member.isText() && !trim(member.text_).empty());
    if (const double number = member.number(); numeric && std::isfinite(number))
        return number;
    logLine(concat("Malformed number in \"", key, "\": ", member.isText() ? member.toJson() : member.toString(),
                   ", taking ", numberText(fallback)));
    return fallback;
}

int Value::integer() const {
    return toInt(number());
}

std::int64_t Value::integer64() const {
    return toInt64(number());
}

std::string Value::text() const {
    switch (kind_) {
    case Kind::Bool: return truthy() ? "true" : "false";
    case Kind::Number: return numberText(number_);
    case Kind::Text: return text_;
    // Nested arrays are flattened by this: 1 and an inner array of 2 and 3 give "1,2,3".
    case Kind::Array: return join(texts(), ",");
    case Kind::Object: return "[object Object]";
    default: return {};
    }
}

std::string Value::toString() const {
    return textOr(isNull() ? "null" : "undefined");
}

std::string Value::textOr(std::string_view fallback) const {
    return exists() ? text() : std::string(fallback);
}

// Zero, NaN, the empty text, null and absent are false. Arrays and objects are true even when
// empty, and so is the text "0".
bool Value::truthy() const {
    if (isBool() || isNumber())
        return number_ != 0 && !std::isnan(number_);
    return isText() ? !text_.empty() : exists();
}

// Besides a flag, only the text "true" counts, in any case. The number 1 has no text of its own
// and gives false.
bool Value::isTrue() const {
    return isBool() ? truthy() : equalsIgnoringCase(text_, "true");
}

// For a missing key find gives the size, which valueAt turns into an absent value. On an array "2"
// reads the third item, while "02" or a word gives an absent one.
Value Value::operator[](std::string_view key) const {
    return isObject() ? valueAt(static_cast<int>(container_->find(key))) : item(indexSpelledBy(key));
}

Value Value::item(std::int64_t index) const {
    if (isObject())
        return (*this)[std::to_string(index)];
    // Compared in 64 bits before it is narrowed, so a huge index cannot wrap round to a valid one.
    return index >= 0 && index < size() ? valueAt(static_cast<int>(index)) : Value();
}

Value Value::valueAt(int position) const {
    return position < size() ? container_->values[static_cast<std::size_t>(position)] : Value();
}

// A member that is null counts as there.
bool Value::has(std::string_view key) const {
    return !(*this)[key].isAbsent();
}

int Value::size() const {
    return container_ ? static_cast<int>(container_->values.size()) : 0;
}

// Kinds must match, so the number 1 is not found by the text "1", and NaN is never found.
int Value::indexOf(const Value& wanted) const {
    for (int position = 0; position < size(); ++position)
        if (valueAt(position) == wanted)
            return position;
    return -1;
}

Value::Iterator Value::begin() const {
    return {*this, 0};
}

Value::Iterator Value::end() const {
    return {};
}

std::vector<Value> Value::items() const {
    return container_ ? container_->values : std::vector<Value>();
}

std::vector<int> Value::integers() const {
    return convertAll(*this, &Value::integer);
}

std::vector<double> Value::numbers() const {
    return convertAll(*this, &Value::number);
}

// Going by key lets numberAt name the malformed item in the log. A gap in an array takes the
// fallback here, where numbers gives NaN.
std::vector<double> Value::numbersAt(double fallback) const {
    std::vector<double> numbers;
    for (const std::string& key : keys())
        numbers.push_back(numberAt(key, fallback));
    return numbers;
}

std::vector<std::string> Value::texts() const {
    return convertAll(*this, &Value::text);
}

std::vector<std::string> Value::keys() const {
    if (isObject())
        return container_->keys;
    std::vector<std::string> indexes;
    for (int index = 0; index < size(); ++index)
        indexes.push_back(std::to_string(index));
    return indexes;
}

std::vector<Value::Member> Value::members() const {
    std::vector<Member> members;
    for (std::string& key : keys())
        members.emplace_back(std::move(key), container_->values[members.size()]);
    return members;
}

// Searches everything below this value. It ends because editAs lets no container into itself.
bool Value::reaches(const Container* container) const {
    return container_ && (container_.get() == container ||
                          std::any_of(container_->values.begin(), container_->values.end(),
                                      [container](const Value& value) { return value.reaches(container); }));
}

// `newcomer` is what the caller is about to store. It must be passed before it is moved from, or
// the check for cycles would find nothing.
Value::Container& Value::editAs(Kind kind, const Value& newcomer) {
    if (!exists()) {
        kind_ = kind;
        container_ = std::make_shared<Container>();
    }
    if (kind_ != kind)
        throw Error(concat("Cannot edit a value that is not an ", kind == Kind::Array ? "array" : "object"));
    // A cycle of shared pointers would never be freed, and clone would not come to an end on it.
    if (newcomer.reaches(container_.get()))
        throw Error("Cannot put a value inside itself");
    return *container_;
}

// A known key keeps its place and a new one goes last. On an array a key must spell an index, or
// editAs throws. An absent value becomes an object here even for "0", but an array with the index
// 0.
Value& Value::set(std::string_view key, Value value) & {
    if (isArray() && indexSpelledBy(key) >= 0)
        return set(indexSpelledBy(key), std::move(value));
    Container& object = editAs(Kind::Object, value);
    if (const std::size_t position = object.find(key); position < object.keys.size())
        object.values[position] = std::move(value);
    else
        object.add(key, std::move(value));
    return *this;
}

Value& Value::set(int index, Value value) & {
    if (isObject())
        return set(std::to_string(index), std::move(value));
    // An array of 5 takes an index up to 100005.
    if (index < 0 || index - size() > MAX_ARRAY_GAP)
        throw Error(concat("Index ", index, " is out of range for an array of ", size()));
    std::vector<Value>& values = editAs(Kind::Array, value).values;
    const auto position = static_cast<std::size_t>(index);
    // The gap is filled with absent values: index 5 in an array of 2 makes it 6 long. The maximum
    // keeps a smaller index from cutting the array short.
    values.resize(std::max(values.size(), position + 1));
    values[position] = std::move(value);
    return *this;
}

Value& Value::push(Value value) & {
    editAs(Kind::Array, value).values.push_back(std::move(value));
    return *this;
}

// For temporaries, such as the result of operator[]. An array or object shares its container with
// the stored value, so the edit arrives there. An absent or null one would get a new container
// that nobody else holds and the edit would be lost, so existing throws.
Value Value::set(std::string_view key, Value value) && {
    return existing().set(key, std::move(value));
}

Value Value::set(int index, Value value) && {
    return existing().set(index, std::move(value));
}

Value Value::push(Value value) && {
    return existing().push(std::move(value));
}

Value& Value::existing() {
    if (!exists())
        throw Error("Cannot edit a value that is absent or null");
    return *this;
}

// Gives back what was removed. If nothing is there, it gives an absent value and changes nothing,
// unlike set, which may create a container or throw.
Value Value::remove(std::string_view key) {
    return isObject() ? container_->take(container_->find(key)) : remove(indexSpelledBy(key));
}

Value Value::remove(int index) {
    if (isObject())
        return remove(std::to_string(index));
    return isArray() && index >= 0 ? container_->take(static_cast<std::size_t>(index)) : Value();
}

Value Value::clone() const {
    Value copy = *this;
    if (container_) {
        // The copied container still shares its nested arrays and objects with the original, so
        // each value in it is cloned in turn.
        copy.container_ = std::make_shared<Container>(*container_);
        for (Value& value : copy.container_->values)
            value = value.clone();
    }
    return copy;
}

bool Value::operator==(const Value& other) const {
    if (kind_ != other.kind_ || size() != other.size())
        return false;
    if (isArray())
        return container_->values == other.container_->values;
    // Compared by key, so the order of the members does not count, whereas arrays are compared
    // item by item.
    if (isObject())
        return std::all_of(container_->keys.begin(), container_->keys.end(),
                           [&](const std::string& key) { return (*this)[key] == other[key]; });
    return !exists() || (number_ == other.number_ && text_ == other.text_);
}

// Null and absent equal each other and nothing else, not even 0. With a number or flag on either
// side both are compared as numbers, so true equals "1". Otherwise the texts decide, and an array
// of 1 and 2 equals "1,2".
bool Value::looselyEquals(const Value& other) const {
    if (!exists() || !other.exists())
        return exists() == other.exists();
    if (kind_ == other.kind_)
        return *this == other;
    const bool numeric = isNumber() || isBool() || other.isNumber() || other.isBool();
    return numeric ? number() == other.number() : text() == other.text();
}

void PrintTo(const Value& value, std::ostream* stream) {
    *stream << (value.isAbsent() ? "absent" : value.toJson());
}

} // namespace solvenna
