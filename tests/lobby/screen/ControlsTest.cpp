/*
 * Drives the lobby's controls with a simulated pointer and checks what a player would see and
 * which callbacks run. A test builds its art from a JSON node on the stage, wraps a control around
 * it, then presses, moves and releases. The control reports back through the art's frames,
 * positions and texts or through a callback that counts. Sliders and buttons animate after the
 * release, so resting positions are read once releaseAndSettle() has let time pass.
 */
#include "lobby/components/Label.h"
#include "lobby/components/Scroll.h"
#include "lobby/components/slider/SliderPanel.h"
#include "lobby/components/slider/TouchSlider.h"
#include "lobby/ui/AnimatedButton.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/ui/CustomInputTextField.h"
#include "lobby/ui/CustomTextField.h"
#include "lobby/ui/ToggleBtn.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "support/RuntimeTest.h"
#include "support/lobby/ScreenTest.h"

namespace solvenna::lobby {
namespace {

// The invisible shape gives the row its size, 186 by 50, from which the sliders' resting positions
// below follow. isShown records the last show() or hide() call.
struct Row final : Container, ISliderItem {
    Row() { add<Shape>(Rect{0, 0, 186, 50}, Color{}); }
    void show() override { isShown = true; }
    void hide() override { isShown = false; }

    bool isShown = false;
};

class ControlsTest : public test::RuntimeTest {
protected:
    Stage& stage() { return sim().stage(); }
    Clip& place(std::string_view node) { return stage().addChild(clipFrom(node)); }

    /// Presses at the first point and moves through the others.
    void dragThrough(std::initializer_list<Point> points) {
        // The list must not be empty, since its first point is read unchecked. With a single point
        // this is a press without a move.
        stage().pressPointer(*points.begin());
        for (const Point* point = points.begin() + 1; point != points.end(); ++point)
            stage().movePointer(*point);
    }
    // Releases where the pointer already is, so the release adds no travel of its own.
    void releaseAndSettle() {
        stage().releasePointer(stage().pointer());
        runFor(1.1s);
    }
    static void fill(TouchSlider& slider, int count) {
        for (int i = 0; i < count; ++i)
            slider.addItem(*make<Row>());
        // Comes after the items are added, so the slider starts out with its full list.
        slider.activate();
    }
};

TEST_F(ControlsTest, AButtonShowsItsStateAndKeepsItsCaptionOnEveryFrame) {
    // The caption is one node up to frame 2 and another from frame 3, so the button has to write
    // its text again when a state change swaps the node.
    Clip& art = place(R"({"frames": 4, "children": [{"rect": [0, 0, 100, 40], "fill": "#fff"},
        {"name": "text", "text": "", "box": [100, 40], "to": 2}, {"name": "text", "text": "", "box": [100, 40], "from": 3}]})");
    int clicks = 0;
    const auto button = make<ButtonWithTf>(art, "Go", [&] { ++clicks; });

    dragThrough({{10, 10}});
    EXPECT_EQ(art.currentFrame(), BaseButton::DOWN);
    EXPECT_EQ(art.child<TextField>("text").text(), "Go");
    // x = 300 is outside the 100 wide art: the button goes back up, and the release there is not a
    // click, so the later tap makes the first.
    stage().movePointer({300, 10});
    EXPECT_EQ(art.currentFrame(), BaseButton::UP);
    releaseAndSettle();
    stage().tap({10, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(art.numChildren(), 3) << "one picture of the caption at a time";

    button->setEnabled(false);
    stage().tap({10, 10});
    EXPECT_EQ(art.currentFrame(), BaseButton::DISABLE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AnAnimatedButtonCountsItsPressWhereverItIsReleased) {
    Clip& art = place(R"([{"rect": [0, 0, 100, 40], "fill": "#fff"}])");
    int clicks = 0;
    const auto button = make<AnimatedButton>(art, [&] { ++clicks; });

    // A press that starts elsewhere must not count, even though a release elsewhere does once the
    // press began on the button.
    stage().tap({300, 300});
    dragThrough({{10, 10}, {300, 300}});
    runFor(1.1s);
    EXPECT_DOUBLE_EQ(art.scaleX(), 0.8);
    EXPECT_EQ(clicks, 0);
    releaseAndSettle();
    EXPECT_DOUBLE_EQ(art.scaleX(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AToggleSwapsItsButtons) {
    Clip& art = place(R"([{"name": "musicOn", "children": [{"circle": 40, "fill": "#0f0"}]},
                          {"name": "musicOff", "children": [{"circle": 40, "fill": "#f00"}]}])");
    std::vector<bool> states;
    const auto toggle = make<ToggleBtn>(art, "music", [&](bool on) { states.push_back(on); });
    toggle->init();

    // The toggle starts switched on, so the first tap reports false and the second true. The third
    // finds it hidden and reports nothing.
    stage().tap({5, 5});
    stage().tap({5, 5});
    toggle->setVisible(false);
    stage().tap({5, 5});
    EXPECT_THAT(states, ElementsAre(false, true));
}

TEST_F(ControlsTest, ALabelShrinksOntoItsBaselineAndGivesUpAtSizeOne) {
    const auto field = make<TextField>("", TextFormat{.size = 30}, 120, 40);
    Label label(*field);
    const double baseline = label.ascent();

    label.setText("Win");
    EXPECT_EQ(field->fontSize(), 30);
    label.setText("A much longer text");
    // The limit is the box's width of 120 less 4. The lower bound shows that the text is not
    // shrunk much further than it needs.
    EXPECT_LE(field->textWidth(), 116);
    EXPECT_GT(field->textWidth(), 100);
    // A smaller font has a smaller ascent, so the field moves down by the difference to keep its
    // baseline.
    EXPECT_DOUBLE_EQ(field->y() + label.ascent(), baseline);
    label.setText(std::string(1000, 'W'));
    EXPECT_EQ(field->fontSize(), 1);
}

TEST_F(ControlsTest, OnlyAForeignFirstCharacterSwitchesTheEmbeddedFontOff) {
    const auto field = make<TextField>();
    CustomTextField::safeSetText(*field, "A山");
    EXPECT_TRUE(field->embedFonts());
    CustomTextField::safeSetText(*field, "山A");
    EXPECT_FALSE(field->embedFonts());
}

TEST_F(ControlsTest, AnInputBoxShowsItsPlaceholderWhileItIsBlankAndUnfocused) {
    Clip& art = place(R"([{"name": "inputTxt", "text": "", "box": [200, 30]}])");
    int edits = 0;
    const auto box = make<CustomInputTextField>(
        art, [&] { ++edits; }, "Find");
    const auto typeAndLeave = [&](std::string_view text) {
        stage().tap({10, 10});
        stage().enterText(text);
        stage().tap({500, 500});
    };

    // Blanks count as no text but still as an edit. getText() then returns the placeholder, so
    // haveText() is what tells it from real input.
    typeAndLeave("  ");
    EXPECT_EQ(box->getText(), "Find");
    EXPECT_FALSE(box->haveText());
    typeAndLeave("Ann");
    EXPECT_EQ(box->getText(), "Ann");
    EXPECT_TRUE(box->haveText());
    EXPECT_EQ(edits, 2);
}

TEST_F(ControlsTest, APagedListTurnsOnALongDragAndEndsWithItsLastItem) {
    auto& strip = stage().add<Container>();
    const auto slider = make<TouchSlider>(strip, TouchSlider::TYPE_HORIZONTAL);
    slider->setMargin(22);
    slider->setVisibleItems(5);
    fill(*slider, 12);

    dragThrough({{100, 10}, {190, 10}});
    // Dragging past the start follows the pointer for 50 pixels and then at a third: of 90 pixels
    // of travel, the last 40 move the strip 40 / 3.
    EXPECT_NEAR(strip.x(), 50 + 40 / 3.0, 1e-9);
    releaseAndSettle();

    // A step is 186 + 22 = 208 wide and a page holds five, so pages rest at multiples of 1040, and
    // a drag has to reach 100 to turn one. The end is at (12 - 5) * 208 = 1456, and turning back
    // from there leads to the page boundary at 1040.
    const std::pair<double, double> swipes[] = {{-99, 0}, {-100, -1040}, {-200, -1456}, {-200, -1456}, {150, -1040}};
    for (const auto& [travel, restingX] : swipes) {
        dragThrough({{500, 10}, {500 + travel, 10}});
        releaseAndSettle();
        EXPECT_EQ(strip.x(), restingX) << travel;
    }
}

TEST_F(ControlsTest, AVerticalListGlidesByItsLastStepAndShowsOnlyNearbyRows) {
    auto& strip = stage().add<Container>();
    Clip& indicator =
        place(R"([{"name": "scrollTrack", "rect": [300, 0, 5, 340], "fill": "#fff"}, {"name": "scroller"}])");
    const auto list = make<TouchSliderListOptimized>(strip, TouchSlider::TYPE_VERTICAL);
    list->setVisibleItems(6);
    list->setScrollIndicator(indicator);
    fill(*list, 40);
    const auto shownRows = [&] {
        std::vector<int> rows;
        for (int i = 0; i < list->getItemsCount(); ++i)
            if (list->getItem(i).as<Row>()->isShown)
                rows.push_back(i);
        return std::pair(rows.front(), rows.back());
    };
    EXPECT_EQ(shownRows(), std::pair(0, 7));

    dragThrough({{10, 300}, {10, 280}, {10, 272}});
    releaseAndSettle();
    // The last step of 8 is too short to glide, and the list stays at -28 without snapping to a
    // row.
    EXPECT_EQ(strip.y(), -28);

    dragThrough({{10, 300}, {10, 260}});
    releaseAndSettle();
    // The drag ends at -68, and its last step of 40 carries the list on to the top of row 11. Rows
    // 11 to 16 are in view, and one before and two after them are shown as well.
    EXPECT_EQ(strip.y(), -11 * 50);
    EXPECT_EQ(shownRows(), std::pair(10, 18));
    // The list can travel (40 - 6) * 50 = 1700, so 550 of it puts the scroller at 550 / 1700 * 340
    // = 110.
    EXPECT_NEAR(indicator.child("scroller").y(), 110, 1e-9);

    dragThrough({{10, 10}, {10, 660}, {10, 661}});
    releaseAndSettle();
    EXPECT_EQ(strip.y(), 0);
}

TEST_F(ControlsTest, ADrumStepsOneSlotAtATimeAndStaysInsideItsList) {
    Clip& art = place(R"([{"name": "items", "children": [
        {"name": "item1", "children": [{"name": "text", "text": "", "box": [100, 50]}]},
        {"name": "item2", "y": 50, "children": [{"name": "text", "text": "", "box": [100, 50]}]},
        {"name": "item3", "y": 100, "children": [{"name": "text", "text": "", "box": [100, 50]}]}]}])");
    const auto drum = make<SliderPanel>(art, std::vector<Value>{5, 10, 25}, -1);
    drum->init();
    EXPECT_EQ(art.child<TextField>("items.item1.text").text(), "");
    EXPECT_EQ(art.child<TextField>("items.item2.text").text(), "5");

    // The middle item shows the selection. A drag of 60 still moves one slot, 20 springs back and
    // 30 is enough; at either end of the list the value stays. The art returns to 0 each time
    // because the texts change places, not the items.
    const std::pair<double, int> drags[] = {{70, 5}, {-60, 10}, {0, 10}, {-20, 10}, {-30, 25}, {-60, 25}, {30, 10}};
    for (const auto& [travel, selected] : drags) {
        dragThrough({{10, 75}, {10, 75 + travel}});
        releaseAndSettle();
        EXPECT_EQ(drum->getSelected(), selected) << travel;
        EXPECT_EQ(art.child("items").y(), 0);
    }
}

TEST_F(ControlsTest, AScrollBarFollowsItsThumbTrackAndWheel) {
    Clip& content = place(R"([{"rect": [0, 0, 100, 588], "fill": "#fff"}])");
    Clip& bar = place(R"([{"name": "scrollTrack", "rect": [200, 0, 20, 200], "fill": "#333"},
                          {"name": "scroller", "rect": [200, 0, 20, 40], "fill": "#fff"}])");
    const auto scroll = make<Scroll>(bar, content);

    dragThrough({{210, 10}, {210, 500}});
    releaseAndSettle();
    EXPECT_EQ(content.y(), -400);
    // A press on the track centres the thumb there: (100 - 20) / (200 - 40) is half way, hence
    // half of 400.
    dragThrough({{210, 100}});
    releaseAndSettle();
    EXPECT_EQ(content.y(), -200);
    // The pointer is moved over the content before the wheel turns; four notches then move it by
    // 100.
    stage().movePointer({10, 10});
    stage().turnWheel(4);
    runFor(1.1s);
    EXPECT_EQ(content.y(), -100);

    content.setHeight(150);
    scroll->update();
    EXPECT_EQ(content.y(), 0);
    EXPECT_FALSE(bar.child("scroller").visible());
}

} // namespace
} // namespace solvenna::lobby
