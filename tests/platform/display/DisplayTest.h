// The fixture of the display tests.
#pragma once

#include "Near.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "support/RuntimeTest.h"

namespace solvenna::test {

// These constants are opaque; CLEAR is zero in its alpha as well, so it equals a pixel that
// nothing has painted.
inline constexpr Color RED = Color::rgb(0xFF0000);
inline constexpr Color GREEN = Color::rgb(0x00FF00);
inline constexpr Color BLUE = Color::rgb(0x0000FF);
inline constexpr Color BLACK = Color::rgb(0x000000);
inline constexpr Color WHITE = Color::rgb(0xFFFFFF);
inline constexpr Color CLEAR{0, 0, 0, 0};

class DisplayTest : public RuntimeTest {
protected:
    Stage& stage() { return sim().stage(); }

    /// A named container that holds one rectangle.
    static Container& addBox(Container& parent, std::string name, const Rect& area, Color color = RED) {
        // The container carries the placement and its shape starts at the origin: {100, 50, 10,
        // 10} gives a box at 100, 50 around a shape at 0, 0.
        auto& box = parent.add<Container>();
        box.setName(std::move(name));
        box.setPosition(area.topLeft());
        box.add<Shape>(Rect{0, 0, area.width, area.height}, color);
        return box;
    }

    void record(DisplayObject& object, EventKind kind, std::string entry, EventPhase phase = EventPhase::Bubble) {
        // The fixture is the listener's owner, so `off(kind, this)` drops whatever was recorded
        // for that kind on the object.
        object.on(
            kind, this, [this, entry] { heard_.push_back(entry); }, phase);
    }
    // Taking empties the list, so the next check sees just what came after this one.
    std::vector<std::string> takeHeard() { return std::exchange(heard_, {}); }

    template <class Action>
    static std::string errorOf(Action action) {
        try {
            action();
        } catch (const Error& error) {
            return error.what();
        }
        return "no error";
    }

private:
    std::vector<std::string> heard_;
};

} // namespace solvenna::test
