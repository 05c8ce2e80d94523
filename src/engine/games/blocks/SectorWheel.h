// A wheel that comes to rest on the sector which the server chose: a short swing back, some full turns, an eased stop.
// A game's own controller derives from it, finds the art, and says where in a sector the wheel rests.
#pragma once

#include "platform/core/OwnedCallback.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

struct WheelMotion {
    int fullTurns = 4;
    Seconds time = 10s;
};

class SectorWheel : public Object {
public:
    /// Raised on the owner clip, without bubbling, when the main turn begins.
    static constexpr std::string_view EVENT_START_ROTATION = "startRotation";

    bool isRotating() const { return rotating_; }
    double rotation() const { return wheel_->rotation(); }
    Container& owner() const { return *owner_; }
    /// Stops a turn where it is, without its callback.
    void dispose() { scope().close(); }

protected:
    /// Sector k is the children of `wheel` named by each prefix and k, from 0. They are stopped on frame k + 1, so that
    /// one clip can hold the pictures of all sectors. Throws if there is no sector.
    SectorWheel(Container& owner, Container& wheel, std::initializer_list<std::string_view> sectorPrefixes,
                WheelMotion motion = {});

    /// Comes to rest at `position` - 1 + `offset` sector angles clockwise, whichever way it turns and wherever it
    /// starts. Ignored while it turns. The wheel owns `onStop`: it is never called once the wheel's scope has closed.
    void turn(int position, double offset, bool clockwise, Callback onStop);
    /// The position from 1 to the sector count that has the same angle.
    int wrapped(int position) const;

private:
    void startMainTurn(double angle);
    void stop();

    Ref<Container> owner_;
    Ref<Container> wheel_;
    WheelMotion motion_;
    int sectorCount_;
    bool rotating_ = false;
    OwnedCallback<> onStop_;
};

/// A wheel that needs nothing but the position to turn.
class SingleWheel : public SectorWheel {
public:
    /// The position counts from 1. The callback may be empty.
    virtual void startRotation(int stopSector, Callback onComplete, bool clockwise = true) = 0;

protected:
    using SectorWheel::SectorWheel;
};

} // namespace solvenna::engine
