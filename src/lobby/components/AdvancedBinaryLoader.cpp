/*
 * Turns a load into a job that retries and then removes itself. load() wraps the caller's
 * callbacks and passes them to download(), which derived loaders can call with handlers of their
 * own. download() adds the failure report and the removal around whatever gaveUp it is given.
 */
#include "lobby/components/AdvancedBinaryLoader.h"

#include "lobby/def/MsgDef.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Strings.h"

namespace solvenna::lobby {

void AdvancedBinaryLoader::load(const std::string& url, BytesHandler onComplete, PercentHandler onProgress,
                                FailureHandler onGaveUp) {
    const auto loaded = [this, onComplete](const Bytes& bytes) {
        remove();
        onComplete(bytes);
    };
    const auto progressed = [onProgress](const LoadProgress& progress) {
        if (onProgress)
            onProgress(percentOf(progress));
    };
    const auto gaveUp = [onGaveUp](const LoadProgress&, int) {
        if (onGaveUp)
            onGaveUp();
    };
    download(url, {.loaded = loaded, .gaveUp = gaveUp, .progressed = progressed});
}

void AdvancedBinaryLoader::download(const std::string& url, RetryingFetcher::Handlers handlers) {
    // A removed job calls no handler. load() removes the job once the bytes have come, so another
    // address needs a new loader.
    if (isRemoved())
        return;
    // The checked address is the one requested, returned by getUrl() and named in the error.
    url_ = getModule<NetInfo>().versionChecker->check(url);
    // Reports first, while the job is still in place, and tells the caller last.
    handlers.gaveUp = [this, afterwards = handlers.gaveUp](const LoadProgress& progress, int tries) {
        reportFailure(progress, tries);
        remove();
        if (afterwards)
            afterwards(progress, tries);
    };
    HttpRequest request = HttpRequest::get(url_);
    request.maxReplyBytes = replyBound();
    request.leastRate = LEAST_RATE;
    RetryingFetcher::start(this, std::move(request), {.tries = TRY_COUNT, .pause = DELAY_TIME, .opensLocalFiles = true},
                           std::move(handlers));
}

// A fraction of 0.5 gives 50.
int AdvancedBinaryLoader::percentOf(const LoadProgress& progress) {
    return toInt(progress.fraction() * 100);
}

void AdvancedBinaryLoader::reportFailure(const LoadProgress& progress, int tries) const {
    dispatch(MsgDef::LOG_ERROR, describeFailedLoad(concat(nameInErrors(), " | Stop at: "), progress, url_, tries));
    // There are no windows yet while the texts load.
    if (auto* windows = findModule<WindowsClientManager>(); windows && isCritical())
        windows->showAlert(WindowsClientManager::ALERT_CONNECTION_LOST);
}

} // namespace solvenna::lobby
