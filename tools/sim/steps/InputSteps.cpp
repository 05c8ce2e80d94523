// Steps that do what a player's hands do. They go through the stage, so they are hit-tested like real input.

#include "platform/core/Strings.h"
#include "probe/StageQuery.h"
#include "sim/Simulator.h"
#include "sim/StepTable.h"

namespace solvenna::sim {

namespace {

/// A player waits this long for a window to slide in, but not for whatever covers a button to go away.
constexpr Seconds REACTION_TIME = 2s;
// Each of these frames moves the finger by an equal share of the way, so a drag of 90 units
// advances 10 a frame, and a longer drag is faster, not longer in time.
constexpr int DRAG_FRAMES = 9;

// Looks the name up again on each try, so the point returned is where the object can be tapped
// now, not where it was when the wait began. An empty limit leaves the length of the wait to
// waitFor. Throws when the wait fails, so callers send no input after a miss.
Point aim(Simulator& sim, const std::string& name, std::optional<Seconds> limit = REACTION_TIME) {
    std::optional<Point> point;
    if (!sim.waitFor([&] { return (point = findTappable(sim.stage(), name)).has_value(); }, limit))
        throw Error(explainMiss(sim.stage(), name));
    return *point;
}

// An earlier step may have ended the application, in which case only the frame runs.
void move(Simulator& sim, Point to) {
    if (!sim.hasExited())
        sim.act([&] { sim.stage().movePointer(to); });
    sim.runFrame();
}

// Leaves the pointer down; the frame lets the application react before the caller moves or
// releases it.
void press(Simulator& sim, Point at) {
    sim.act([&] { sim.stage().movePointer(at); });
    sim.act([&] { sim.stage().pressPointer(at); });
    sim.runFrame();
}

// Lets go wherever the pointer is now, so a move made after the press decides what lies under it.
void release(Simulator& sim) {
    if (!sim.hasExited())
        sim.act([&] { sim.stage().releasePointer(sim.stage().pointer()); });
    sim.runFrame();
}

void tap(Simulator& sim, Point at, Seconds held = 0s) {
    press(sim, at);
    sim.runFor(held);
    release(sim);
}

/// The finger follows a button that moves from under it, as that of an alert does while the alert grows.
void tapNamed(Simulator& sim, const std::string& name, std::optional<Seconds> limit) {
    const Point at = aim(sim, name, limit);
    // Taken before the press, which may move or destroy the object. The weak reference is then
    // empty for a destroyed one, and the release happens at the original point, as it does when no
    // reachable point is left.
    const Weak<DisplayObject> pressed = sim.stage().targetAt(at);
    press(sim, at);
    if (pressed && pressed != &sim.stage().targetAt(at))
        if (const auto moved = sim.stage().reachablePoint(*pressed))
            sim.act([&] { sim.stage().movePointer(*moved); });
    release(sim);
}

void drag(Simulator& sim, Point from, Point distance) {
    press(sim, from);
    // Starts at 1 because the press already covers the start, and ends at 9/9, exactly the full
    // distance. Without the cast, integer division would give 0 until the last frame.
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame)
        move(sim, from + distance * (static_cast<double>(frame) / DRAG_FRAMES));
    release(sim);
}

// A single character stands for its own upper-case code, so "a" gives 65; longer text must be one
// of the names below.
int keyCode(const Arguments& args) {
    if (args.text(0).size() == 1)
        return toUpper(args.text(0)).front();
    return args.choice<int>(0, {{"back", keys::BACK},
                                {"backspace", keys::BACKSPACE},
                                {"delete", keys::DELETE},
                                {"down", keys::DOWN},
                                {"enter", keys::ENTER},
                                {"left", keys::LEFT},
                                {"right", keys::RIGHT},
                                {"space", keys::SPACE},
                                {"tab", keys::TAB},
                                {"up", keys::UP}});
}

void strikeKey(Simulator& sim, const Arguments& args) {
    const int code = keyCode(args);
    sim.act([&] { sim.stage().pressKey(code); });
    sim.runFor(args.size() > 1 ? args.seconds(1) : 0s);
    // Keeps the key down for at least one frame, even when no time was given.
    sim.runFrame();
    if (!sim.hasExited())
        sim.act([&] { sim.stage().releaseKey(code); });
    sim.runFrame();
}

void type(Simulator& sim, const Arguments& args) {
    // Does not wait for a field, so an earlier step must have given one the focus.
    if (!sim.stage().wantsTextInput())
        throw Error("no input field has the focus");
    sim.act([&] { sim.stage().enterText(args.rest(0)); });
    sim.runFrame();
}

} // namespace

void addInputSteps(StepTable& table) {
    using Args = const Arguments&;
    // Arguments are numbered from 0 and count only the capitalised words of a pattern.
    table.add("tap NAME", [](Simulator& sim, Args args) { tapNamed(sim, args.text(0), REACTION_TIME); });
    table.add("tap NAME when ready", [](Simulator& sim, Args args) { tapNamed(sim, args.text(0), {}); });
    table.add("tap at X Y", [](Simulator& sim, Args args) { tap(sim, {args.number(0), args.number(1)}); });
    table.add("tap at X Y for SECONDS", [](Simulator& sim, Args args) {
        tap(sim, {args.number(0), args.number(1)}, args.seconds(2));
    });
    // Aims once and stays at that point, without following a button that moves.
    table.add("hold NAME SECONDS",
              [](Simulator& sim, Args args) { tap(sim, aim(sim, args.text(0)), args.seconds(1)); });
    table.add("where NAME", [](Simulator& sim, Args args) {
        const Point point = aim(sim, args.text(0), {});
        sim.print(concat(args.text(0), " ", toInt(point.x), " ", toInt(point.y), "\n"));
    });
    table.add("hover NAME", [](Simulator& sim, Args args) { move(sim, aim(sim, args.text(0))); });
    table.add("press NAME", [](Simulator& sim, Args args) { press(sim, aim(sim, args.text(0))); });
    table.add("move to X Y", [](Simulator& sim, Args args) { move(sim, {args.number(0), args.number(1)}); });
    table.add("release", [](Simulator& sim, Args) { release(sim); });
    table.add("drag NAME DX DY", [](Simulator& sim, Args args) {
        drag(sim, aim(sim, args.text(0)), {args.number(1), args.number(2)});
    });
    // Takes an end point where drag takes a distance: from 100 500 to 100 200 is a distance of 0
    // -300.
    table.add("swipe X Y TO_X TO_Y", [](Simulator& sim, Args args) {
        const Point from{args.number(0), args.number(1)};
        drag(sim, from, Point{args.number(2), args.number(3)} - from);
    });
    table.add("key KEY", strikeKey);
    table.add("key KEY for SECONDS", strikeKey);
    table.add("type TEXT...", type);
    // Sends no input; the step fails only through the error that aim throws.
    table.add("expect tappable NAME", [](Simulator& sim, Args args) { aim(sim, args.text(0), {}); });
}

} // namespace solvenna::sim
