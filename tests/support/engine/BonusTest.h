// The fixture for playing a bonus game in the real slot from scripted replies. The game's art and entry come from a
// file beside the test (see tests/engine/slot/bonus/chests.jsonnet), and ChestBonusTest.cpp there is a whole example.
//
//     addSounds({"bonusbg", "win"});
//     start("test/chests/config");
//     scriptSpin({.bonusId = 5});
//     answer(R"({"win": 70, "data": {"finish": 1}})"_value, 70);   // queued, and adds 70 to the balance
//     enterBonus();
//     press("mcChest2");
//     waitForExit();
//     EXPECT_THAT(choicesSent(), ElementsAre("2@0"));
//     expectSettled();
#pragma once

#include "engine/slot/bonus/BonusGame.h"
#include "support/engine/FeatureTest.h"

namespace solvenna::test {

class BonusTest : public FeatureTest {
protected:
    // Before the start

    /// Gives a phone's game silent sounds of these names, which `playedSounds` then reports.
    void addSounds(const std::vector<std::string>& names, Seconds length = 1s);
    /// Sets an attribute of a bonus entry.
    void setBonusAttribute(int bonusId, const std::string& attribute, const Value& value);

    // Scripting

    /// The reply to the next step, once the game has started. It gets a "cmd", and the balance with `paid` added.
    void answer(const Value& members, double paid = 0, Seconds latency = 0s);

    // Playing

    /// Plays the spin that wins the bonus, up to the moment at which the game shows its scene.
    void enterBonus();
    /// Starts the game inside that bonus, with `restore` as "bonus.restore" and `step` as "bonus.version".
    void resumeBonus(const std::string& config, int bonusId, int step, const Value& restore);
    /// Until the newest host's game has put its scene on the stage.
    void waitForScene();
    /// Until no host is left.
    void waitForExit(Seconds limit = 60s);

    /// Closes the slot, and expects the bonus game to be freed, silent and still.
    void leave();
    /// Plays the first step and leaves; plays the first two and leaves; and so on. The first step starts the slot.
    void leaveAfterEachOf(const std::vector<Callback>& steps);

    // Looking

    /// That of the newest host, or null.
    engine::BonusGame* findBonusGame();
    engine::BonusGame& bonusGame();
    Clip& scene() { return bonusGame().scene(); }
    /// A text field of the scene, also one that is hidden behind its picture.
    std::string sceneText(std::string_view path);
    /// Every text on the stage that contains `part`, such as "NaN".
    std::vector<std::string> textsContaining(std::string_view part);
    /// For an outro whose reply had no win: the scene's win text shows `shown` and no text says "NaN". Then leaves
    /// by the button and expects the slot settled.
    void expectNothingWonAndLeave(std::string_view winText, std::string_view shown, std::string_view button);
    /// Each step request so far, as "options@version".
    std::vector<std::string> choicesSent();
    /// The sounds that are playing now, named as in `playedSounds`.
    std::vector<std::string> playingSounds();
};

} // namespace solvenna::test
