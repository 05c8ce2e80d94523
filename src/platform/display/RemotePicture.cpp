#include "platform/display/RemotePicture.h"

#include "platform/core/FrameShare.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/net/Network.h"
#include "platform/net/Url.h"

namespace solvenna {

namespace {

/// Pictures often arrive together, such as the avatars of a row of friends as the lobby comes back from a game. Each
/// frame decodes about this much of them and leaves the rest, in turn, to the frames after it.
constexpr std::size_t BYTES_DECODED_IN_A_FRAME = 32 * 1024;

struct Decoding {
    FrameShare share{BYTES_DECODED_IN_A_FRAME};
};

} // namespace

RemotePicture::RemotePicture(OwnedCallback<> onComplete, const Diagnostics& diagnostics)
    : onComplete_(std::move(onComplete)), diagnostics_(diagnostics) {
    // The rows that hold pictures take this event to mean that they were removed themselves.
    on(EventKind::Removed, this, [](const Event& event) { event.stopPropagation(); });
    on(EventKind::RemovedFromStage, this, [this] {
        abandoned_ = true;
        transfer_.cancel();
        decoding_.cancel();
    });
}

void RemotePicture::load(const std::string& url, int needWidth) {
    if (url.empty()) {
        raise(std::string(INIT), {}, false);
    } else if (abandoned_) {
        logLine(concat(diagnostics_.starting, "it has left the stage"));
    } else if (!isHttpAddress(url)) {
        logLine(concat(diagnostics_.starting, "not a web address: ", url));
        transfer_.replace(callNextFrame(this, [this] {
            raise(std::string(INIT), {}, false);
            onComplete_();
        }));
    } else if (url != url_) {
        url_ = url;
        decoding_.cancel();
        transfer_.replace(
            runtime().network().send(this, {.url = url, .maxReplyBytes = ReplyBound::FILE},
                                     [this, needWidth](const LoadResult& result) { onResult(result, needWidth); }));
    }
}

void RemotePicture::onResult(const LoadResult& result, int needWidth) {
    decoding_.replace(runtime().state<Decoding>().share.run(this, result.body.size(),
                                                            [this, result, needWidth] { finish(result, needWidth); }));
}

void RemotePicture::finish(const LoadResult& result, int needWidth) {
    if (!show(result))
        raise(std::string(INIT), {}, false);
    onComplete_();
    if (const double ownWidth = localBounds().width; needWidth != OWN_WIDTH && ownWidth > 0)
        setScale(needWidth / ownWidth);
}

bool RemotePicture::show(const LoadResult& result) {
    // A failed load leaves no picture behind, not the one before it.
    if (!result.ok()) {
        removeAllChildren();
        const bool refused = result.failure == LoadFailure::BadAddress;
        logLine(concat(refused ? diagnostics_.securityError : diagnostics_.ioError, result.error));
        return false;
    }
    try {
        const Ref<Image> picture = Image::decode(result.body);
        removeAllChildren();
        add<Bitmap>(picture);
        return true;
    } catch (const Error& error) {
        removeAllChildren();
        logLine(concat(diagnostics_.undecodable, error.what()));
        return false;
    }
}

} // namespace solvenna
