// Downloads an address, or reads a local file, as bytes, and keeps trying. A load that fails for good ends in LOG_ERROR
// and, if it is critical, in the connection-lost alert; only a caller that has another way on is told of it.
#pragma once

#include "lobby/components/RetryingFetcher.h"

namespace solvenna::lobby {

class AdvancedBinaryLoader : public Job {
public:
    enum Type { TYPE_CRITICAL = 1, TYPE_NORMAL = 2 };
    static constexpr int TRY_COUNT = 30;
    static constexpr Seconds DELAY_TIME = 5s;
    /// A try that brings less than this fails as one that timed out, so that a trickling server cannot hold it for
    /// good.
    static constexpr LeastRate LEAST_RATE{.bytesPerSecond = 256, .window = 30s};

    using BytesHandler = std::function<void(const Bytes&)>;
    using PercentHandler = std::function<void(int)>;
    using FailureHandler = std::function<void()>;

    explicit AdvancedBinaryLoader(Owner owner, Type type = TYPE_CRITICAL) : Job(owner), type_(type) {}

    void setType(Type type) { type_ = type; }
    void load(const std::string& url, BytesHandler onComplete, PercentHandler onProgress = {},
              FailureHandler onGaveUp = {});
    const std::string& getUrl() const { return url_; }

protected:
    /// Leaves the job running when the bytes have come.
    void download(const std::string& url, RetryingFetcher::Handlers handlers);
    static int percentOf(const LoadProgress& progress);

    virtual std::string_view nameInErrors() const { return "AdvancedBinaryLoader"; }
    virtual std::uint64_t replyBound() const { return ReplyBound::FILE; }
    bool isCritical() const { return type_ == TYPE_CRITICAL; }

private:
    void reportFailure(const LoadProgress& progress, int tries) const;

    Type type_;
    std::string url_;
};

} // namespace solvenna::lobby
