// The fixture for playing a feature in the real slot from scripted replies. It writes the replies from a few facts
// and keeps their balances, totals and counters consistent, so that a test says only what matters to it:
//
//     addAsset("StickyWildsFeature");                      // or a game of its own: see slot.variant
//     start(OSTRIVAL);
//     scriptSpin({.bonusId = FREE_SPINS, .granted = 2});   // all replies can be queued in advance
//     scriptStep({.cells = {{4, WILD}}, .extra = R"({"feature": "4"})"_value});
//     scriptStep({.win = 50});
//     beginFreeSpins();
//     finishFreeSpins();
//     expectSettled();
//
// `beginFreeSpins`, `finishFreeSpins` and `expectSettled` serve runs that the stand-in plays by its rules just as well.
#pragma once

#include "support/engine/SlotTest.h"

namespace solvenna::test {

/// One spin as the server reports it. By default it wins nothing and shows neither scatter nor wild.
struct ScriptedSpin {
    /// Symbols by cell index (reel * 3 + row), in place of the quiet window's.
    std::map<int, int> cells{};
    /// Paid on the first three cells of line 1.
    double win = 0;
    /// The bonus that it starts, and the cells that are to blame: for each reel a row from 1, or 0.
    int bonusId = 0;
    std::vector<int> bonusRows{1, 0, 2, 0, 3};
    /// The steps of that bonus; for a step, the ones that it adds to its run.
    int granted = 0;
    /// Further members of the spin, such as "feature".
    Value extra{};
};

class FeatureTest : public SlotTest {
public:
    static constexpr int SCATTER = 1;
    static constexpr int WILD = 2;
    /// Ostrival's bonus id for free spins, Kastiloo's for a respin and Tobbrick's for fixed respins.
    static constexpr int FREE_SPINS = 2;
    static constexpr int RESPIN = 3;
    static constexpr int FIXED_RESPINS = 4;

protected:
    /// Before a start: a phone's game loses that asset.
    void removeAsset(const std::string& name);

    // Scripting. Spins and steps are scripted once the game has started, in the order in which they will be played.

    static std::vector<int> windowOf(const ScriptedSpin& spin);
    /// The next paid spin.
    void scriptSpin(const ScriptedSpin& spin);
    /// The next step of the run that the last scripted spin, or restore, began. `patch` goes into the reply itself.
    void scriptStep(const ScriptedSpin& spin = {}, const Value& patch = {});
    /// Before a start: the game opens in that bonus, with `step` to be played next. Of `restore`, "counter", "summ"
    /// and "gamewin" carry on into the steps that follow.
    void scriptRestore(int bonusId, int step, const Value& restore);
    /// The "version" of each step request so far.
    std::vector<int> stepsSent();
    /// The balance that the script has arrived at.
    double& balance();
    /// Drops the replies that are still queued, and goes back to the stand-in's balance.
    void forgetScript();

    // Playing

    /// Waits until it can be pressed.
    void press(std::string_view button, Seconds limit = 120s);
    void tapReels();
    /// Starts that many auto spins.
    void startAutoSpins(int count);
    /// Plays the spin that wins free spins and starts them.
    void beginFreeSpins();
    /// Plays on up to the results, lets them count, and collects.
    void finishFreeSpins();

    // Looking

    /// A text field inside a visible thing, also one that is hidden behind its picture.
    std::string fieldText(std::string_view thing, std::string_view path);
    /// The same as a number, read past the coin sign and the thousands' commas; 0 for an empty text.
    double fieldAmount(std::string_view thing, std::string_view path);
    /// Play has come back to the player, and the HUD and the lobby have the balance of the script or of the stand-in.
    void expectSettled();

private:
    Value describe(const ScriptedSpin& spin);
    /// Its payload, if the running game has sent one since it was ready.
    std::optional<std::string> lastEventOf(std::string_view type) const;

    std::optional<double> scriptedBalance_;
    int bonusCount_ = 0;
    int stepsLeft_ = 0;
    double triggerWin_ = 0;
    double runTotal_ = 0;
};

} // namespace solvenna::test
