/*
 * Opens the HUD's tables for colours, bets and automatic spins, and checks what they show, what
 * they change and when they close. Choices are made by taps and then read from the slot server's
 * object, the HUD's art or the stored settings. Some tests replace the HUD's art with a small one
 * before the start, to get a layout that the default game lacks. The last test needs no game and
 * checks the colour arithmetic alone.
 */
#include "engine/core/SharedObjectManager.h"
#include "engine/slot/controller/AutoSpinsTableController.h"
#include "engine/slot/controller/hud/HudTest.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/ui/ColorAdjust.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

using HudTables = HudTest;

TEST_F(HudTables, OneIsOpenAtATimeAndPlayClosesIt) {
    play();
    openTable("ButtonColor");
    screenshot("table-colors");
    openTable("ButtonTotalBet");
    EXPECT_FALSE(isVisible("ColorsTable"));
    screenshot("table-bets");
    openTable("ButtonAutoStart");
    EXPECT_FALSE(isVisible("BetsTable"));
    screenshot("table-auto");
    send(SlotReelsMessages::HIDE_SLOTS);
    EXPECT_FALSE(isVisible("AutoSpinTable"));

    openTable("ButtonTotalBet");
    startSpin();
    // The table is still seen while it closes, but its items are dead from the moment the spin
    // starts.
    EXPECT_TRUE(isVisible("BetsTable"));
    EXPECT_FALSE(canTap("BetsTable.item_1"));
    runFor(0.4s);
    EXPECT_FALSE(isVisible("BetsTable"));
}

TEST_F(HudTables, TotalsFollowTheLinesAndOnlyOfferedBetsCanBeChosen) {
    play();
    // Leaves 15 lines, so the fifth bet, 20, shows a total of 300. The third, 5, is the current
    // one and is marked.
    for (int step = 0; step < 5; ++step)
        tap("BtnLinesDec");
    openTable("ButtonTotalBet");
    EXPECT_EQ(textOf("BetsTable.text_5"), "300");
    EXPECT_EQ(art().child<Clip>("BetsTable.item_3").currentLabel(), "upOn");
    // Only five bets are offered; the places after them stay empty and cannot be pressed.
    EXPECT_EQ(text("BetsTable.text_6"), "");
    EXPECT_FALSE(canTap("BetsTable.item_6"));

    tap("BetsTable.item_5");
    EXPECT_EQ(slotServer().GetCurrentBet(), 20);
    EXPECT_EQ(text("TxtFullBet"), "300");
    runFor(0.5s);
    EXPECT_FALSE(canTap("ButtonNextBet"));
}

TEST_F(HudTables, AColourIsKeptForTheNextGameUnlessThatLacksIt) {
    play();
    const auto isRecoloured = [this] { return !art().child("colorContainer").filters().empty(); };
    EXPECT_FALSE(isRecoloured());
    openTable("ButtonColor");
    tap("ColorsTable.item_5");
    runFor(0.5s);
    screenshot("hud-recoloured");
    unload();

    play(KASTILOO);
    EXPECT_TRUE(isRecoloured());
    unload();

    const auto item = [](int number) {
        return concat(R"({"frames": 2, "labels": {"upOff": 1, "upOn": 2}, "name": "item_)", number, "\"}");
    };
    // This HUD has three colours, so the stored fifth cannot be applied. The third is marked
    // instead and no filter is set, yet the stored choice stays for games that have it.
    addAsset("Hud", concat(R"({"children": [{"rect": [0, -80, 1280, 80], "fill": "#000"},
        {"name": "colorContainer", "children": []}, {"name": "ColorsTable", "children": [)",
                           item(1), ",", item(2), ",", item(3), "]}]}"));
    setParam("hud_color", 0);
    start(OSTRIVAL);
    EXPECT_FALSE(isRecoloured());
    EXPECT_EQ(art().child<Clip>("ColorsTable.item_3").currentLabel(), "upOn");
    EXPECT_EQ(SharedObjectManager::getInstance().getData("hudColor").integer(), 5);
}

TEST_F(HudTables, TheNewerAutoSpinTableIsRaisedBehindItsMaskAndFollowsTheHud) {
    addAsset("Hud", R"({"children": [
        {"name": "AutoSpinTableMask", "rect": [0, -300, 1280, 300], "fill": "#000"},
        {"name": "AutoSpinTable", "x": 50, "children": [
            {"name": "item_1", "frames": 3, "children": [{"rect": [0, 0, 80, 40], "fill": "#fff"}]}]}]})");
    setParam("common_free_rotation_table", "table");
    addElement(R"(<hud_params x_position="100"/>)");
    start(OSTRIVAL);
    auto& table = *sim().stage().findDescendant<Container>("AutoSpinTable");
    EXPECT_EQ(table.parent(), theEngine().ModuleManager().get());
    EXPECT_NE(table.mask(), nullptr);
    send(AutoSpinsTableController::TOGGLE);
    runFor(1.1s);
    // The table's own 50 and the HUD's shift of 100 add up.
    EXPECT_EQ(table.position(), (Point{150, 0}));
    input([&](Stage&) { table.child("item_1").dispatch(EventKind::Click); });
    // The number in an item's name is its index from 0, and the first spin has already been taken
    // off.
    EXPECT_EQ(slotServer().GetAutoStart(), shared().Game->Params.AutoSpinsArray[1] - 1);
}

TEST_F(HudTables, TurboStaysInThePlayersHandsDuringASpin) {
    play();
    startSpin();
    EXPECT_FALSE(canTap("ToggleAutospins"));
    tap("ToggleTurbo");
    EXPECT_EQ(art().child<Clip>("colorContainer.ToggleTurbo").currentLabel(), "overOn");
    EXPECT_EQ(send(SlotReelsMessages::IS_TURBO), 1);
}

TEST(ColorAdjust, OperationsFollowOneAnotherUnlessTheyReplace) {
    const auto matrix = ColorAdjust().brightness(-0.28).contrast(0.3).hue(180).filter().matrix;
    // The first row. Brightness adds -0.28 * 255 = -71.4, and contrast makes that -71.4 * 1.3 -
    // 0.3 * 128 = -131.22. The hue's factors add up to 1, so they leave this offset alone.
    EXPECT_THAT(std::vector(matrix.begin(), matrix.begin() + 5),
                Pointwise(DoubleNear(1e-6), {-0.574 * 1.3, 1.43 * 1.3, 0.144 * 1.3, 0.0, -131.22}));
    // With CLEAR each operation replaces the one before, so nothing of the sepia is left.
    EXPECT_EQ(ColorAdjust(ColorAdjust::CLEAR).sepia().invert().filter(), ColorAdjust().invert().filter());
    EXPECT_EQ(ColorAdjust().setChannels(1, 2, 4, 8).filter(), ColorMatrixFilter{});
    EXPECT_EQ(ColorAdjust().colorize(0xFFFFFF).filter(), ColorAdjust().saturation(0).filter());
}

} // namespace

} // namespace solvenna::test
