// A value of a movie's document together with its place there, read strictly: whatever does not fit throws an Error
// that names the place. Private to this folder.
#pragma once

#include "platform/core/Value.h"

#include <memory>

namespace solvenna::movie {

/// Where a value lies in the document: a chain of keys and indexes that a field shares with those inside it, and
/// spells out only for an error.
class Place {
public:
    Place() = default;

    Place member(std::string_view key) const;
    Place item(std::size_t index) const;
    /// As "exports.Coin.children[2]"; empty for the document itself.
    std::string text() const;

private:
    struct Step {
        std::shared_ptr<const Step> outer;
        std::string key;
        std::size_t index = 0;
        bool isItem = false;
    };

    explicit Place(std::shared_ptr<const Step> last) : last_(std::move(last)) {}

    std::shared_ptr<const Step> last_;
};

class Field {
public:
    static constexpr double MAX_NUMBER = 1e6;

    Field() = default;
    Field(Value value, Place place) : value_(std::move(value)), place_(std::move(place)) {}

    const Value& value() const { return value_; }
    /// Neither absent nor null.
    explicit operator bool() const { return value_.exists(); }

    [[noreturn]] void fail(const std::string& cause) const;

    double number(double least = -MAX_NUMBER, double most = MAX_NUMBER) const;
    int integer(int least, int most) const;
    std::string text() const;
    bool flag() const;

    /// These leave the variable as it is when the field is absent.
    void into(double& variable, double least = -MAX_NUMBER, double most = MAX_NUMBER) const;
    void into(std::string& variable) const;
    void into(bool& variable) const;

    /// One of the named choices, whose enumeration has the order of their names.
    template <class Choice>
    Choice choice(std::initializer_list<std::string_view> names) const {
        return static_cast<Choice>(indexAmong(names));
    }

    /// None when the field is absent.
    std::vector<Field> items() const;
    std::vector<Field> items(std::size_t least, std::size_t most) const;
    /// The items of a list, or else the field itself.
    std::vector<Field> oneOrMany() const;
    std::vector<double> numbers(std::size_t least, std::size_t most) const;
    /// Those that are not null.
    std::vector<std::pair<std::string, Field>> members() const;

private:
    int indexAmong(std::initializer_list<std::string_view> names) const;
    void requireCount(std::size_t least, std::size_t most) const;

    Value value_;
    Place place_;
};

/// The members of an object, which remembers those that were asked for so that it can reject the rest.
class Record {
public:
    explicit Record(const Field& object);
    /// An object of one member, for shorthands.
    Record(const Field& shorthand, std::string key);

    const Field& operator[](std::string_view key);
    const Field& require(std::string_view key);
    void rejectUnknownKeys() const;

    [[noreturn]] void fail(const std::string& cause) const { object_.fail(cause); }

private:
    Field object_;
    std::vector<std::pair<std::string, Field>> members_;
    std::vector<bool> known_;
};

} // namespace solvenna::movie
