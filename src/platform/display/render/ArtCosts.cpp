#include "platform/display/render/ArtCosts.h"

#include <algorithm>
#include <cmath>

namespace solvenna::render {

namespace {

/// Shorter times say more of the clock than of the art.
constexpr double LEAST_TIMED_MS = 0.2;
/// How far one raster moves the time of a unit of count, and what its kind is expected to cost, in proportion.
constexpr double SHARE_OF_ONE = 0.05;
constexpr double SHARE_OF_ONE_OF_A_KIND = 0.3;
/// Art found within this factor of its count is forgotten: its count says enough.
constexpr double NEAR_ENOUGH = 1.5;
constexpr double LEAST_FACTOR = 0.25;
constexpr double MOST_FACTOR = 32;
/// Art enough for a few screens of games; beyond it, what is known is forgotten and learnt again.
constexpr std::size_t MOST_KNOWN = 2048;

} // namespace

double ArtCosts::factorOf(std::uint64_t art, Kind kind) const {
    const auto known = factors_.find(art);
    return known == factors_.end() ? kindFactors_.at(static_cast<std::size_t>(kind)) : known->second;
}

void ArtCosts::made(std::uint64_t art, Kind kind, double cost, double milliseconds) {
    if (milliseconds < LEAST_TIMED_MS || cost <= 0)
        return;
    const double rate = milliseconds / cost;
    msPerCost_ = msPerCost_ > 0 ? msPerCost_ * std::pow(rate / msPerCost_, SHARE_OF_ONE) : rate;
    const double factor = std::clamp(rate / msPerCost_, LEAST_FACTOR, MOST_FACTOR);
    double& ofItsKind = kindFactors_.at(static_cast<std::size_t>(kind));
    ofItsKind *= std::pow(factor / ofItsKind, SHARE_OF_ONE_OF_A_KIND);
    if (factor < NEAR_ENOUGH && factor > 1 / NEAR_ENOUGH) {
        factors_.erase(art);
        return;
    }
    if (factors_.size() >= MOST_KNOWN)
        factors_.clear();
    factors_[art] = factor;
}

} // namespace solvenna::render
