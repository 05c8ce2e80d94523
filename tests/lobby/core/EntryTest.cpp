// The whole application in the simulator, for what a scenario's steps cannot reach.
#include "lobby/Slots.h"
#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "platform/core/Error.h"
#include "sim/Simulator.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

namespace solvenna::lobby {

namespace {

TEST(Entry, ARestartEndsInOneNewLobbyAndLeaksNothing) {
    sim::Simulator simulator({.contentFolder = test::contentPath()});
    const auto restart = [&] {
        // A weak reference does not keep the lobby alive, so it turns false below once the old
        // lobby has really been destroyed.
        const Weak<Slots> old = Slots::getInstance();
        // The message goes out twice before any time is run. Both must lead to one restart, which
        // the count of connects below confirms.
        for (int request = 0; request < 2; ++request)
            simulator.act([&] { old->send(MsgDef::LOBBY_RESTART); });
        simulator.runFor(15s);
        EXPECT_FALSE(old);
        EXPECT_GE(Slots::getInstance().getLevel(), 1);
    };
    simulator.runFor(15s);
    restart();
    // Taken after a first restart, so that whatever one restart leaves behind for good is in both
    // descriptions. Only what grows with a further restart makes them differ.
    const std::string before = Object::describeLive();
    restart();
    EXPECT_EQ(Object::describeLive(), before);
    // One connect for the first start and one for each of the two restarts. A lobby for each
    // message would give five.
    EXPECT_EQ(simulator.runtime().network().requestsTo("mobile/connect").size(), 3U);
    simulator.finish();
}

TEST(Entry, AnErrorThatNobodyCaughtWritesOneLineOnEachLobby) {
    sim::Simulator simulator({.contentFolder = test::contentPath()});
    simulator.expectError("broken");
    const auto lines = [&](std::string_view part) {
        return simulator.log.count([&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    simulator.runFor(15s);
    simulator.act([] { throw Error("broken"); });
    EXPECT_EQ(lines("broken"), 1);
    EXPECT_EQ(lines("Global error: broken"), 1);

    simulator.act([] { Slots::getInstance().send(MsgDef::LOBBY_RESTART); });
    simulator.runFor(15s);
    simulator.act([] { throw Error("broken again"); });
    // The count runs over the whole log, so the second error needs a text that the first one's
    // line does not contain.
    EXPECT_EQ(lines("broken again"), 1);
    EXPECT_EQ(lines("Global error: broken again"), 1);
    simulator.finish();
}

} // namespace

} // namespace solvenna::lobby
