/*
 * Drives the real lobby on the simulator by turning step texts into scenarios and running them at
 * once, and can put a recorder in place of the window manager.
 */
#include "support/lobby/ScreenTest.h"

#include "devserver/Server.h"
#include "platform/core/Strings.h"
#include "platform/movie/Movie.h"
#include "sim/Player.h"
#include "support/Paths.h"

namespace solvenna::lobby {

void WindowRecorder::showWindow(std::string_view name, const WindowData& data, bool queued, bool) {
    const auto value = dataAs<Value>(data);
    // A queued window "shop" with the data {"a":1} is noted as: shop queued {"a":1}.
    shown.push_back(concat(name, queued ? " queued" : "", value.exists() ? " " + value.toJson() : ""));
}

void WindowRecorder::showAlert(std::string_view name, const WindowData& data, bool queued) {
    showWindow(name, data, queued, true);
}

ScreenTest::ScreenTest() : simulator({.contentFolder = test::contentPath()}) {
    simulator.server().dropLockedGames();
    steps("account bonusfirst 0\n service session open");
}

ScreenTest::~ScreenTest() {
    // An exception that left the destructor would end the process; here it becomes a failure of
    // this test.
    EXPECT_NO_THROW(simulator.finish());
}

void ScreenTest::steps(std::string_view text) {
    sim::runSteps(simulator, sim::parseScenario(text, "steps"));
}

void ScreenTest::enterLobby() {
    steps("expect iconsContainer\n wait 1");
}

void ScreenTest::recordWindows() {
    // The real manager must go first, since the recorder takes over its role.
    root().removeModuleByClass<WindowsClientManager>();
    root().addModule<WindowRecorder>();
}

Ref<Clip> clipFrom(std::string_view node) {
    return Movie::parse(concat(R"({"root": )", node, "}"))->instantiate();
}

} // namespace solvenna::lobby
