// Watches a load and starts it again when its byte count stops moving. The caller starts the load and takes its result.
#pragma once

#include "lobby/Framework.h"
#include "lobby/components/ContentLoader.h"
#include "platform/core/Time.h"

namespace solvenna::lobby {

class LoadingProgressStuckChecker : public BaseObject {
public:
    static constexpr int TRYS_LIMIT = 3;

    LoadingProgressStuckChecker(ContentLoader& loader, std::string url, Milliseconds interval, Callback onStuck = {});

    void startMonitoring();
    /// For good. The load's end, well or badly, does the same.
    void stopMonitoring() { remove(); }

private:
    void check();

    Weak<ContentLoader> loader_;
    std::string url_;
    Milliseconds interval_;
    Callback onStuck_;
    LoadProgress progress_;
    std::uint64_t loadedAtLastCheck_ = 0;
    int restarts_ = 0;
};

} // namespace solvenna::lobby
