// What travels through the display tree: input, changes to the tree, and named events raised by code or content.
#pragma once

#include "platform/display/Geometry.h"

#include <concepts>
#include <functional>
#include <string>

namespace solvenna {

class DisplayObject;

enum class EventKind : std::uint8_t {
    // These bubble.
    PointerDown,
    PointerUp,
    Click, ///< a press and a release on the same target
    PointerMove,
    PointerOver, ///< the target under the pointer changed, also from one child to another
    PointerOut,
    Wheel,
    KeyDown, ///< sent to the object with the focus, or else to the stage
    KeyUp,
    FocusIn,
    FocusOut,
    Change,  ///< the player edited a text
    Added,   ///< just after an object got a parent
    Removed, ///< just before it loses it
    // These do not.
    RollOver, ///< the pointer entered an object and its children, taken as one
    RollOut,
    AddedToStage,
    RemovedFromStage,
    Resize, ///< this and the next two are the stage's
    PointerLeave,
    FullScreen,
    /// Told apart by `Event::type`.
    Named,
};

/// Key codes. A letter or digit has the code of its upper-case character: 'I', '7'.
namespace keys {
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int ENTER = 13;
inline constexpr int SHIFT = 16;
inline constexpr int CONTROL = 17;
inline constexpr int ALT = 18;
inline constexpr int SPACE = 32;
inline constexpr int END = 35;
inline constexpr int HOME = 36;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int DELETE = 46;
inline constexpr int BACK = 16777238; ///< the device's back key; Escape on a desktop
} // namespace keys

struct Event {
    EventKind kind = EventKind::Named;
    std::string type{}; ///< of a named event
    std::string data{}; ///< its payload
    bool bubbles = true;

    Point stagePosition{};
    bool buttonDown = false;
    int wheelDelta = 0; ///< lines; positive is away from the player
    int keyCode = 0;

    /// Set by `dispatch`. Nothing is freed during an event, so both stay valid while it lasts.
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;
    mutable bool stopped = false;

    /// The other listeners of the current object still hear it; no further object does.
    void stopPropagation() const { stopped = true; }
    [[nodiscard]] const std::string& targetName() const;
};

/// Capture listeners hear an event on its way down to a descendant, whether it bubbles or not. The others hear it at
/// the target and on the way up.
enum class EventPhase : std::uint8_t { Bubble, Capture };

/// A callback that may take the event or leave it out.
class EventHandler {
public:
    template <std::invocable<const Event&> Function>
    EventHandler(Function function) : call(std::move(function)) {} // NOLINT(google-explicit-constructor)

    template <std::invocable Function>
    requires(!std::invocable<Function, const Event&>)
        EventHandler(Function function) // NOLINT(google-explicit-constructor)
        : call([function = std::move(function)](const Event&) mutable { function(); }) {}

    std::function<void(const Event&)> call;
};

} // namespace solvenna
