#include "engine/games/slotgame/bonus/base/BonusTimers.h"

#include "engine/basecore/CModuleManager.h"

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

CRunInTime::CRunInTime(Seconds delay, Callback callback) : delay_(delay), callback_(std::move(callback)) {}

void CRunInTime::Update() {
    if (Seconds(++steps_ / CModuleManager::fps()) <= delay_)
        return;
    RemoveSelf();
    if (callback_)
        callback_();
}

} // namespace solvenna::engine
