/*
 * Compares the loader's byte count at each interval with the one before. An unchanged count closes
 * the load and starts it over until the restarts run out; then the watch ends and the callback
 * runs.
 */
#include "lobby/components/LoadingProgressStuckChecker.h"

#include "lobby/components/RetryingFetcher.h"
#include "lobby/def/MsgDef.h"
#include "platform/core/Loop.h"

namespace solvenna::lobby {

LoadingProgressStuckChecker::LoadingProgressStuckChecker(ContentLoader& loader, std::string url, Milliseconds interval,
                                                         Callback onStuck)
    : loader_(loader), url_(std::move(url)), interval_(interval), onStuck_(std::move(onStuck)) {}

void LoadingProgressStuckChecker::startMonitoring() {
    scope().cancelAll();
    callEvery(this, interval_, [this] { check(); });
    loader_->progressed.connect(this, [this](const LoadProgress& progress) { progress_ = progress; });
    loader_->completed.connect(this, [this](Clip&) { stopMonitoring(); });
    loader_->failed.connect(this, [this](const std::string&) { stopMonitoring(); });
}

void LoadingProgressStuckChecker::check() {
    // Stores the new count while comparing the old. A load without a single byte at the first
    // check compares 0 with 0 and counts as stuck.
    if (std::exchange(loadedAtLastCheck_, progress_.loaded) != progress_.loaded)
        return;

    loader_->close();
    // Progress between stalls gives no restarts back: three stalls restart the load, and the
    // fourth ends it.
    if (restarts_ < TRYS_LIMIT) {
        ++restarts_;
        progress_ = {};
        loadedAtLastCheck_ = 0;
        loader_->load(url_);
        return;
    }
    dispatch(MsgDef::LOG_ERROR,
             describeFailedLoad("Loading stucks on dynamic window.| Stuck at: ", progress_, url_, restarts_));
    stopMonitoring();
    if (onStuck_)
        onStuck_();
}

} // namespace solvenna::lobby
