// Steps about time and the application's life.

#include "platform/core/Strings.h"
#include "sim/Simulator.h"
#include "sim/StepTable.h"

namespace solvenna::sim {

namespace {

// The key under which "count objects" leaves its number for "expect no more objects". Both steps
// have to use the same one.
constexpr const char* OBJECT_COUNT = "objects";

// Counts frames instead of seconds, for what must happen within an exact number of them. A count
// of 0 runs none.
void waitFrames(Simulator& sim, const Arguments& args) {
    for (int left = args.count(0); left > 0; --left)
        sim.runFrame();
}

void expectExit(Simulator& sim, const Arguments&) {
    if (!sim.waitFor([&] { return sim.hasExited(); }))
        throw Error("the application is still running");
}

// The simulator remembers numbers as doubles, so the count is converted here once for both steps.
double liveObjects() {
    return static_cast<double>(Object::liveCount());
}

void expectNoMoreObjects(Simulator& sim, const Arguments&) {
    // Checked before the lookup, as without an earlier count there is nothing to compare with.
    if (!sim.remembered.contains(OBJECT_COUNT))
        throw Error("\"count objects\" has to come first");
    const double before = sim.remembered[OBJECT_COUNT];
    // Fewer objects are fine, more are not: after a count of 100, 98 passes at once. The wait
    // gives objects that are let go some frames later the time to disappear.
    if (!sim.waitFor([&] { return liveObjects() <= before; }))
        throw Error(
            concat("there were ", before, " objects and now are ", liveObjects(), ":\n", Object::describeLive()));
}

} // namespace

void addRunSteps(StepTable& table) {
    table.add("wait SECONDS", [](Simulator& sim, const Arguments& args) { sim.runFor(args.seconds(0)); });
    table.add("wait COUNT frames", waitFrames);
    table.add("patience SECONDS", [](Simulator& sim, const Arguments& args) { sim.setPatience(args.seconds(0)); });
    table.add("restart", [](Simulator& sim, const Arguments&) { sim.restart(); });
    table.add("restart after SECONDS", [](Simulator& sim, const Arguments& args) { sim.restart(args.seconds(0)); });
    table.add("config FILE", [](Simulator& sim, const Arguments& args) { sim.setConfiguration(args.file(0, sim)); });
    table.add("expect exit", expectExit);
    table.add("expect error TEXT...", [](Simulator& sim, const Arguments& args) { sim.expectError(args.rest(0)); });
    // Counting again replaces the earlier number, so a script can measure several stretches one
    // after the other.
    table.add("count objects", [](Simulator& sim, const Arguments&) { sim.remembered[OBJECT_COUNT] = liveObjects(); });
    table.add("expect no more objects", expectNoMoreObjects);
}

} // namespace solvenna::sim
