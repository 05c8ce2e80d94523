// Steps that ask the lobby's window manager directly, for what no tap leads to or what would take long to reach.

#include "lobby/Slots.h"
#include "lobby/def/MsgDef.h"
#include "lobby/games/wheelFortune/WheelOfFortuneMain.h"
#include "lobby/modules/ResourcesLoader.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/display/Stage.h"
#include "sim/Simulator.h"
#include "sim/StepTable.h"

namespace solvenna::sim {

namespace {

using Manager = lobby::WindowsClientManager;
using Show = void (*)(Manager&, const std::string& name, const Value& data, bool queued);

// Gives null as long as the lobby is not on the stage or has no such module, so it can be polled
// during the start.
Manager* findManager(Simulator& sim) {
    const auto* root = sim.stage().find<lobby::Slots>("lobby");
    return root ? root->findModule<Manager>() : nullptr;
}

// Waits for the lobby to come up, so a script may use these steps right after a start.
Manager& manager(Simulator& sim) {
    if (!sim.waitFor([&] { return findManager(sim) != nullptr; }))
        throw Error("the lobby has not started");
    // Looked up again, since the wait only tells that there is one.
    return *findManager(sim);
}

// Refuses an unknown name here, so that a misspelt step fails with a clear message.
void showWindow(Manager& windows, const std::string& name, const Value& data, bool queued) {
    if (!Manager::isWindowName(name))
        throw Error("there is no window \"" + name + "\"");
    windows.showWindow(name, data, queued);
}

// Alerts are not checked against the window names, unlike in showWindow.
void showAlert(Manager& windows, const std::string& name, const Value& data, bool queued) {
    windows.showAlert(name, data, queued);
}

// Makes the action for one way of showing. Both functions have the type Show, so this one wrapper
// reads the arguments for windows and alerts alike.
StepTable::Action showing(Show show, bool queued) {
    return [show, queued](Simulator& sim, const Arguments& args) {
        Manager& windows = manager(sim);
        // Without a second argument an empty Value is passed on as the data.
        sim.act([&] { show(windows, args.text(0), args.size() > 1 ? args.value(1) : Value(), queued); });
    };
}

void closeWindows(Simulator& sim, const Arguments&) {
    const Weak<Manager> windows = manager(sim);
    sim.act([&] { windows->dispatch(lobby::MsgDef::CLOSE_ALL_WINDOWS); });
    // Lets the application run on for half a second, so the next step meets the stage after the
    // closing has had time to work.
    sim.runFor(0.5s);
}

void openWheel(Simulator& sim, const Arguments&) {
    Manager& windows = manager(sim);
    sim.act([&] { windows.runMovieClip(lobby::clipGameClass<lobby::WheelOfFortuneMain>); });
}

/// Without its tile, which may lie on any page of the grid.
void runGame(Simulator& sim, const Arguments& args) {
    const int id = args.count(0);
    // Serves both as the test for whether a download is needed and as the condition that ends the
    // wait for it.
    const auto isPresent = [&] {
        return lobby::Slots::getInstance().getModule<lobby::ResourcesLoader>().haveGame(
            lobby::GamesInfo::getConfigById(id));
    };
    // This has to come first: isPresent looks up the configuration by id, which needs the lobby to
    // list the game.
    if (!sim.waitFor([&] { return lobby::GamesInfo::findGame(id) != nullptr; }))
        throw Error("the lobby does not list that game");
    // A game that is already there is not queued again, and the wait below then ends at once.
    if (!isPresent())
        sim.act([&] { lobby::Slots::getInstance().getModule<lobby::ResourcesLoader>().addGameToQueue(id); });
    if (!sim.waitFor(isPresent))
        throw Error("the game was not downloaded");
    // The window manager is asked only now, when the game's files are present.
    sim.act([&] { lobby::Slots::getInstance().getModule<Manager>().runGame(id); });
}

} // namespace

void addLobbySteps(StepTable& table) {
    // DATA may be left out, and the table gets a pattern of its own for either form: "open window
    // NAME" and "open window NAME DATA".
    for (const std::string data : {"", " DATA"}) {
        table.add("open window NAME" + data, showing(showWindow, Manager::AT_ONCE));
        table.add("queue window NAME" + data, showing(showWindow, Manager::QUEUED));
        table.add("open alert NAME" + data, showing(showAlert, Manager::AT_ONCE));
        table.add("queue alert NAME" + data, showing(showAlert, Manager::QUEUED));
    }
    table.add("run game ID", runGame);
    table.add("close windows", closeWindows);
    table.add("open wheel", openWheel);
}

} // namespace solvenna::sim
