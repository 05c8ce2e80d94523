// Fetches one address and tries again as its policy says. Every loader of the lobby rests on it.
#pragma once

#include "lobby/components/Job.h"
#include "platform/core/Time.h"
#include "platform/net/Http.h"

namespace solvenna::lobby {

struct RetryPolicy {
    int tries = 1;
    /// Between a failure and the next try.
    Seconds pause{};
    /// A try that lasts this long is dropped, and the next one starts at once.
    std::optional<Seconds> timeout = {};
    /// A failed transfer is not acted on, nor is a last unusable reply: the time-out deals with them. Without a
    /// time-out the fetch then ends in silence.
    bool leavesFailuresToTimeout = false;
    /// The address may name a local file. Never set it for an address that a server gave.
    bool opensLocalFiles = false;
};

class RetryingFetcher final : public Job {
public:
    struct Handlers {
        std::function<void(const Bytes&)> loaded;
        /// Gets the progress of the last try and the number of tries made.
        std::function<void(const LoadProgress&, int)> gaveUp = {};
        std::function<void(const LoadProgress&)> progressed = {};
        /// A reply that it refuses counts as a failed try.
        std::function<bool(const Bytes&)> isUsable = {};
        /// A reply over its bound ends the fetch at once, since it would come again just as large. Without this, the
        /// fetch gives up.
        std::function<void()> oversized = {};
        /// Gets each try whose transfer failed, but for one over its bound, before the fetch tries again or gives up.
        std::function<void(const LoadResult&)> failed = {};
    };

    static RetryingFetcher& start(Owner owner, HttpRequest request, const RetryPolicy& policy, Handlers handlers);

    RetryingFetcher(Owner owner, HttpRequest request, const RetryPolicy& policy, Handlers handlers);

private:
    void attempt();
    void onResult(const LoadResult& result);
    void giveUp();
    bool hasTriesLeft() const { return tries_ < policy_.tries; }

    HttpRequest request_;
    RetryPolicy policy_;
    Handlers handlers_;
    LoadProgress progress_;
    int tries_ = 0;
};

/// "Stop at: 37.5% |ERROR_URL:...| Try#30" and the like: how far a load came, for the error log.
std::string describeFailedLoad(std::string_view lead, const LoadProgress& progress, std::string_view url, int tries);

} // namespace solvenna::lobby
