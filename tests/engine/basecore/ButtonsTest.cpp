/*
 * Drives buttons and a draggable window with simulated pointer input. The items live in the
 * updater of the spy module and are reached through updater messages or directly, while their
 * clicks are collected by id in `clicks`. Art is a square of 100 by 100, so one fixed point hits
 * it and another misses.
 */
#include "engine/basecore/CDraggable.h"
#include "engine/basecore/CEnDisButton.h"
#include "platform/display/Stage.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::engine {
namespace {

using ::testing::ElementsAre;

constexpr Point ON_ART{10, 10};
constexpr Point OFF_ART{500, 500};

class ButtonsTest : public test::ModuleTest {
protected:
    Updater& items() { return spy().updater(); }
    Stage& stage() { return sim().stage(); }
    static Ref<Clip> square() { return test::clipOf(R"([{"rect": [0, 0, 100, 100], "fill": "#fff"}])"); }

    std::vector<int> clicks;
    std::function<void(int)> onClick = [this](int id) { clicks.push_back(id); };
};

TEST_F(ButtonsTest, OnlyAnEnabledButtonReportsClicks) {
    Clip& art = spy().addChild(square());
    items().add<CEnDisButton>(7, art, nullptr, onClick);
    stage().tap(ON_ART);
    // No button has the id 8, so nothing answers. Without an id the message reaches the button
    // whatever its id is.
    EXPECT_EQ(items().SendUpdaterMessage(CEnDisButton::SET_DISABLED_ID, 8), 0);
    EXPECT_EQ(items().SendUpdaterMessage(CEnDisButton::SET_DISABLED_ID), 1);
    stage().tap(ON_ART);
    EXPECT_TRUE(art.visible());
    EXPECT_FALSE(art.handCursor());
    EXPECT_EQ(items().SendUpdaterMessage(CEnDisButton::GET_ENABLE_ID, 7), 0);

    items().SendUpdaterMessage(CEnDisButton::SET_ENABLED_ID, 7);
    stage().tap(ON_ART);
    items().SendUpdaterMessage(CEnDisButton::REMOVE_ID, 7);
    stage().tap(ON_ART);
    // Of four taps only the first and the one after enabling count.
    EXPECT_THAT(clicks, ElementsAre(7, 7));
}

TEST_F(ButtonsTest, OneOfTwoArtsShowsAndArtOnABoardGoesWithTheButton) {
    const Ref<Clip> on = square();
    const Ref<Clip> off = square();
    // Given a board, the button places both arts itself and takes them off again in RemoveSelf(),
    // so the board ends up empty.
    auto& button = items().add<CEnDisButton>(1, on, off, onClick, ButtonOptions{.board = &spy(), .position = {5, 6}});
    const auto shown = [&] { return std::pair{on->isShown(), off->isShown()}; };
    EXPECT_EQ(off->position(), (Point{5, 6}));
    EXPECT_EQ(shown(), std::pair(true, false));
    button.setEnable(false);
    EXPECT_EQ(shown(), std::pair(false, true));
    button.setVisible(false);
    EXPECT_EQ(shown(), std::pair(false, false));
    button.RemoveSelf();
    EXPECT_EQ(spy().numChildren(), 0);
}

TEST_F(ButtonsTest, AFixedMenuButtonFiresOnThePressWhateverItIsTold) {
    items().add<CEnButton>(1, spy().addChild(square()), nullptr, onClick, ButtonOptions{.menuStyle = true});
    // The button answers the message, yet the press alone, without a release, still clicks.
    EXPECT_EQ(items().SendUpdaterMessage(CEnDisButton::SET_DISABLED_ID), 1);
    stage().pressPointer(ON_ART);
    EXPECT_THAT(clicks, ElementsAre(1));
}

TEST_F(ButtonsTest, OnlyAReleaseOnTheArtEndsALongPress) {
    int holds = 0;
    items().add<CEnDisButton>(1, spy().addChild(square()), nullptr, onClick).setHoldListener([&] { ++holds; });
    // A hold fires between 1.2 and 1.6 seconds and only once, even after 4. Releasing off the art
    // does not stop the count, so a press of 0.2 seconds still becomes a hold during the wait
    // below.
    for (const auto& [time, release, expected] :
         {std::tuple{1.2s, ON_ART, 0}, {1.6s, ON_ART, 1}, {4.0s, ON_ART, 1}, {0.2s, OFF_ART, 1}}) {
        holds = 0;
        stage().pressPointer(ON_ART);
        runFor(time);
        stage().releasePointer(release);
        runFor(3s);
        EXPECT_EQ(holds, expected) << time.count();
    }
    // The three releases on the art click, also after a hold; the one beside it does not.
    EXPECT_EQ(clicks.size(), 3U);
}

TEST_F(ButtonsTest, AWindowIsDraggedInsideItsBoxButNotByItsButton) {
    Clip& window = spy().addChild(test::clipOf(R"([{"rect": [0, 0, 100, 100], "fill": "#fff"},
        {"button": {"up": {"rect": [80, 80, 20, 20], "fill": "#f00"}}}])"));
    items().add<CDraggable>(1, window, 800, 600);
    // The press lands on the button in the window's corner, so the window stays.
    stage().pressPointer({90, 90});
    stage().movePointer({200, 200});
    stage().releasePointer({200, 200});
    EXPECT_EQ(window.position(), Point{});

    stage().pressPointer(ON_ART);
    stage().movePointer({210, 110});
    EXPECT_EQ(window.position(), (Point{200, 100}));
    stage().movePointer({2, 700});
    // The pointer holds the window at 10, 10, which would give -8, 690. The box limits this to 0
    // and 600 - 100 = 500.
    EXPECT_EQ(window.position(), (Point{0, 500}));
    stage().releasePointer({2, 700});
    stage().movePointer({300, 300});
    EXPECT_EQ(window.position(), (Point{0, 500}));
}

} // namespace
} // namespace solvenna::engine
