/*
 * Runs one request through as many tries as the policy allows. Each try ends in onResult or in its
 * time-out, and from there the fetch delivers, waits for the next try or gives up. The job is
 * removed before a final handler runs, so that handler finds the work already stopped.
 */
#include "lobby/components/RetryingFetcher.h"

#include "platform/core/Log.h"
#include "platform/core/Redaction.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/net/Network.h"

namespace solvenna::lobby {

RetryingFetcher& RetryingFetcher::start(Owner owner, HttpRequest request, const RetryPolicy& policy,
                                        Handlers handlers) {
    const auto fetcher = make<RetryingFetcher>(owner, std::move(request), policy, std::move(handlers));
    fetcher->attempt();
    return *fetcher;
}

RetryingFetcher::RetryingFetcher(Owner owner, HttpRequest request, const RetryPolicy& policy, Handlers handlers)
    : Job(owner), request_(std::move(request)), policy_(policy), handlers_(std::move(handlers)) {}

void RetryingFetcher::attempt() {
    // Drops whatever is left of the try before, such as its transfer or time-out, so that it
    // cannot act on this one.
    scope().cancelAll();
    ++tries_;

    const auto onDone = [this](const LoadResult& result) { onResult(result); };
    const auto onProgress = [this](const LoadProgress& progress) {
        progress_ = progress;
        if (handlers_.progressed)
            handlers_.progressed(progress);
    };
    if (policy_.opensLocalFiles)
        runtime().network().load(this, request_, onDone, onProgress);
    else
        runtime().network().send(this, request_, onDone, onProgress);

    // Counted from the start of the try, and the pause is skipped when it runs out.
    if (policy_.timeout)
        callLater(this, *policy_.timeout, [this] { hasTriesLeft() ? attempt() : giveUp(); });
}

void RetryingFetcher::onResult(const LoadResult& result) {
    if (!result.ok() && result.failure != LoadFailure::TooLarge && handlers_.failed)
        handlers_.failed(result);
    // A reply over its bound does not shrink when it is asked for again.
    if (result.failure == LoadFailure::TooLarge) {
        logLine(concat(result.error, ": ", redactSecrets(request_.url)));
        if (!handlers_.oversized)
            return giveUp();
        remove();
        handlers_.oversized();
    } else if (result.ok() && (!handlers_.isUsable || handlers_.isUsable(result.body))) {
        remove();
        handlers_.loaded(result.body);
    } else if (policy_.leavesFailuresToTimeout && !(result.ok() && hasTriesLeft())) {
        if (!policy_.timeout)
            remove();
    } else if (hasTriesLeft()) {
        // Without this the time-out of the finished try could fire during the pause and start a
        // try of its own.
        scope().cancelAll();
        callLater(this, policy_.pause, [this] { attempt(); });
    } else {
        giveUp();
    }
}

void RetryingFetcher::giveUp() {
    remove();
    if (handlers_.gaveUp)
        handlers_.gaveUp(progress_, tries_);
}

std::string describeFailedLoad(std::string_view lead, const LoadProgress& progress, std::string_view url, int tries) {
    // 300 of 800 bytes gives 37.5; an unknown total of 0 gives not-a-number.
    const double percent = progress.total == 0 ? NOT_A_NUMBER : progress.fraction() * 100;
    return concat(lead, percent, "% |ERROR_URL:", url, "| Try#", tries);
}

} // namespace solvenna::lobby
