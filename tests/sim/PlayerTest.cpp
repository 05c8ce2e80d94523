// Every other scenario relies on steps that fail when they should, so the steps are tried on a toy application.

#include "sim/Player.h"

#include "platform/core/Strings.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/text/TextField.h"
#include "support/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace solvenna::sim {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A column of clickable boxes, one behaviour each, for scenarios to tap and inspect. The most
// recently built toy is remembered in `living`, through which the leak that it can cause on demand
// is undone from outside.
class Toy final : public Container {
public:
    Toy() {
        result_.setName("result");
        // The name given here is what scenarios use to find a button; its visible text is "Do "
        // and that name, so "tap ask" and "text=Do ask" reach the same one.
        addButton("ask", [this] { ask(); });
        addButton("save", [] { (runtime().files().storage() / "saved.txt").write("12"); });
        addButton("fail", [] { throw Error("out of order"); });
        // A strong reference to itself: the toy then stays alive after the stage has let go of it,
        // until `mendLeak` resets the reference.
        addButton("leak", [this] { self_ = this; });
        addButton("quit", [] { runtime().services().device().exit(); });
        addButton("hidden", [] {}).setVisible(false);
        // The shade is added after the button and gets a shape of the same bounds, so it lies on
        // top and takes the tap.
        const Rect covered = addButton("covered", [] {}).bounds();
        auto& shade = add<Container>();
        shade.setName("shade");
        shade.add<Shape>(covered, Color{});
        living = this;
    }

    // Frees a toy that holds itself. The weak pointer is null if the toy has already gone, and
    // resetting a reference that was never set changes nothing, so this can follow a scenario that
    // did not leak.
    static void mendLeak() {
        if (living)
            living->self_.reset();
        Object::freeUnowned();
    }

private:
    Container& addButton(const std::string& name, Callback action) {
        auto& button = add<Container>();
        button.setName(name);
        // The count includes the result field and this button, which is already added: "ask" sits
        // at 60 * 2 = 120 and "save" at 180. Boxes 50 high at steps of 60 do not overlap, so none
        // hides its neighbour from a tap.
        button.setPosition(0, 60.0 * numChildren());
        button.add<Shape>(Rect{0, 0, 200, 50}, Color{});
        button.add<TextField>("Do " + name);
        button.setClickable();
        button.onClick(this, std::move(action));
        return button;
    }

    void ask() {
        // The number is raised before it is used, so the first request has try=1. Scenarios tell
        // requests apart by it, and a restart begins at 1 again because it belongs to the toy.
        const auto request = HttpRequest::post(
            "http://127.0.0.1:8437/slot_games//mobile/connect?try=" + concat(++tries_), {{"userid", "toy"}});
        runtime().network().send(this, request, [this](const LoadResult& reply) {
            result_.setText(reply.ok() ? reply.body : concat("failed ", reply.status));
        });
    }

    // Weak, so that this static alone does not keep a toy alive and make each scenario look like a
    // leak.
    static inline Weak<Toy> living;
    // Initialised before the constructor's body runs, so the field is the first child and the
    // constructor can name it.
    TextField& result_ = add<TextField>("ready");
    Ref<Toy> self_;
    int tries_ = 0;
};

// The stage holds the toy, so there is no application object to hand back. A restart launches a
// fresh one, which shows "ready".
std::shared_ptr<void> launchToy(const std::optional<std::string>&) {
    runtime().stage().add<Toy>();
    return nullptr;
}

// An empty result means that the scenario passed. The leak is mended only after `play` has
// returned, since `play` must still find the toy alive to report it.
std::string failureOf(std::string_view scenario, const std::string& server = {}) {
    const auto report = play(parseScenario(scenario, "toy"),
                             {.contentFolder = test::contentPath(), .serverOrigin = server, .launch = launchToy});
    Toy::mendLeak();
    return report.value_or("");
}

// The first tap skips the rule for try=2 and takes the one for a userid like t* without a token;
// the second gets the 503. The third reply is 5 seconds late, so after 4 the old text still
// stands, and a patience of 2 covers the rest. With the single replies used up, the fourth tap
// falls back to the "always" rule, although that was scripted first.
TEST(Player, ScriptedRepliesAnswerTheirRequestsInOrder) {
    EXPECT_EQ(failureOf(R"(
        reply connect always "standing"
        reply mobile/connect try=2 status 503
        reply connect userid=t* !token {"a": [1]}
        reply connect merge {"result": {"extra": 1}, "error_description": null} delay 5
        tap ask
        expect Toy.result "{\"a\":[1]}"
        tap "text=Do ask"
        expect result failed 503
        tap ask
        wait 4
        patience 0
        expect result failed 503
        patience 2
        expect result *sessionid*extra*
        tap ask
        expect result standing
        expect request connect try=3
        expect later request connect userid=toy
        expect 4 requests connect
        expect no request connect try=4
    )"),
              "");
}

// An expected error is announced before the step that causes it, because an unannounced one fails
// the scenario, as the "tap fail" case below shows.
TEST(Player, ARestartKeepsTheStorageAndNothingElse) {
    EXPECT_EQ(failureOf(R"(
        tap save
        tap ask
        tap quit
        expect exit
        restart
        expect file saved.txt 12
        expect no request connect
        expect result ready
        expect absent hidden
        expect untappable covered
        expect error out of order
        tap fail
    )"),
              "");
}

// The same simulator serves all three turns. If "forget" left requests behind, the second turn
// would count 4 instead of 2.
TEST(Player, ForgettingLetsGoOfTheRequestsTheNetworkKept) {
    Simulator simulator({.contentFolder = test::contentPath(), .launch = launchToy});
    for (int turn = 1; turn <= 3; ++turn) {
        runSteps(simulator, parseScenario("tap ask\ntap ask\nexpect 2 requests connect", "toy"));
        EXPECT_EQ(simulator.runtime().network().requests().size(), 2) << "turn " << turn;
        runSteps(simulator, parseScenario("forget", "toy"));
        EXPECT_THAT(simulator.runtime().network().requests(), IsEmpty()) << "turn " << turn;
    }
}

// The connection fails, which the toy shows as status 0, so the second step passes and the
// scripted reply is what fails. The address in the report keeps the request's own path, with the
// origin's trailing slash not doubled.
TEST(Player, ARealServerGetsTheRequestsMeantForTheStandIn) {
    const std::string report = failureOf("tap ask\nexpect result failed 0\nreply connect drop", "http://127.0.0.1:1/");
    EXPECT_THAT(report, HasSubstr("needs the in-process stand-in"));
    EXPECT_THAT(report, HasSubstr("http://127.0.0.1:1/slot_games//mobile/connect?try=1"));
}

TEST(Player, AFailureGivesTheLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\ntap hidden", "toy:2: tap hidden\n  hidden is hidden"},
        {"tap covered", "covered is covered by"},
        {"expect nothing", "nothing is not on the stage"},
        {"expect result read", "result shows \"ready\""},
        {"expect absent ask", "1 of ask can be seen"},
        {"expect untappable ask", "ask can be tapped"},
        {"account balance 7\nexpect result shows balance", "the server has 7"},
        {"tap fail", "trapped an error: out of order"},
        {"expect error never", "\"never\" never came"},
        {"tap leak", "outlived the application"},
        {"tap quit\ntap ask", "the application has exited"},
        {"reply connect drop", "nothing asked for the reply scripted at toy:1"},
        {"tap ask\nexpect request nect", "no such request came"},
        {"tap ask\nexpect request connect\nexpect request connect", "toy:3"},
        {"tap ask\ntap ask\nexpect request * try=2\nexpect later request * try=1", "toy:4"},
        {"tap ask\nexpect no request connect", "there was http"},
        {"tap ask\ntap ask\nexpect 1 request connect", "there were 2"},
        {"expect sound win", "no such sound came"},
        {"tap save\nexpect file saved.txt 1", "the file holds \"12\""},
        {"expect nothing\nhold ask", "toy:2: hold ask\n  write hold NAME SECONDS"},
        {"wait soon", "\"soon\" is not a number"},
        {"expect exit", "    ask\n      \"Do ask\"\n"},
    };
    for (const auto& [scenario, reason] : cases)
        EXPECT_THAT(failureOf(scenario), HasSubstr(reason)) << scenario;
}

} // namespace
} // namespace solvenna::sim
