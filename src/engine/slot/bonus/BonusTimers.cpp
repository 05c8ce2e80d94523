#include "engine/slot/bonus/BonusTimers.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/basecore/Updater.h"

#include <algorithm>
#include <cmath>

namespace solvenna::engine {

CFrameUpdater::CFrameUpdater(int id, std::function<void(int)> callback) : id_(id), callback_(std::move(callback)) {}

void CFrameUpdater::Update() {
    if (callback_)
        callback_(id_);
}

int CFrameUpdater::ProcessMessage(const Envelope& msg) {
    if (!isFor(id_, msg, REMOVE_ID))
        return 0;
    RemoveSelf();
    return 1;
}

namespace {

/// Beyond this many steps a delay never comes in practice, and adding up its steps one by one would take too long.
constexpr double LONGEST_COUNT = 1e6;

/// The first step by which the time of the steps, added up one step at a time as 64-bit reals, exceeds `delay`. The
/// sums drift from the exact multiples: at 30 steps a second, 36 steps add up to more than 1.2 s.
int stepsPast(Seconds delay) {
    if (std::isnan(delay.count()))
        return 1;
    const double fps = CModuleManager::fps();
    if (fps * delay.count() >= LONGEST_COUNT)
        return static_cast<int>(std::min(std::floor(fps * delay.count()) + 1, 1e9));
    const double dt = CModuleManager::dt();
    double elapsed = 0;
    int steps = 0;
    do {
        elapsed += dt;
        ++steps;
    } while (elapsed <= delay.count());
    return steps;
}

} // namespace

CRunInTime::CRunInTime(Seconds delay, Callback callback) : delay_(delay), callback_(std::move(callback)) {}

void CRunInTime::onAdded() {
    timer_.replace(updater()->clock().after(this, stepsPast(delay_), [this] { run(); }));
}

void CRunInTime::run() {
    RemoveSelf();
    if (callback_)
        callback_();
}

} // namespace solvenna::engine
