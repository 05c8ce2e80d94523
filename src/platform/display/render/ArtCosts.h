// What art has been found to cost beyond what its counts say. Counting misses what no count shows, such as a mask that
// sends every pixel down a slow path; art that is made again, at another place or scale or after the cache let it go,
// is expected to cost in proportion what it took before.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace solvenna::render {

class ArtCosts {
public:
    /// How much dearer than its count the art of that signature has been found; 1 when nothing is known of it.
    [[nodiscard]] double factorOf(std::uint64_t art) const;
    /// A raster of that art, counted at `cost`, took this much processor time on the thread that made it alone.
    void made(std::uint64_t art, double cost, double milliseconds);

private:
    /// What a unit of count takes on a thread, over all the art timed.
    double msPerCost_ = 0;
    std::unordered_map<std::uint64_t, double> factors_;
};

} // namespace solvenna::render
