/*
 * Turns the raw values of a parsed document into checked numbers, texts, lists and objects, and a
 * value that does not fit into an Error headed by its path. A field gives the fields that it makes
 * from its items and members its own place plus one step, so a failure deep inside can spell out
 * the way from the top. Record holds the members of one object and marks those that are looked up,
 * so its check for unknown keys has to come after the last lookup.
 */
#include "platform/movie/Field.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace solvenna::movie {

namespace {

/// Every field carries its place, so a long key must not be copied into all of them.
constexpr std::size_t MAX_KEY_IN_PLACE = 64;

} // namespace

Place Place::member(std::string_view key) const {
    return Place(std::make_shared<const Step>(Step{last_, std::string(key.substr(0, MAX_KEY_IN_PLACE))}));
}

Place Place::item(std::size_t index) const {
    return Place(std::make_shared<const Step>(Step{.outer = last_, .index = index, .isItem = true}));
}

std::string Place::text() const {
    // The chain runs from the innermost step outwards, so the steps are gathered first and written
    // in reverse.
    std::vector<const Step*> steps;
    for (const Step* step = last_.get(); step; step = step->outer.get())
        steps.push_back(step);
    std::string text;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if ((*step)->isItem)
            text += fmt::format("[{}]", (*step)->index);
        else
            text += (text.empty() ? "" : ".") + (*step)->key;
    }
    return text;
}

void Field::fail(const std::string& cause) const {
    const std::string place = place_.text();
    throw Error(place.empty() ? cause : place + ": " + cause);
}

double Field::number(double least, double most) const {
    if (!value_.isNumber())
        fail("expected a number");
    const double number = value_.number();
    // Asks whether the number is inside and negates that, so that NaN, which fails both
    // comparisons, is refused too.
    if (!(number >= least && number <= most))
        fail(fmt::format("{} is not between {} and {}", number, least, most));
    return number;
}

int Field::integer(int least, int most) const {
    // The range is checked before the rounding: with a least of 1, 0.6 fails although it would
    // round to 1, while 2.5 becomes 3. Whole bounds keep the rounded number in range.
    return static_cast<int>(std::lround(number(least, most)));
}

std::string Field::text() const {
    if (!value_.isText())
        fail("expected a text");
    return value_.text();
}

bool Field::flag() const {
    if (!value_.isBool())
        fail("expected true or false");
    return value_.truthy();
}

void Field::into(double& variable, double least, double most) const {
    if (*this)
        variable = number(least, most);
}

void Field::into(std::string& variable) const {
    if (*this)
        variable = text();
}

void Field::into(bool& variable) const {
    if (*this)
        variable = flag();
}

int Field::indexAmong(std::initializer_list<std::string_view> names) const {
    const auto* found = std::find(names.begin(), names.end(), text());
    if (found == names.end())
        fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

std::vector<Field> Field::items() const {
    if (*this && !value_.isArray())
        fail("expected a list");
    std::vector<Field> items;
    items.reserve(static_cast<std::size_t>(value_.size()));
    for (Value item : value_)
        items.emplace_back(std::move(item), place_.item(items.size()));
    return items;
}

void Field::requireCount(std::size_t least, std::size_t most) const {
    const auto count = static_cast<std::size_t>(value_.size());
    // An absent field fails here even when `least` is 0, whereas `items()` takes it for an empty
    // list.
    if (!value_.isArray() || count < least || count > most)
        fail(least == most ? fmt::format("expected a list of {}", least)
                           : fmt::format("expected a list of {} to {}", least, most));
}

std::vector<Field> Field::items(std::size_t least, std::size_t most) const {
    requireCount(least, most);
    return items();
}

std::vector<Field> Field::oneOrMany() const {
    return !*this || value_.isArray() ? items() : std::vector{*this};
}

/// Lists of numbers are most of a document, so a number that fits is taken without a field of its own.
std::vector<double> Field::numbers(std::size_t least, std::size_t most) const {
    requireCount(least, most);
    std::vector<double> numbers;
    numbers.reserve(static_cast<std::size_t>(value_.size()));
    for (const Value& item : value_) {
        const double number = item.number();
        const bool fits = item.isNumber() && number >= -MAX_NUMBER && number <= MAX_NUMBER;
        // `fits` tests the same limits as `number()`, so the field made here ends in an error. Its
        // place is built for that alone.
        numbers.push_back(fits ? number : Field(item, place_.item(numbers.size())).number());
    }
    return numbers;
}

std::vector<std::pair<std::string, Field>> Field::members() const {
    if (*this && !value_.isObject())
        fail("expected an object");
    std::vector<std::string> keys = value_.keys();
    std::vector<std::pair<std::string, Field>> members;
    members.reserve(keys.size());
    std::size_t position = 0;
    for (Value value : value_) {
        std::string& key = keys[position++];
        // A null member is dropped after its key has been stepped over, so the later keys still
        // meet their own values.
        if (value.exists()) {
            Place place = place_.member(key);
            members.emplace_back(std::move(key), Field(std::move(value), std::move(place)));
        }
    }
    return members;
}

Record::Record(const Field& object) : object_(object), members_(object.members()), known_(members_.size()) {}

// The member keeps the place of the shorthand itself, so an error does not name a key that the
// document lacks.
Record::Record(const Field& shorthand, std::string key)
    : object_(shorthand), members_{{std::move(key), shorthand}}, known_(1) {}

const Field& Record::operator[](std::string_view key) {
    // Stands in for whatever is missing, so a lookup can return a reference in both cases. A
    // reference to a member lasts as long as the record.
    static const Field absent;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (members_[i].first == key) {
            known_[i] = true;
            return members_[i].second;
        }
    }
    return absent;
}

const Field& Record::require(std::string_view key) {
    const Field& field = (*this)[key];
    // Null members were dropped when the record was made, so a required key set to null counts as
    // missing.
    if (!field)
        fail(fmt::format("\"{}\" is missing", key));
    return field;
}

void Record::rejectUnknownKeys() const {
    for (std::size_t i = 0; i < members_.size(); ++i)
        if (!known_[i])
            members_[i].second.fail("unknown key, or one that does not belong here");
}

} // namespace solvenna::movie
