/*
 * Fetches a picture and shows it as this container's child. load() sends the request, onResult()
 * takes the reply, and show() decodes it. A failed load raises INIT and then runs the callback; an
 * empty address raises INIT alone.
 */
#include "lobby/components/AdvancedBimapLoader.h"

#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/net/Network.h"

namespace solvenna::lobby {

namespace {

void logError(std::string_view cause) {
    logLine(concat("AdvancedBimapLoader error: ", cause));
}

} // namespace

AdvancedBimapLoader::AdvancedBimapLoader(OwnedCallback<> onComplete) : onComplete_(std::move(onComplete)) {
    // The rows that hold pictures take this event to mean that they were removed themselves.
    on(EventKind::Removed, this, [](const Event& event) { event.stopPropagation(); });
    // abandoned_ is never cleared, so putting the loader back on the stage does not revive it.
    on(EventKind::RemovedFromStage, this, [this] {
        abandoned_ = true;
        transfer_.cancel();
    });
}

void AdvancedBimapLoader::load(const std::string& url, int needWidth) {
    if (url.empty())
        raise(std::string(INIT), {}, false);
    else if (abandoned_)
        logError("it has left the stage");
    else
        transfer_.replace(
            runtime().network().send(this, {.url = url, .maxReplyBytes = ReplyBound::FILE},
                                     [this, needWidth](const LoadResult& result) { onResult(result, needWidth); }));
}

void AdvancedBimapLoader::onResult(const LoadResult& result, int needWidth) {
    if (!show(result))
        raise(std::string(INIT), {}, false);
    onComplete_();
    // Without a width there is nothing to divide by, and the scale stays. A picture 400 wide with
    // needWidth 100 gets 0.25.
    if (const double ownWidth = localBounds().width; ownWidth > 0)
        setScale(needWidth / ownWidth);
}

bool AdvancedBimapLoader::show(const LoadResult& result) {
    if (!result.ok())
        return false;
    try {
        // Decoded before the children are removed, so a bad reply leaves the earlier picture in
        // place.
        const Ref<Image> picture = Image::decode(result.body);
        removeAllChildren();
        add<Bitmap>(picture);
        return true;
    } catch (const Error& error) {
        logError(error.what());
        return false;
    }
}

} // namespace solvenna::lobby
