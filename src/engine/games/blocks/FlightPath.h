// The way that something flies from one place to another: a coin to the win text, a bee to its cell, a fireball to
// the reels. The path is straight, or bows towards one control point; a clip may play its frames on the way.
//
//     FlightPath(symbol.position(), TARGET_POINT).fly(this, coin, Frames{coin.totalFrames()}, [this] { land(); });
//     FlightPath(from, to).bow(-80).fly(this, bee, 0.6s, [this] { sting(); }, {.ease = Ease::QuadInOut});
#pragma once

#include "platform/core/Connection.h"
#include "platform/display/Geometry.h"
#include "platform/tween/Tween.h"

#include <optional>

namespace solvenna {
class DisplayObject;
}

namespace solvenna::engine {

struct FlightStyle {
    Ease ease = Ease::Linear;
    /// A clip that flies shows its frames from the first to the last, stopped, over the flight's time.
    bool stepsFrames = true;
};

class FlightPath {
public:
    FlightPath(Point from, Point to) : from_(from), to_(to) {}

    /// Curves the path through this point's pull, as a quadratic curve does.
    FlightPath& via(Point control);
    /// Curves it by that many pixels from the middle of the straight line, to the left of the way ahead (negative: to
    /// the right). On the screen, where y grows downwards, a positive bow of a flight to the right rises.
    FlightPath& bow(double pixels);

    Point from() const { return from_; }
    Point to() const { return to_; }
    /// Where the flight is at that share of its way, 0 at the start and 1 at the end.
    Point at(double progress) const;

    /// Places the thing at the start and moves it to the end. A later flight of the same thing takes its place, and
    /// this one then calls nobody back (unless it steps the frames and the later one does not: it lands then). The
    /// flight ends with its owner, and can be cancelled through the connection.
    Connection fly(Owner owner, DisplayObject& thing, Duration time, Callback landed, FlightStyle style = {}) const;

private:
    Point from_;
    Point to_;
    std::optional<Point> control_;
};

} // namespace solvenna::engine
