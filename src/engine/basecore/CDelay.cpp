/*
 * Turns a time into a number of module steps, lets the updater's clock count them, and ends with
 * the callback or, without one, with a message.
 */
#include "engine/basecore/CDelay.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/basecore/Updater.h"

namespace solvenna::engine {

CDelay::CDelay(int id, Seconds time, Callback onComplete)
    : id_(id), frames_(CModuleManager::framesIn(time)), onComplete_(std::move(onComplete)) {}

void CDelay::onAdded() {
    SendUpdaterMessage(REMOVE_ID, id_);
    // It ends in the step after its last frame.
    timer_.replace(updater()->clock().after(this, frames_ + 1, [this] { complete(); }));
}

void CDelay::complete() {
    // Removal comes before the callback, so code called from there can start the next delay under
    // the same id.
    RemoveSelf();
    if (onComplete_)
        onComplete_();
    else
        SendOwnModuleMessage(COMPLETE, id_);
}

int CDelay::ProcessMessage(const Envelope& msg) {
    if (isFor(id_, msg, REMOVE_ID)) {
        RemoveSelf();
        return 1;
    }
    return isFor(id_, msg, IS_LIVE_ID);
}

} // namespace solvenna::engine
