// The engine's easing curves, and fresh ids for items.
#pragma once

namespace solvenna::engine {

class CFunctions {
public:
    static constexpr double EPS = 0.001;

    /// An id that no earlier call gave and that no enumerator reaches. Ids known in advance are plain constants.
    static int GetUId();

    /// From 0, overshoots and settles on 1.
    static double FExp01(double x);
    /// From 0 to a little above 1, with one swing.
    static double FExp01_Once(double x);
    /// Eases in and out, from 0 to 1.
    static double FSqr01(double x);
    /// From 0 up to 1 and back.
    static double FSqr010(double x);

    /// The remainder, with the sign of `a`; 0 unless `b` is above EPS.
    static double Mod(double a, double b);
};

} // namespace solvenna::engine
