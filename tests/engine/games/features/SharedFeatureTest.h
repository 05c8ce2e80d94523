// What the tests of the shared features add to FeatureTest.
#pragma once

#include "engine/slot/CSlotReelsController.h"
#include "engine/slot/controller/SlotHudController.h"
#include "engine/slot/view/CSlots.h"
#include "support/engine/FeatureTest.h"

#include <algorithm>

namespace solvenna::test {

class SharedFeatureTest : public FeatureTest {
protected:
    static constexpr const char* FEATURES_DESKTOP = "test/features-desktop/config";

    engine::CSlots& reels() { return findModule<engine::CSlotReelsController>()->GetView(); }
    std::vector<int> shownOn(int reel) { return engine::CSlots::windowOf(shownSymbols(), reel); }
    std::string_view hudState() { return findModule<engine::SlotHudController>()->stateName(); }
    int timesPlayed(std::string_view sound) { return static_cast<int>(std::ranges::count(playedSounds, sound)); }

    void waitUntilVisible(std::string_view name) {
        waitFor([&] { return isVisible(name); }, name);
    }
    /// Leaves the game as it stands. Whatever of it calls back afterwards, or is never freed, fails the test.
    void leave() {
        unload();
        runFor(10s);
    }

    /// Before a start: the game opens on that spin, whose bonus has not begun.
    void scriptRestoredTrigger(const ScriptedSpin& spin) {
        Value bonus = Value::object({{"hash", spin.bonusId}, {"guid", "restored"}, {"version", 1}, {"lines", 20}});
        bonus.set("restore",
                  Value::object({{"bonuspos", Value::array({Value::object({{"Position", spin.bonusRows}})})}}));
        patchReply("bets", Value::object({{"bonus", bonus}, {"wheels", windowOf(spin)}}));
    }

    /// Whole reels from the first, as the cells of a ScriptedSpin.
    static std::map<int, int> columns(const std::vector<std::vector<int>>& reels) {
        std::map<int, int> cells;
        for (const std::vector<int>& column : reels)
            for (const int symbol : column)
                cells.emplace(static_cast<int>(cells.size()), symbol);
        return cells;
    }
};

} // namespace solvenna::test
