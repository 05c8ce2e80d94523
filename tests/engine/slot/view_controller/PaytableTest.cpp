/*
 * Opens the paytable in a running slot, turns its pages and checks what they show. Pages can be
 * replaced by files written before the slot starts, so a case can add a page, damage one or choose
 * the names of its parts. Pressing a button includes the wait for the page to load, while a bare
 * tap leaves the load under way. After the table closes, or fails to open, the slot must be
 * playable again.
 */
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/controller/CTablePage.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "support/engine/SlotTest.h"

#include <set>

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

class Paytable : public SlotTest {
protected:
    // Simulated time that is enough for a page to load after a button is pressed.
    static constexpr Seconds PAGE_LOAD = 0.25s;

    void setPage(int number, const std::string& rootJson) {
        addFile(concat("games/ostrival/main/Table", number, movieExtension()), "{\"root\": " + rootJson + "}");
    }

    /// Gives the number of the page that shows then.
    int press(std::string_view button) {
        tap(button);
        runFor(PAGE_LOAD);
        return shared().CurrentTablePageIdx;
    }

    Container& page() { return findModule<CTablePage>()->childAt<Container>(0); }

    /// The highlights that are seen at some time in the next second.
    std::set<std::string> litHighlights() {
        // Highlights blink, so one look could fall into a dark moment. The names are gathered over
        // 30 frames instead.
        std::set<std::string> lit;
        for (int frame = 0; frame < 30; ++frame) {
            runFrames();
            for (const auto& part : page().children())
                if (part->name().starts_with("Hilight") && part->visible())
                    lit.insert(part->name());
        }
        return lit;
    }
};

TEST_F(Paytable, PagesTurnRoundInBothDirectionsAndReopenWhereTheyWereLeft) {
    for (const auto& [config, last] : {std::pair{KASTILOO, 5}, {OSTRIVAL, 3}, {DESKTOP, 3}}) {
        SCOPED_TRACE(config);
        start(config);
        EXPECT_EQ(press("ButtonInfo"), 1);
        EXPECT_FALSE(slot().reelsView().GetAni().isShown());
        EXPECT_FALSE(canTap("ButtonStart"));
        // Backwards from page 1 leads to the last page. The first step of the loop below then
        // wraps forwards to 1, so number and page agree all the way.
        EXPECT_EQ(press("BtnPrev"), last);
        for (int number = 1; number <= last; ++number) {
            EXPECT_EQ(press("BtnNext"), number);
            screenshot(concat("paytable-", split(config, "/")[1], number));
        }
        EXPECT_EQ(press("BtnNext"), 1);
        EXPECT_EQ(press("BtnNext"), 2);

        press("BtnBack");
        EXPECT_EQ(send(CTablePage::IS_LIVE), 0);
        // A closed table keeps its page's art on the web; elsewhere the art is let go.
        EXPECT_EQ(hasAsset("Table2"), shared().isWeb());
        EXPECT_TRUE(slot().reelsView().GetAni().isShown());
        // The table reopens on page 2, where it was left. The toggle message must then close it,
        // or the spin could not start.
        EXPECT_EQ(press("ButtonInfo"), 2);
        send(MessagesVO::FROM_CLIENT_PAYTABLE_TOGGLE);
        spin();
    }
}

TEST_F(Paytable, TheSearchBackwardsReachesTheLastPossiblePageAndASinglePageTurnsToItself) {
    // This page lies far behind the game's own three, so the backward search has to begin at the
    // highest possible number and not stop at the gap.
    setPage(CTablePage::MAX_PAGES, "[]");
    start(OSTRIVAL);
    press("ButtonInfo");
    EXPECT_EQ(press("BtnPrev"), CTablePage::MAX_PAGES);

    // The word makes the file invalid JSON. With page 2 unusable, turning forwards comes round to
    // page 1.
    setPage(2, "broken");
    start(OSTRIVAL);
    press("ButtonInfo");
    EXPECT_EQ(press("BtnNext"), 1);
    press("BtnBack");
    EXPECT_TRUE(canTap("ButtonStart"));
}

TEST_F(Paytable, PlayGoesOnWhenThereIsNoPageOrItClosesWhileOneLoads) {
    start(OSTRIVAL);
    press("ButtonInfo");
    // A tap without the wait lets CLOSE arrive while page 2 is still loading. The page that comes
    // in later must not bring the table back, and the closing must not be reported as a file
    // error.
    tap("BtnNext");
    send(CTablePage::CLOSE);
    runFor(PAGE_LOAD);
    EXPECT_EQ(send(CTablePage::IS_LIVE), 0);
    EXPECT_TRUE(canTap("ButtonStart"));

    EXPECT_THAT(eventsOf("FILE_ERROR"), IsEmpty());

    // A page that came damaged is named to the host, which fetches the game again.
    setPage(1, "broken");
    start(OSTRIVAL);
    press("ButtonInfo");
    EXPECT_EQ(send(CTablePage::IS_LIVE), 0);
    EXPECT_THAT(eventsOf("FILE_ERROR"), ElementsAre(EndsWith(concat("main/Table1", movieExtension()))));
    spin();
}

TEST_F(Paytable, TheRowsThatTheLastSpinWonBlink) {
    start(OSTRIVAL);
    standIn().forceOutcome("win");
    spin();
    runUntilIdle();
    const TableWinEntry win = slotServer().GetTableWin().at(0);
    press("ButtonInfo");
    // The name joins card and count, so three of card 8 would light "Hilight_8_3". Other rows may
    // blink too if the spin won more than once.
    EXPECT_THAT(litHighlights(), Contains(concat("Hilight_", win.Card, "_", win.Count)));
    runFor(0.4s);
    screenshot("paytable-win");
}

TEST_F(Paytable, HighlightsAreMatchedByTheirNames) {
    std::string parts = R"({"name": "HilightAni_9_3", "frames": 20, "children": []})";
    for (const char* name : {"Hilight_", "Hilight_5_4", "HilightWild_5_4", "Hilight_3_4_5", "Hilight_7_5_Mul_2_3",
                             "Hilight_7_0", "Hilight_8_3_Mul_0"})
        parts += concat(R"(, {"name": ")", name, R"(", "circle": 5, "fill": "#fff"})");
    setPage(1, "[" + parts + "]");
    start(OSTRIVAL);
    // With a multiplier of 2, the row ending in "Mul_2_3" fits because 2 is in its list, while the
    // one ending in "Mul_0" does not.
    slotServer().LastMul = 2;

    // The last number of a plain name is the count and those before it are cards: "Hilight_3_4_5"
    // serves five of card 3 or 4, so five of card 5 lights nothing. A count of 0 in a name steps
    // in when no closer name fits, as for three of card 7. A win with the third value set prefers
    // a "Wild" row but falls back on the plain one.
    const std::pair<TableWinEntry, std::set<std::string>> cases[] = {
        {{5, 4, 1}, {"HilightWild_5_4"}},
        {{5, 4, 0}, {"Hilight_5_4"}},
        {{4, 5, 1}, {"Hilight_3_4_5"}},
        {{5, 5, 0}, {}},
        {{7, 5, 0}, {"Hilight_7_5_Mul_2_3"}},
        {{7, 3, 0}, {"Hilight_7_0"}},
        {{8, 3, 0}, {}},
        {{9, 3, 0}, {"HilightAni_9_3"}},
    };
    for (const auto& [win, expected] : cases) {
        // The same win is listed twice, and its row must blink all the same.
        slotServer().SetTableWin({win, win});
        press("ButtonInfo");
        EXPECT_EQ(litHighlights(), expected) << win.Card << " x " << win.Count;
        send(CTablePage::CLOSE);
    }
}

TEST_F(Paytable, PayoutTextsFollowTheBetWhenTheGameHasCoefficients) {
    setPage(
        1, R"([{"name": "txt_1_2", "text": "a"}, {"name": "txt_2_2", "text": "b"}, {"name": "txt_9_2", "text": "c"}])");
    start(OSTRIVAL);
    press("ButtonInfo");
    EXPECT_EQ(textOf("txt_1_2"), "a");

    // The count of 2 picks the second row, 3 and 7, and the card picks the column. Card 2 gives 7
    // * 0.5 = 3.50. Card 1 is paid on the whole bet of twenty lines, 3 * 0.5 * 20 = 30.00. Card 9
    // has no column and keeps its text.
    shared().Game->Coef = {{0, 0}, {3, 7}};
    slotServer().SetCurrentBet(0.5);
    send(CTablePage::UPDATE_TABLE_WIN);
    EXPECT_EQ(textOf("txt_1_2"), "30.00");
    EXPECT_EQ(textOf("txt_2_2"), "3.50");
    EXPECT_EQ(textOf("txt_9_2"), "c");
}

} // namespace

} // namespace solvenna::test
