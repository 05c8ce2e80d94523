// A step of the simple win display, and what its steps share.
#pragma once

#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/win/simple/vo/WinLinesVO.h"
#include "platform/core/Time.h"
#include "platform/display/Container.h"

namespace solvenna::engine {

/// The numbers are those of the `step` attribute of <extendedSymbol>.
enum class AnimationStepEnum { EXTENDED_SYMBOLS = 1, ALL_LINES = 2, SINGLE_LINE = 3 };

/// The wins of one spin on the stopped reels.
struct WinScene final : Object {
    ReelCells cells;
    WinLinesVO lines;
    /// The reels under a reel-high clip. More may come when the all-lines step begins.
    std::vector<int> extendedReels;
};

class IStepAnimation : public Container {
public:
    // The events that a step raises.
    static constexpr std::string_view EVENT_ANIMATIONS_PREPARED = "event_animations_prepared";
    static constexpr std::string_view EVENT_SHOW_NEXT_STEP = "event_next_step";

    /// It may be prepared before the call returns.
    virtual void prepareAnimations() = 0;
    /// Shows the step.
    virtual void create() = 0;
    /// It is taken down when the next step begins, rather than with the display.
    virtual bool isOneStepAnimation() const = 0;
    virtual void dispose() = 0;

protected:
    void announce(std::string_view event) { raise(std::string(event), {}, false); }
    /// For a step that lasts until both its picture and its sound are over.
    void countEnd() {
        if (++endCount_ == 2)
            announce(EVENT_SHOW_NEXT_STEP);
    }

private:
    int endCount_ = 0;
};

/// Plays a sound in the animations group and calls back at its end. False, with a log line, when it cannot be played.
bool playStepSound(const std::string& name, Owner owner, Callback onEnd);

} // namespace solvenna::engine
