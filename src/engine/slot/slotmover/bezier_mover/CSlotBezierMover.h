// Moves its reel in three phases that are timed in ticks: one pitch along a wind-up curve, an even run, and a curve
// onto the stop point. Its fillers can form tall symbols and runs, and can leave out symbols that a bonus does not use.
#pragma once

#include "engine/slot/slotmover/MotionCurve.h"
#include "engine/slot/slotmover/SymbolWindowMover.h"
#include "platform/core/Connection.h"

namespace solvenna::engine {

class CSlotBezierMover final : public SymbolWindowMover {
public:
    explicit CSlotBezierMover(const ReelLayout& layout);

    void Update() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

private:
    enum class State { NORMAL, UP, MOVING, END };

    struct Phase {
        MotionCurve curve;
        /// In ticks.
        double length = 4;
        int ticks = 0;
        double from = 0;
        double distance = 0;

        void begin(double start, double way);
        double position() const { return from + distance * curve.at(ticks / length); }
    };

    /// Copies of one symbol that follow each other.
    struct Run {
        int symbol = 0;
        int left = 0;
    };

    void start(const CReelMotionParams& motion) override;
    void takeColumn(std::vector<int> column) override;
    int makeFiller() override;
    void placeClip(double offset) override;

    bool handleSymbolEdit(const Envelope& msg);
    void readPhases();

    bool waitsForItsTurn();
    void stepUp();
    void stepMoving();
    void beginEnd();
    void stepEnd();
    void stop();
    void hardStop();
    void lightFire();
    void putOutFire();

    int drawAllowedFiller(int wanted = 0);
    void skipSymbolsOfBonus(const std::string& bonusId);
    /// The symbol that goes on with the run at the end of the list, or 0.
    int continueRun(const std::vector<int>& symbols);
    std::vector<int> runBelow(const std::vector<int>& column);
    std::vector<int> groupBelow(int symbol);

    State state_ = State::NORMAL;
    Phase up_{.curve = {.b = 1}};
    Phase moving_{.curve = {.e = 1}};
    Phase end_{.curve = {.b = 1}};
    double startPos_ = 0;
    double startDelay_ = 0;
    bool startUnreported_ = false;
    bool onFire_ = false;
    Connection blur_;

    /// The whole column, for a hard stop to feed again.
    std::vector<int> targetWheelsCopy_;
    /// The fillers that lead into the column, the nearest first.
    std::vector<int> endSequence_;
    std::vector<int> skipSymbols_;
    Run run_;
};

} // namespace solvenna::engine
