// A coupon that a reply of the game server carried.
#pragma once

#include <string>

namespace solvenna {
class Value;
}

namespace solvenna::engine {

struct Coupon {
    Coupon() = default;
    /// From a reply's "coupon" object.
    explicit Coupon(const solvenna::Value& coupon);

    void Reset() { *this = {}; }
    bool IsCoupon() const { return !Id.empty() && !Type.empty(); }
    /// "id;type;limit;value", as the lobby reads it.
    std::string toString() const;

    std::string Id;
    std::string Type;
    int Limit = 0;
    int Value = 0;
};

} // namespace solvenna::engine
