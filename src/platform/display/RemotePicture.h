// Shows a picture from an http or https address, at its own size or scaled to a width. An address that it has shown, or
// is loading, is not fetched again. Once it leaves the stage it loads no more. Pictures that arrive together are
// decoded a few a frame, so the last may show a frame or two after its reply. The lobby's avatars and the slot's
// jackpot winners use it.
#pragma once

#include "platform/core/OwnedCallback.h"
#include "platform/display/Container.h"

namespace solvenna {

struct LoadResult;

/// How the log lines of a load that fails begin: one that cannot start, one whose reply failed or cannot be decoded,
/// and one refused its address.
struct RemotePictureDiagnostics {
    std::string_view starting = "RemotePicture error: ";
    std::string_view ioError = "RemotePicture error: IO_ERROR: ";
    std::string_view undecodable = "RemotePicture error: load error: ";
    std::string_view securityError = "RemotePicture error: IO_ERROR: ";
};

class RemotePicture : public Container {
public:
    static constexpr int DEFAULT_WIDTH = 100;
    /// For `load`: the picture keeps the size that it comes in.
    static constexpr int OWN_WIDTH = 0;
    /// Raised on this object when there is no picture to be had.
    static constexpr std::string_view INIT = "init";

    using Diagnostics = RemotePictureDiagnostics;

    /// The callback comes when a load has ended, well or badly, and before the picture is scaled.
    explicit RemotePicture(OwnedCallback<> onComplete = {}, const Diagnostics& diagnostics = {});

    void load(const std::string& url, int needWidth = DEFAULT_WIDTH);
    /// The address of the last load that went out.
    const std::string& url() const { return url_; }

private:
    void onResult(const LoadResult& result, int needWidth);
    void finish(const LoadResult& result, int needWidth);
    bool show(const LoadResult& result);

    OwnedCallback<> onComplete_;
    Diagnostics diagnostics_;
    Connection transfer_;
    /// Active while the picture that came waits for a frame with room to decode it.
    Connection decoding_;
    std::string url_;
    bool abandoned_ = false;
};

} // namespace solvenna
