/*
 * Works out rotation, scale factor, length and tolerance tests from the two components;
 * `Normalize` alone changes its vector.
 */
#include "engine/basecore/utils/CVector.h"

#include "platform/core/Strings.h"

#include <cmath>

namespace solvenna::engine {

CVector CVector::Rotate(CVector position, CVector center, double radians) {
    // The formula turns about the origin, so the center is taken off first and added back: (2, 1)
    // about (1, 1) by a quarter turn has the offset (1, 0), which becomes (0, 1) and gives (1, 2).
    const CVector offset = position - center;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return center + CVector{offset.X * cos - offset.Y * sin, offset.X * sin + offset.Y * cos};
}

double CVector::GetK(CVector a, CVector b) {
    // X decides whenever it can, and Y is not checked against it: (6, 3) and (2, 1) give 3. Y
    // serves only for a vertical `b`.
    if (b.X != 0)
        return a.X / b.X;
    return b.Y != 0 ? a.Y / b.Y : 0;
}

void CVector::Normalize() {
    if (const double length = Len(); length > 0)
        InitXY(X / length, Y / length);
}

double CVector::Len() const {
    return std::sqrt(Len2());
}

// The tolerance holds for each axis by itself, bounds included: with 1, (0, 0) equals (1, 1)
// although they are about 1.41 apart.
bool CVector::Equal(CVector a, double tolerance) const {
    return std::abs(X - a.X) <= tolerance && std::abs(Y - a.Y) <= tolerance;
}

std::string CVector::toString() const {
    return concat("[", X, ", ", Y, "]");
}

} // namespace solvenna::engine
