/*
 * Turns the server's feature string into numbers and back. current() parses the string anew at
 * each call, and set() changes only that copy until writeBack() hands over the joined text.
 * Reading is lenient: a missing field, or one whose number is not finite, counts as 0.
 */
#include "engine/games/features/collect/FeatureFields.h"

#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <cmath>

namespace solvenna::engine {

namespace {

constexpr std::string_view SEPARATOR = ";";

} // namespace

// 12 of 10 gives 1.0, and a maximum of 0 gives 0 instead of a division by zero.
double MeterCount::share() const {
    return maximum > 0 ? std::clamp(static_cast<double>(count) / maximum, 0.0, 1.0) : 0;
}

std::string MeterCount::text() const {
    return concat(count, "/", maximum);
}

FeatureFields::FeatureFields(std::string_view text) : fields_(split(text, SEPARATOR)) {}

FeatureFields FeatureFields::current() {
    return FeatureFields(slotServer().GetFeatureData().text());
}

int FeatureFields::size() const {
    return countOf(fields_);
}

int FeatureFields::integer(int index) const {
    return toInt(amount(index));
}

double FeatureFields::amount(int index) const {
    const double number = hasIndex(fields_, index) ? toNumber(fields_[index]) : 0;
    return std::isfinite(number) ? number : 0;
}

FeatureFields& FeatureFields::set(int index, int value) {
    // Grows the list but never shrinks it: on "0", set(3, 5) gives "0;;;5".
    fields_.resize(std::max(size(), index + 1));
    at(fields_, index, "the feature string") = concat(value);
    return *this;
}

std::string FeatureFields::text() const {
    return join(fields_, SEPARATOR);
}

void FeatureFields::writeBack() const {
    slotServer().SetFeatureData(text());
}

} // namespace solvenna::engine
