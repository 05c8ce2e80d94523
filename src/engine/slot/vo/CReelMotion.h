// How fast a reel speeds up, runs and springs back, for each kind of spin. Distances are in pixels, times in seconds.
#pragma once

namespace solvenna::engine {

struct CReelMotionParams {
    /// Speeding up.
    double A1 = 17000;
    /// Braking beyond the stop point.
    double A2 = 17000;
    /// Pulling back to the stop point.
    double A3 = 5000;
    /// Top speed, either way.
    double V = 900;
};

struct CReelMotion {
    CReelMotionParams Normal;
    CReelMotionParams Fire;
};

struct CReelMotionTypes {
    CReelMotion Base;
    CReelMotion FreeSpin;
};

} // namespace solvenna::engine
