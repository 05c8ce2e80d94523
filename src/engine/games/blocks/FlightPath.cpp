#include "engine/games/blocks/FlightPath.h"

#include "engine/Tweens.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

namespace {

/// The tweens of the same thing that carry this name replace each other.
constexpr const char* FLIGHT_PROPERTY = "flight";

} // namespace

FlightPath& FlightPath::via(Point control) {
    control_ = control;
    return *this;
}

FlightPath& FlightPath::bow(double pixels) {
    const Point way = to_ - from_;
    const double length = way.length();
    if (length == 0)
        return *this;
    // The left of the way ahead, in the screen's coordinates. A quadratic curve reaches half way to its control point.
    const Point left{way.y / length, -way.x / length};
    return via((from_ + to_) * 0.5 + left * (2 * pixels));
}

Point FlightPath::at(double progress) const {
    if (!control_)
        return from_ + (to_ - from_) * progress;
    const double rest = 1 - progress;
    return from_ * (rest * rest) + *control_ * (2 * rest * progress) + to_ * (progress * progress);
}

Connection FlightPath::fly(Owner owner, DisplayObject& thing, Duration time, Callback landed, FlightStyle style) const {
    thing.setPosition(from_);
    Tween flight = tween(owner, thing, time);
    flight.property(
        FLIGHT_PROPERTY, [] { return 0.0; },
        [path = *this, &thing](double progress) { thing.setPosition(path.at(progress)); }, 1);
    if (auto* clip = dynamic_cast<Clip*>(&thing); clip != nullptr && style.stepsFrames) {
        clip->gotoAndStop(1);
        flight.frame(clip->totalFrames());
    }
    flight.ease(style.ease).then(std::move(landed));
    return flight; // it starts when the description ends, here
}

} // namespace solvenna::engine
