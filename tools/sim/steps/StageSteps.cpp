// Steps that look at the stage.

#include "devserver/Server.h"
#include "platform/core/Strings.h"
#include "platform/movie/Clip.h"
#include "probe/StageQuery.h"
#include "sim/Simulator.h"
#include "sim/StepTable.h"

#include <cmath>

namespace solvenna::sim {

namespace {

using Reading = std::function<std::vector<std::string>(DisplayObject&)>;
using Test = std::function<bool(const std::string&)>;

/// Waits until something that can be read off an object of that name passes the test.
void expectReading(Simulator& sim, const std::string& name, const Reading& read, const Test& passes) {
    // Lives outside the condition so that the readings of the last poll are at hand for the
    // message.
    std::vector<std::string> seen;
    const bool passed = sim.waitFor([&] {
        // Without this, a text that was shown only earlier would still be found at a later poll.
        seen.clear();
        for (DisplayObject* object : findVisible(sim.stage(), name))
            std::ranges::copy(read(*object), std::back_inserter(seen));
        // Several objects may bear the name, and each may give several readings; one that passes
        // is enough.
        return std::ranges::any_of(seen, passes);
    });
    if (passed)
        return;
    // Tells a name that cannot be seen from one that shows the wrong thing, as the two call for
    // different messages.
    if (findVisible(sim.stage(), name).empty())
        throw Error(explainMiss(sim.stage(), name));
    throw Error(concat(name, " shows \"", join(seen, "\", \""), '"'));
}

void expectVisible(Simulator& sim, const Arguments& args) {
    if (!sim.waitFor([&] { return !findVisible(sim.stage(), args.text(0)).empty(); }))
        throw Error(explainMiss(sim.stage(), args.text(0)));
}

// The number has to be met exactly. "expect absent" is the same check with 0, so it also waits for
// an object to go away.
void expectCount(Simulator& sim, const std::string& name, int wanted) {
    const auto count = [&] { return countOf(findVisible(sim.stage(), name)); };
    if (!sim.waitFor([&] { return count() == wanted; }))
        throw Error(concat(count(), " of ", name, " can be seen"));
}

void expectUntappable(Simulator& sim, const Arguments& args) {
    // Without this, an object that is not there at all would pass as untappable.
    expectVisible(sim, args);
    if (!sim.waitFor([&] { return !findTappable(sim.stage(), args.text(0)); }))
        throw Error(args.text(0) + " can be tapped");
}

void expectText(Simulator& sim, const std::string& name, const std::string& pattern) {
    expectReading(sim, name, textsOf, [&](const std::string& text) { return fits(text, pattern); });
}

// Gives both the label and the frame number as text, so "at win" and "at 12" both work. What is
// not a clip gives no reading and can never pass.
std::vector<std::string> frameOf(DisplayObject& object) {
    const auto* clip = object.as<Clip>();
    return clip ? std::vector{clip->currentLabel(), concat(clip->currentFrame())} : std::vector<std::string>{};
}

void expectFrame(Simulator& sim, const Arguments& args) {
    // Compared literally and not as a pattern, unlike the texts.
    expectReading(sim, args.text(0), frameOf, [&](const std::string& frame) { return frame == args.text(1); });
}

/// Whether a text such as "$ 1,234.5" is the amount, cut or rounded to the decimals that it has.
bool showsAmount(std::string text, double amount) {
    // Keeps only digits and points, which turns "$ 1,234.5" into "1234.5".
    std::erase_if(text, [](char c) { return c != '.' && (c < '0' || c > '9'); });
    const std::size_t point = text.find('.');
    // One power of ten for each decimal shown: "1234.5" has one, so the scale is 10 and the
    // comparison is made between whole numbers.
    const double scale = std::pow(10, point == std::string::npos ? 0 : text.size() - point - 1);
    // Rounding removes the tiny error that the multiplication can leave: 1234.5 becomes exactly
    // 12345.
    const double shown = std::round(toNumber(text) * scale);
    // Keeps the floor from falling one too low. 0.29 * 100 comes out just under 29 and would be
    // cut to 28.
    constexpr double SLACK = 1e-6;
    // An amount of 1234.56 may be shown as 1,234.5, which is cut, or as 1,234.6, which is rounded.
    // A text without any digit or point shows no amount.
    return !text.empty() && (shown == std::floor(amount * scale + SLACK) || shown == roundHalfUp(amount * scale));
}

void expectBalance(Simulator& sim, const Arguments& args) {
    devserver::Server& server = sim.server();
    try {
        // The balance is asked for again with each text, so the display may catch up with a
        // balance that is itself still changing.
        expectReading(sim, args.text(0), textsOf,
                      [&](const auto& text) { return showsAmount(text, server.balance()); });
    } catch (const Error& error) {
        // Adds the server's side, so that the message shows both numbers.
        throw Error(concat(error.what(), "; the server has ", server.balance()));
    }
}

void shoot(Simulator& sim, const Arguments& args) {
    sim.stage();
    sim.runtime().saveScreenshot(args.text(0));
}

} // namespace

void addStageSteps(StepTable& table) {
    using Args = const Arguments&;
    table.add("expect NAME", expectVisible);
    table.add("expect absent NAME", [](Simulator& sim, Args args) { expectCount(sim, args.text(0), 0); });
    table.add("expect COUNT of NAME", [](Simulator& sim, Args args) { expectCount(sim, args.text(1), args.count(0)); });
    table.add("expect untappable NAME", expectUntappable);
    table.add("expect NAME TEXT...", [](Simulator& sim, Args args) { expectText(sim, args.text(0), args.rest(1)); });
    table.add("expect NAME at LABEL", expectFrame);
    table.add("expect NAME shows balance", expectBalance);
    table.add("shot FILE", shoot);
    table.add("tree", [](Simulator& sim, Args) { sim.print(describeTree(sim.stage())); });
}

} // namespace solvenna::sim
