/*
 * Drives one wheel part with no server behind it: a click on the scene makes the request, the test
 * passes the answer in, and the part turns, stops and calls proceed. The calls to the hooks go
 * into one list, so their order and number are checked together. The hooks hang on the game scope,
 * which the tests close at different moments to see what still gets through.
 */
#include "engine/games/bonus/wheel/WheelsPartContainer.h"
#include "platform/core/Strings.h"
#include "support/RuntimeTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr Seconds SWING_AND_TURN = 11s;

/// A wheel part on art made in place, with its hooks owned by a stand-in for the game.
class WheelPartTest : public RuntimeTest {
protected:
    WheelPartTest() {
        Clip& holder = addClip(*scene, "mcWheelContainer");
        Clip& wheel = addClip(holder, "mcWheel");
        for (int sector = 0; sector < 5; ++sector)
            addClip(wheel, concat("mcSector", sector));
        addClip(holder, "mcWinSectors");
        addClip(*scene, "mcPressToSpin");
    }

    static Clip& addClip(Container& parent, const std::string& name) {
        Clip& clip = parent.add<Clip>();
        clip.setName(name);
        return clip;
    }

    Ref<WheelsPartContainer> makePart() {
        auto part = make<WheelsPartContainer>(*scene);
        // The three hooks are tied to the game scope and set before init(). Closing that scope
        // silences them together.
        part->sendRequest = {game, [this](int choice) { heard.push_back(concat("request ", choice)); }};
        part->proceed = {game, [this] { heard.emplace_back("proceed"); }};
        part->playSound = {game, [this](std::string_view name, bool /*looped*/) { heard.emplace_back(name); }};
        part->init();
        return part;
    }

    void pressAndAnswer(WheelsPartContainer& part) {
        // The reply is handed over directly after the click, so no time passes between request and
        // answer.
        scene->dispatch(EventKind::Click);
        part.gotResponse(ANSWER);
    }

    double wheelAngle() const { return scene->child("mcWheelContainer.mcWheel").rotation(); }

    const Value ANSWER = R"({"data": {"spinsPosition": 3}})"_value;
    Ref<Clip> scene = make<Clip>();
    Scope game;
    std::vector<std::string> heard;
};

TEST_F(WheelPartTest, TellsItsGameOfThePressTheTurnAndTheStop) {
    const auto part = makePart();
    pressAndAnswer(*part);
    runFor(SWING_AND_TURN);
    EXPECT_THAT(
        heard, ElementsAre("request 0", "bonus_button_click", "bonus_wheel_spin_bg", "", "bonus_wheel_win", "proceed"));
}

TEST_F(WheelPartTest, EndsWithItsGameWhereverTheGameEnds) {
    struct Case {
        const char* when;
        bool answered;
        std::vector<std::string> heardBefore;
    };
    for (const Case& end :
         {Case{"while the request is out", false, {"request 0", "bonus_button_click"}},
          Case{"while the wheel turns", true, {"request 0", "bonus_button_click", "bonus_wheel_spin_bg"}}}) {
        heard.clear();
        // The case before has closed this scope, and the hooks are called only while it is open.
        game.reopen();
        const auto part = makePart();
        // Nested, the part ends together with the game. The next test leaves this out, and there
        // the wheel turns on.
        part->scope().nestIn(game);
        if (end.answered) {
            pressAndAnswer(*part);
            runFor(3s);
        } else {
            scene->dispatch(EventKind::Click);
        }
        game.close();
        // Taken after the close, so the exact comparison below fails if the wheel moves at all in
        // the next 11s.
        const double angle = wheelAngle();

        // A late reply, a press and the rest of the turn reach nobody.
        part->gotResponse(ANSWER);
        scene->dispatch(EventKind::Click);
        runFor(SWING_AND_TURN);
        EXPECT_EQ(heard, end.heardBefore) << end.when;
        EXPECT_EQ(wheelAngle(), angle) << end.when;
    }
}

TEST_F(WheelPartTest, AHookWhoseGameHasGoneIsNeverCalled) {
    const auto part = makePart();
    game.close();
    pressAndAnswer(*part);
    runFor(SWING_AND_TURN);
    EXPECT_TRUE(heard.empty());
    // The part itself goes on: the press was taken and the wheel has turned.
    EXPECT_FALSE(scene->child("mcPressToSpin").visible());
    EXPECT_NE(wheelAngle(), 0);
}

} // namespace
} // namespace solvenna::test
