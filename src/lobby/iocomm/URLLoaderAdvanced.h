// How requests to the lobby server are sent: an empty reply is asked for again at once, and anything else that goes
// wrong is left to the time-out.
#pragma once

#include "lobby/components/RetryingFetcher.h"

namespace solvenna::lobby {

struct URLLoaderAdvanced {
    static constexpr int trysMax = 9;
    static constexpr Seconds TIMER_TIME = 30s;
    /// Before the try that follows an empty reply: none beyond the next frame.
    static constexpr Seconds NEW_REQUEST_TIMEOUT = 0s;
    static constexpr std::string_view ERROR_TIMEOUT = "Error!!! \n Timeout error.";

    using TextHandler = std::function<void(const std::string&)>;

    /// Every try repeats the very same request. Without a time-out, failure is never reported, not even that of a
    /// reply over its bound.
    static void load(Owner owner, const HttpRequest& request, bool useTimeout, TextHandler onComplete,
                     TextHandler onFailure = {});
};

} // namespace solvenna::lobby
