// The default mover treats its reel as a body with a speed: it accelerates, runs, overshoots the stop point, brakes and
// is pulled back onto it.
#pragma once

#include "engine/slot/slotmover/SymbolWindowMover.h"

namespace solvenna::engine {

class CSlotMover final : public SymbolWindowMover {
public:
    explicit CSlotMover(const ReelLayout& layout);

    void Update() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    enum class State { NORMAL, UP, STABLE_UP, DOWN_A2, DOWN_A3, STABLE_DOWN };

    void start(const CReelMotionParams& motion) override;
    void takeColumn(std::vector<int> column) override;
    int makeFiller() override;
    void placeClip(double offset) override;

    // Each spends up to that many seconds in its phase, and returns what is left for the next one.
    double advance(double time);
    double speedUp(double time);
    double run(double time);
    double brake(double time);
    double pullBack(double time);
    double runBack(double time);

    void accelerate(double acceleration, double time);
    bool hasPassedStopPoint() const { return canStop_ && pos_ >= stopAt_; }
    void beginBraking();
    void stop();

    void setReverse(bool reverse);
    void turnAround();

    State state_ = State::NORMAL;
    CReelMotionParams motion_;
    /// In pixels per second; negative on the way back.
    double speed_ = 0;
    /// What is left of a run of the game's stacked symbol, while there is one.
    std::optional<int> runLeft_;
    bool wantsReverse_ = false;
};

} // namespace solvenna::engine
