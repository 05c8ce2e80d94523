/*
 * Follows the picture of the pay lines and the numbered markers beside the reels through messages,
 * taps and spins. The fixture reads both from what is on screen: bars by probing pixels of the
 * picture, markers by looking for visible parts with the right name. The cases cover which lines
 * are drawn, how long they stay, when markers may change the number of played lines, and how the
 * two displays number the line on show.
 */
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/view_controller/CLineButtons.h"
#include "engine/slot/view_controller/CLines.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"
#include "support/engine/SlotTest.h"

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

class Lines : public SlotTest {
protected:
    /// Three bars, ten pixels apart, in a game of twenty lines.
    void startWithBars() {
        // The bars reach their places in three ways: by position, by position with a scale of 2,
        // and by a shape drawn at y 120. All three end up 40 by 10, stacked from y 100 to 130.
        addAsset("Lines", R"([{"name": "Line_1", "rect": [0, 0, 40, 10], "fill": "#fff", "y": 100},
                              {"name": "Line_2", "rect": [0, 0, 20, 5], "fill": "#fff", "y": 110, "scale": 2},
                              {"name": "Line_3", "rect": [0, 120, 40, 10], "fill": "#fff"}])");
        start(OSTRIVAL);
    }

    CLines& lines() { return *findModule<CLines>(); }
    Bitmap& picture() { return *lines().findDescendant<Bitmap>(); }

    std::vector<int> drawnBars() {
        std::vector<int> bars;
        // The probe hits rows 7, 17 and 27 of a picture that starts at y 100. Column 35 lies
        // beyond the 20 pixels that the second bar would have without its scale. Hidden lines
        // count as no bars.
        for (int bar = 1; bar <= 3 && lines().visible(); ++bar)
            if (picture().image()->pixel(35, bar * 10 - 3).a > 0)
                bars.push_back(bar);
        return bars;
    }

    /// The lines whose marker has that look: "On", "Off" or "Hi".
    std::vector<int> markers(std::string_view look) {
        std::vector<int> found;
        for (int line = 1; line <= slotServer().GetMaxLines(); ++line)
            if (isVisible(concat("ButtonLine_", line, "_", look)))
                found.push_back(line);
        return found;
    }
};

TEST_F(Lines, ExactlyTheAskedLinesAreDrawnAndAMaskReplacesTheLast) {
    startWithBars();
    EXPECT_EQ(picture().position(), (Point{0, 100}));
    send(CLines::VISIBLE, true);
    EXPECT_THAT(drawnBars(), ElementsAre(1, 2, 3));
    slotServer().SetWinPosition({{.Line = 0}, {.Line = 3}, {.Line = 3}, {.Line = 1}, {.Line = 19}});
    send(MessagesVO::SHOW_WIN_LINES);
    runFor(3s);
    EXPECT_THAT(drawnBars(), ElementsAre(1, 3));
    send(MessagesVO::SHOW_LINE_IDX, 2);
    EXPECT_THAT(drawnBars(), ElementsAre(2));
    send(MessagesVO::SHOW_LINE_IDX, 0);
    EXPECT_THAT(drawnBars(), IsEmpty());

    const auto first = make<Container>();
    const auto second = make<Container>();
    send(MessagesVO::SET_LINES_MASK, first.get());
    send(MessagesVO::SET_LINES_MASK, second.get());
    EXPECT_EQ(picture().mask(), second.get());
    send(MessagesVO::SET_LINES_MASK, nullptr);
    // A null mask takes the last one off, and neither container may stay behind in the display
    // list, including the one replaced earlier.
    EXPECT_FALSE(picture().mask() || first->parent() || second->parent());

    send(CLines::HIDE_LINES);
    send(MessagesVO::SHOW_LINES);
    EXPECT_FALSE(lines().visible()) << "a phone does not show the played lines";
}

TEST_F(Lines, OnTheDesktopAChangeShowsThePlayedLinesForAMomentWithOneSound) {
    setParam("sound_per_each_line", true);
    start(DESKTOP);
    runFor(3s);
    EXPECT_FALSE(lines().visible());

    tap("ButtonLine_3_On");
    EXPECT_FALSE(shared().CanLineSound);
    runFor(0.8s);
    screenshot("desktop-lines");
    // This second request comes 0.8 seconds after the tap and starts the time anew. Counted from
    // here the lines are solid at 0.8, half faded at 1.6 and gone at 2.2 seconds.
    send(MessagesVO::SHOW_LINES);
    runFor(0.8s);
    EXPECT_EQ(lines().alpha(), 1) << "the wait began again";
    runFor(0.8s);
    EXPECT_NEAR(lines().alpha(), 0.45, 0.1);
    runFor(0.6s);
    EXPECT_FALSE(lines().visible());
}

TEST_F(Lines, MarkersChooseTheLinesBetweenSpinsOnly) {
    start(OSTRIVAL);
    screenshot("opening");
    // A tap makes the marker's line the last one played, whether that adds lines or takes some
    // away. A tap on the line that is already last drops it, which is why the second tap on 10
    // gives 9.
    for (const auto& [marker, played] : {std::pair{"10_On", 10}, {"10_On", 9}, {"15_Off", 15}, {"1_On", 1}}) {
        tap(concat("ButtonLine_", marker));
        EXPECT_EQ(slotServer().GetLinesCount(), played);
        EXPECT_THAT(markers("On"), SizeIs(played));
        EXPECT_EQ(textOf("TxtLines"), concat(played));
    }
    tap("ButtonLine_12_Off");

    standIn().forceOutcome("win");
    startSpin();
    const auto pressThird = [this] {
        // The event goes straight to the marker, so it arrives even when the game is busy, and the
        // module itself has to refuse it.
        findModule<CLineButtons>()->findDescendant("ButtonLine_3_On")->dispatch(EventKind::PointerDown);
    };
    pressThird();
    runUntilIdle();
    runFor(1s);
    screenshot("win-markers");
    // The press during the spin would have set 3 lines; the 12 chosen before it must still stand.
    EXPECT_EQ(slotServer().GetLinesCount(), 12);

    tap("ButtonLine_15_Off");
    EXPECT_THAT(markers("On"), SizeIs(15)) << "the last win no longer holds the markers";

    send(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    pressThird();
    EXPECT_EQ(slotServer().GetLinesCount(), 15);
}

TEST_F(Lines, MarkersLightForTheLineOnShowInBothDisplays) {
    start(OSTRIVAL);
    slotServer().SetWinPosition({{.Line = 0}, {.Line = 2}, {.Line = 5}, {.Line = 99}});
    send(MessagesVO::SHOW_WIN_LINES);
    EXPECT_THAT(markers("Hi"), ElementsAre(2, 5));
    send(MessagesVO::SHOW_LINE_IDX, 5);
    EXPECT_THAT(markers("Hi"), ElementsAre(5));

    start(KASTILOO);
    // Here the index counts from 0, so 0 lights marker 1, and -1 puts out all markers.
    send(MessagesVO::SHOW_LINE_IDX, 0);
    EXPECT_THAT(markers("Hi"), ElementsAre(1));
    send(MessagesVO::SHOW_LINE_IDX, -1);
    EXPECT_THAT(markers("Hi"), IsEmpty());
}

} // namespace

} // namespace solvenna::test
