/*
 * Reads a coupon from a server reply and writes it out as one line of text.
 */
#include "engine/core/components/Coupon.h"

#include "platform/core/Strings.h"
#include "platform/core/Value.h"

namespace solvenna::engine {

namespace {

// A field that is not truthy gives an empty text, which IsCoupon takes as no coupon.
std::string textIfSet(const Value& field) {
    return field.truthy() ? field.text() : std::string();
}

} // namespace

// The type needs its namespace here because the field Value hides it.
Coupon::Coupon(const solvenna::Value& coupon)
    : Id(textIfSet(coupon["id"])),
      Type(textIfSet(coupon["type"])),
      Limit(coupon["limit"].integer()),
      Value(coupon["value"].integer()) {}

std::string Coupon::toString() const {
    return concat(Id, ";", Type, ";", Limit, ";", Value);
}

} // namespace solvenna::engine
