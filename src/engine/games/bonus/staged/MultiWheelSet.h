// Wheels that a staged game turns together with one reply. Each comes to rest on the server's sector and then lights
// the sectors at its highlight offsets from there; the set reports once, when the last of them has stopped.
#pragma once

#include "engine/games/blocks/SectorWheel.h"

namespace solvenna::engine {

/// One wheel's part of a reply. The position counts sector steps from the wheel's rest angle, from 0.
struct WheelSpin {
    int position = 0;
    /// Sector steps from the position, clockwise; they wrap at the sector count.
    std::vector<int> highlights;
    /// It rests in the middle of its sector rather than at its start.
    bool halfSectorShift = false;
    bool clockwise = true;
};

/// How a wheel turns: the main turn, and how far into its sector, as a share of a sector, it may come to rest.
struct WheelStyle {
    WheelMotion motion = {.fullTurns = 4, .time = 6s};
    double restSpread = 0.25;
};

/// A wheel clip whose sectors "mcSector<s>" show frame 1 plain and frame 2 lit, beside an optional clip of effects
/// whose children play while it turns.
class HighlightWheel final : public SectorWheel {
public:
    static constexpr int FRAME_SECTOR_PLAIN = 1;
    static constexpr int FRAME_SECTOR_LIT = 2;

    HighlightWheel(Clip& wheel, Clip* effectClips, WheelStyle style = {});

    /// Ignored while it turns. The callback comes before the effects fade and the sectors light.
    void startRotation(const WheelSpin& spin, Callback onComplete);

private:
    void startEffects();
    void fadeEffects();
    void light(const WheelSpin& spin);

    /// The effect clips: the children of the clip of effects.
    std::vector<Clip*> effects() const;

    Ref<Clip> wheel_;
    Ref<Clip> effects_;
    double restSpread_;
};

class MultiWheelSet : public Object {
public:
    /// Adds a wheel; the set's own scope holds its turns.
    HighlightWheel& add(Clip& wheel, Clip* effects, WheelStyle style = {});
    int size() const { return static_cast<int>(wheels_.size()); }
    bool isRotating() const;

    /// One spin for each wheel, in the order of adding. `onAllStopped` runs once, when none turns any more.
    void spin(const std::vector<WheelSpin>& spins, Callback onAllStopped);

    /// At the start of the first main turn of a spin.
    OwnedCallback<> onFirstTurn;

private:
    void onWheelStopped();

    std::vector<Ref<HighlightWheel>> wheels_;
    OwnedCallback<> onAllStopped_;
    bool turnStarted_ = false;
};

} // namespace solvenna::engine
