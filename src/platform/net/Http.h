// What is asked of the network, and what comes back.
#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Time.h"
#include "platform/net/Url.h"

namespace solvenna {

enum class HttpMethod { Get, Post, Head };

/// The most that a reply of each kind may carry. Reading stops there, so a server cannot make the process grow past it.
struct ReplyBound {
    /// A server's answer, a page, a text file.
    static constexpr std::uint64_t MESSAGE = 2ULL << 20;
    /// A list of the player's friends from the social network: the 5,000 that the lobby asks for, at up to 1.6 KB
    /// each (a picture's address alone is about 300 characters).
    static constexpr std::uint64_t FRIENDS = 8ULL << 20;
    /// One picture, sound or movie; the lobby loads several at once.
    static constexpr std::uint64_t FILE = 4ULL << 20;
    /// A content archive; the sample games' come to about 1 MB.
    static constexpr std::uint64_t ARCHIVE = 16ULL << 20;
};

/// The slowest that a reply may come: over each window from its first byte, at least so many bytes a second on average.
struct LeastRate {
    /// 0 allows any rate.
    double bytesPerSecond = 0;
    Seconds window = 30s;
};

struct HttpRequest {
    /// Goes out as it stands: "//" in the path is kept, and it may carry a query of its own.
    std::string url;
    /// The form body of a POST; otherwise added to the query.
    UrlVariables variables = {};
    HttpMethod method = HttpMethod::Get;
    /// The request fails after this long without a byte moving. 0 waits for good.
    Seconds idleTimeout = 60s;
    /// Below it, the request fails as timed out.
    LeastRate leastRate = {};
    std::uint64_t maxReplyBytes = ReplyBound::MESSAGE;

    static HttpRequest get(std::string url, const UrlVariables& variables = {});
    static HttpRequest post(std::string url, const UrlVariables& variables = {});

    /// The address and the body as they go on the wire.
    std::string fullUrl() const;
    Bytes body() const;
    /// As a server sees them: the address's own query, then `variables`.
    UrlVariables allVariables() const;
};

enum class LoadFailure {
    None,
    /// Not an address that may be loaded.
    BadAddress,
    /// No connection, an untrusted certificate, or a local file that cannot be read.
    Unreachable,
    /// The server answered with a status outside 200 to 299.
    Status,
    /// The connection ended before the reply did.
    Cut,
    TimedOut,
    TooLarge,
};

struct LoadResult {
    LoadFailure failure = LoadFailure::None;
    /// 0 for a local file, and when no answer came.
    int status = 0;
    /// Complete or empty, never a part. An error page comes with `LoadFailure::Status`.
    Bytes body = {};
    /// The cause in words, free of secrets; "" on success.
    std::string error = {};

    bool ok() const { return failure == LoadFailure::None; }

    static LoadResult answered(int status, Bytes body);
    static LoadResult failed(LoadFailure failure, std::string_view cause);
};

struct LoadProgress {
    std::uint64_t loaded = 0;
    /// 0 while the size is not known.
    std::uint64_t total = 0;

    /// From 0 to 1; 0 while the size is not known.
    double fraction() const { return total == 0 ? 0 : static_cast<double>(loaded) / static_cast<double>(total); }
    bool operator==(const LoadProgress&) const = default;
};

} // namespace solvenna
