// Keeps the free spins from going on while a feature shows something between two of them. The pause answers hold a
// spin's end only for those who ask them at that moment; the lobby, giving the game back after a window or with a new
// balance, asks the free-spin mode for its next spin whenever it likes, and a step sent during the show would overtake
// it. Messages go out in the feature's name.
//
//     pause_.hold();                         // as the show begins
//     ...
//     pause_.release();                      // as it ends, before the spin's end goes on
#pragma once

namespace solvenna::engine {

class CModule;

class RunPause {
public:
    explicit RunPause(CModule& feature) : feature_(feature) {}

    bool isHeld() const { return held_; }
    /// Pauses the free spins, if they run and this has not paused them yet.
    void hold();
    /// Lets them go on, if this paused them. It starts nothing by itself.
    void release();
    /// Forgets the pause, as the run that it held is over.
    void forget() { held_ = false; }

private:
    CModule& feature_;
    bool held_ = false;
};

} // namespace solvenna::engine
