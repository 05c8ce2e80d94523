// Times the renderer alone, on a stand-in for a slot game's screen, against Cairo copying the same pictures.
#pragma once

#include "bench/Timing.h"

#include <memory>

namespace solvenna::bench {

struct FloorPictures;

/// The floor that whole frames are compared with: Cairo copying one background and twenty 160-pixel symbols at
/// 1280x720, rasterised beforehand.
class Floor {
public:
    Floor();
    ~Floor();
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    void draw();
    /// Draws so many frames, and adds the time of each to `times`.
    void time(int frames, std::vector<double>& times);

private:
    std::unique_ptr<FloorPictures> pictures_;
};

void benchRenderer(Report& report, double scale);

} // namespace solvenna::bench
