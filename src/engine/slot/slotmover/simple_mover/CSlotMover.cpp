/*
 * Moves one reel through a spin under constant accelerations, phase by phase: speed up, run, brake
 * beyond the stop point, pull back and, once at full speed, run back. Update() hands the frame's
 * time to the phase in state_, which returns what it did not use, so one long frame can cross
 * several phases. Braking begins when canStop_ is set and pos_ reaches stopAt_. A reversed reel
 * moves by the same rules; backMove_ changes how columns are stored and the clip is placed.
 */
#include "engine/slot/slotmover/simple_mover/CSlotMover.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/core/CCasinoShared.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/NumberText.h"
#include "platform/movie/Clip.h"

#include <algorithm>
#include <cmath>

namespace solvenna::engine {

namespace {

constexpr int WINDOW_LIMIT = 101;
constexpr int RUN_LENGTH = 4;
// A remainder this short is dropped, so rounding cannot prolong the loop in Update().
constexpr double NEGLIGIBLE_SECONDS = 0.001;

} // namespace

CSlotMover::CSlotMover(const ReelLayout& layout) : SymbolWindowMover(layout, WINDOW_LIMIT) {
    addDH_ = std::max(0, toInt(params().AddDH));
    redraw(true);
}

int CSlotMover::ProcessMessage(const Envelope& msg) {
    if (const ReelContinue* fire = msg.as(CONTINUE_MOVE_ID); fire && isMine(fire->Id)) {
        // Unlike start(), this keeps speed_ and canStop_: the reel goes on accelerating from its
        // present speed with the new parameters.
        state_ = State::UP;
        motion_ = fire->ReelMotionParams;
    } else if (isFor(reel_, msg, REVERSE)) {
        // Toggles the wish, not the present direction, so a second message before a postponed turn
        // cancels the first.
        setReverse(!wantsReverse_);
    } else if (isFor(reel_, msg, SET_REVERSE_NORMAL)) {
        setReverse(false);
    } else {
        return SymbolWindowMover::ProcessMessage(msg);
    }
    return 1;
}

void CSlotMover::start(const CReelMotionParams& motion) {
    runLeft_.reset();
    canStop_ = false;
    state_ = State::UP;
    speed_ = 0;
    motion_ = motion;
}

// Symbols

void CSlotMover::takeColumn(std::vector<int> column) {
    if (backMove_)
        std::ranges::reverse(column);
    if (state_ != State::NORMAL) {
        targetWheels_ = std::move(column);
        return;
    }
    writeColumn(column);
    symbolAt(posIdx_ + rows_) = makeFiller();
    redraw(true);
}

int CSlotMover::makeFiller() {
    const int drawn = drawFiller();
    const int stacked = params().SymbolForReelSequens;
    if (stacked <= 0 || !fillerList() || !shared().IsRotating)
        return drawn;

    // The draw that starts a run is its first symbol, and three more follow whatever is drawn. The
    // call after them finds 0, not an empty value, so it returns its own draw and cannot start
    // another run.
    if (!runLeft_ && drawn == stacked)
        runLeft_ = RUN_LENGTH;
    if (runLeft_ > 0) {
        --*runLeft_;
        return stacked;
    }
    runLeft_.reset();
    return drawn;
}

void CSlotMover::placeClip(double offset) {
    clip_->setY(std::trunc(backMove_ ? drawnY_ - pitch_ - offset : drawnY_ + offset));
}

// Motion

void CSlotMover::Update() {
    if (state_ == State::NORMAL)
        return;
    if (!canStop_)
        rebase();
    for (double time = CModuleManager::dt(); time > NEGLIGIBLE_SECONDS;)
        time = advance(time);
    if (state_ != State::NORMAL)
        redraw();
}

double CSlotMover::advance(double time) {
    switch (state_) {
    case State::UP: return speedUp(time);
    case State::STABLE_UP: return run(time);
    case State::DOWN_A2: return brake(time);
    case State::DOWN_A3: return pullBack(time);
    case State::STABLE_DOWN: return runBack(time);
    case State::NORMAL: break;
    }
    return 0;
}

void CSlotMover::accelerate(double acceleration, double time) {
    pos_ += (speed_ + acceleration * time / 2) * time;
    speed_ += acceleration * time;
}

double CSlotMover::speedUp(double time) {
    accelerate(motion_.A1, time);
    const double reached = speed_;
    if (hasPassedStopPoint()) {
        // Works back to the speed at the stop point. With A1 = 1000, a speed of 500 and 80 px too
        // far, it was sqrt(250000 - 160000) = 300, which leaves 0.2 s for braking.
        speed_ = std::sqrt(std::max(0.0, reached * reached - 2 * motion_.A1 * (pos_ - stopAt_)));
        const double left = (reached - speed_) / motion_.A1;
        beginBraking();
        return left;
    }
    if (reached < motion_.V)
        return 0;
    speed_ = motion_.V;
    state_ = State::STABLE_UP;
    redraw();
    return (reached - motion_.V) / motion_.A1;
}

double CSlotMover::run(double time) {
    pos_ += speed_ * time;
    if (!hasPassedStopPoint())
        return 0;
    const double left = (pos_ - stopAt_) / speed_;
    beginBraking();
    return left;
}

void CSlotMover::beginBraking() {
    // Braking starts exactly on the stop point, so the overshoot is speed² / (2 * A2): 1000 px/s
    // with A2 = 5000 goes 100 px beyond.
    pos_ = stopAt_;
    state_ = State::DOWN_A2;
    redraw();
    report(START_STOPPING);
}

double CSlotMover::brake(double time) {
    accelerate(-motion_.A2, time);
    if (speed_ >= 0)
        return 0;
    // Back to the turning point. The speed gained beyond it is kept, which makes the return snappier.
    const double left = -speed_ / motion_.A2;
    pos_ += motion_.A2 * left * left / 2;
    state_ = State::DOWN_A3;
    report(GOING_TO_STOP);
    redraw();
    report(SlotReelsMessages::HIDE_WHEELS);
    return left;
}

double CSlotMover::pullBack(double time) {
    accelerate(-motion_.A3, time);
    if (pos_ < stopAt_) {
        stop();
        return 0;
    }
    if (speed_ >= -motion_.V)
        return 0;
    const double left = -(speed_ + motion_.V) / motion_.A3;
    state_ = State::STABLE_DOWN;
    speed_ = -motion_.V;
    return left;
}

double CSlotMover::runBack(double time) {
    pos_ += speed_ * time;
    if (pos_ < stopAt_)
        stop();
    return 0;
}

void CSlotMover::stop() {
    settle();
    // This has to precede setReverse(), which would otherwise take the reel for landing and
    // postpone the turn again.
    state_ = State::NORMAL;
    speed_ = 0;
    setReverse(wantsReverse_);
    report(STOPPED);
}

// Direction

void CSlotMover::setReverse(bool reverse) {
    wantsReverse_ = reverse;
    // A column that is on its way in would land upside down, so the turn waits for the stop.
    const bool isLanding = state_ != State::NORMAL && (canStop_ || !targetWheels_.empty());
    if (reverse != backMove_ && !isLanding)
        turnAround();
}

void CSlotMover::turnAround() {
    // The spare cell changes ends, and the symbols in view stay where they are. They are read off the cells, because
    // features change those directly.
    std::vector<int> shown;
    // With three rows and forward cells S, A, B, C, where S is the spare, this reads C, B, A, S.
    // Reversing all but the last gives A, B, C, S, the cell order of the other direction.
    for (int k = 0; k <= rows_; ++k)
        shown.push_back(cells_[backMove_ ? k : rows_ - k]->currentFrame());
    std::reverse(shown.begin(), shown.end() - 1);
    for (int k = 0; k <= rows_; ++k)
        symbolAt(posIdx_ + k) = shown[k];
    backMove_ = !backMove_;
    redraw(true);
}

} // namespace solvenna::engine
