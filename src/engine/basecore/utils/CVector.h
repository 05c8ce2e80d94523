// A vector in the plane.
#pragma once

#include <string>

namespace solvenna::engine {

struct CVector {
    double X = 0;
    double Y = 0;

    friend constexpr CVector operator+(CVector a, CVector b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr CVector operator-(CVector a, CVector b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr CVector operator*(CVector a, double k) { return {a.X * k, a.Y * k}; }
    friend constexpr bool operator==(CVector, CVector) = default;

    static constexpr double Dot(CVector a, CVector b) { return a.X * b.X + a.Y * b.Y; }
    static constexpr double CrossProduct(CVector a, CVector b) { return a.X * b.Y - a.Y * b.X; }
    static constexpr CVector Lerp(CVector a, CVector b, double t) { return a + (b - a) * t; }
    static CVector Rotate(CVector position, CVector center, double radians);
    /// The factor that makes `a` of a parallel `b`; 0 when `b` is zero.
    static double GetK(CVector a, CVector b);

    void InitVec(CVector a) { *this = a; }
    void InitXY(double x, double y) { *this = {x, y}; }
    void Add(CVector a) { *this = *this + a; }
    void Sub(CVector a) { *this = *this - a; }
    void Mul(double k) { *this = *this * k; }
    void Rot90() { *this = {-Y, X}; }
    /// A zero vector stays as it is.
    void Normalize();

    double Len() const;
    double Len2() const { return Dot(*this, *this); }
    bool Equal(CVector a, double tolerance) const;
    std::string toString() const;
};

} // namespace solvenna::engine
