// The fixture of the HUD's tests: a whole game, with spins that open no window of the lobby.
#pragma once

#include "engine/slot/controller/SlotHudController.h"
#include "platform/text/TextField.h"
#include "support/engine/SlotTest.h"

namespace solvenna::test {

class HudTest : public SlotTest {
protected:
    using Hud = engine::SlotHudController;

    static constexpr Point REELS_CENTER{640, 350};

    /// Starts the game and waits for the player's turn.
    void play(const std::string& config = OSTRIVAL);
    /// Queues the outcome of the next spins; the patch goes into each of their replies.
    void expectSpins(std::string_view outcome, int count = 1, const Value& patch = Value::object());
    /// Keeps the next reply from announcing a badge, a coupon or a big win.
    void silenceNextSpin(Value patch = Value::object());
    /// Gives the game a bonus of that type. The patch that is returned wins it.
    Value addBonus(std::string_view type);

    Hud& hud() { return slot().hudController(); }
    Clip& art() { return hud().hudView().hud(); }
    std::string_view state() { return hud().stateName(); }
    /// The HUD's texts are hidden behind their pictures, where `textOf` does not look.
    std::string text(std::string_view path) { return art().child<TextField>(path).text(); }
    int spinsSent() { return static_cast<int>(requests("spin").size()); }

    void input(const std::function<void(Stage&)>& action);
    void tapReels();
    void pressSpace();
    /// Presses a table's button and waits until the table is open.
    void openTable(std::string_view button);
    void waitForState(std::string_view name);
    /// Lets the counts end, and compares the HUD's and the lobby's balance with the server's.
    void expectServersBalance();
};

} // namespace solvenna::test
