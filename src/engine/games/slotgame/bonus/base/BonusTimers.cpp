#include "engine/games/slotgame/bonus/base/BonusTimers.h"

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

/// Beyond this a delay never comes in practice, and counting to it would take as long.
constexpr double LONGEST_WAIT = 1e9;

/// The first step by which more than `delay` has passed, adding up the time of a step as the steps go by would.
int stepsPast(Seconds delay) {
    if (std::isnan(delay.count()))
        return 1;
    const double fps = CModuleManager::fps();
    double steps = std::clamp(std::floor(fps * delay.count()), 1.0, LONGEST_WAIT);
    while (steps > 1 && Seconds((steps - 1) / fps) > delay)
        --steps;
    while (steps < LONGEST_WAIT && Seconds(steps / fps) <= delay)
        ++steps;
    return static_cast<int>(steps);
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
