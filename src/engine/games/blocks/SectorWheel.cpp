/*
 * Turns a wheel with two tweens: a short swing against the direction of travel, then an eased main
 * turn, after which the callback runs. The swing is relative but the main turn ends at an absolute
 * angle, so the swing does not shift the resting place. rotating_ stays set throughout, and calls
 * to turn are ignored until stop clears it.
 */
#include "engine/games/blocks/SectorWheel.h"

#include "engine/Tweens.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <limits>

namespace solvenna::engine {
namespace {

constexpr double DEGREES_IN_A_TURN = 360;
constexpr double BACK_SWING_DEGREES = 2;
constexpr Seconds BACK_SWING_TIME = 1s;

int setUpSectors(const Container& wheel, std::initializer_list<std::string_view> prefixes) {
    // The prefix with the fewest clips decides: 12 of one and 10 of another make 10 sectors.
    int count = std::numeric_limits<int>::max();
    for (const std::string_view prefix : prefixes)
        count = std::min(count, countOf(wheel.numbered<Clip>(prefix, 0)));
    if (count == 0)
        throw Error(concat("the wheel ", wheel.path(), " has no sectors"));

    for (const std::string_view prefix : prefixes)
        for (int sector = 0; sector < count; ++sector)
            wheel.child<Clip>(concat(prefix, sector)).gotoAndStop(sector + 1);
    return count;
}

} // namespace

SectorWheel::SectorWheel(Container& owner, Container& wheel, std::initializer_list<std::string_view> sectorPrefixes,
                         WheelMotion motion)
    : owner_(owner), wheel_(wheel), motion_(motion), sectorCount_(setUpSectors(wheel, sectorPrefixes)) {}

void SectorWheel::turn(int position, double offset, bool clockwise, Callback onStop) {
    if (std::exchange(rotating_, true))
        return;
    onStop_ = {this, std::move(onStop)};

    // With 12 sectors, position 4 and offset 0.5 rest at 3.5 * 30 = 105 degrees. Four full turns
    // make that 1545 clockwise, or -1800 + 105 = -1695 the other way, which is the same place.
    const double rest = (position - 1.0 + offset) * DEGREES_IN_A_TURN / sectorCount_;
    // Turning backwards, the resting angle takes something off the way, so it needs one more turn.
    const int turns = clockwise ? motion_.fullTurns : -motion_.fullTurns - 1;
    tween(this, wheel_, BACK_SWING_TIME)
        .rotationBy(clockwise ? -BACK_SWING_DEGREES : BACK_SWING_DEGREES)
        .ease(Ease::SineOut)
        .then([this, angle = turns * DEGREES_IN_A_TURN + rest] { startMainTurn(angle); });
}

// With 12 sectors, 0 gives 12, 13 gives 1 and -1 gives 11.
int SectorWheel::wrapped(int position) const {
    const int remainder = position % sectorCount_;
    return remainder > 0 ? remainder : remainder + sectorCount_;
}

void SectorWheel::startMainTurn(double angle) {
    killTweensOf(wheel_);
    tween(this, wheel_, motion_.time).rotation(angle).ease(Ease::SineOut).then([this] { stop(); });
    owner_->raise(std::string(EVENT_START_ROTATION), {}, false);
}

void SectorWheel::stop() {
    // Cleared before the callback, or a turn started from there would be ignored.
    rotating_ = false;
    onStop_();
}

} // namespace solvenna::engine
