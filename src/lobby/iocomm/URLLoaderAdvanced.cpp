/*
 * Turns the choice between a timed and an untimed request into a retry policy and its handlers,
 * and leaves the sending and the repeating to RetryingFetcher.
 */
#include "lobby/iocomm/URLLoaderAdvanced.h"

#include "platform/core/Strings.h"

namespace solvenna::lobby {

void URLLoaderAdvanced::load(Owner owner, const HttpRequest& request, bool useTimeout, TextHandler onComplete,
                             TextHandler onFailure) {
    const RetryPolicy policy{.tries = trysMax,
                             .pause = NEW_REQUEST_TIMEOUT,
                             .timeout = useTimeout ? std::optional(TIMER_TIME) : std::nullopt,
                             .leavesFailuresToTimeout = true};
    // The handler copies onFailure and the address because it can run long after load has
    // returned. onFailure is empty by default, and calling an empty std::function would throw,
    // hence the test. The address goes through redactSecrets before it enters the message.
    const auto gaveUp = [onFailure, url = request.url](const LoadProgress&, int) {
        if (onFailure)
            onFailure(concat(ERROR_TIMEOUT, " ", redactSecrets(url)));
    };
    // A request without a time-out runs in the background, and its failures end in silence: an oversized reply too.
    std::function<void()> oversized;
    if (!useTimeout)
        oversized = [] {};
    RetryingFetcher::start(owner, request, policy,
                           {.loaded = std::move(onComplete),
                            .gaveUp = gaveUp,
                            .isUsable = [](const Bytes& text) { return !text.empty(); },
                            .oversized = oversized});
}

} // namespace solvenna::lobby
