// What art has been found to cost beyond what its counts say. Counting misses what no count shows, such as a mask that
// sends every pixel down a slow path; art that is made again, at another place or scale or after the cache let it go,
// is expected to cost in proportion what it took before, and art never made what others of its kind took.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

namespace solvenna::render {

class ArtCosts {
public:
    /// Art painted straight into its raster, a layer that is masked or kept apart, and a layer with filters.
    enum class Kind : std::uint8_t { Plain, Layer, FilteredLayer };

    /// How much dearer than its count the art of that signature has been found, or else art of its kind; 1 when
    /// nothing is known of either.
    [[nodiscard]] double factorOf(std::uint64_t art, Kind kind) const;
    /// What a unit of count has taken on one thread, over all the art timed; 0 before any was.
    [[nodiscard]] double msPerCostOnAThread() const { return msPerCost_; }
    /// A raster of that art, counted at `cost`, took this much processor time on the thread that made it alone.
    void made(std::uint64_t art, Kind kind, double cost, double milliseconds);

private:
    /// What a unit of count takes on a thread, over all the art timed.
    double msPerCost_ = 0;
    std::unordered_map<std::uint64_t, double> factors_;
    std::array<double, 3> kindFactors_{1, 1, 1};
};

} // namespace solvenna::render
