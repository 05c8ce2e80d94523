// The ways in which one try of a request reaches the game server: over the platform's HTTP client or a bare socket,
// in the clear or encrypted. A transport starts when it is made and reports at most once, never from its constructor.
#pragma once

#include "engine/core/net/RequestCipher.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace solvenna::engine {

struct TransportRequest {
    std::string url;
    UrlVariables variables;
    std::function<void(const Bytes& reply)> onComplete;
    Callback onError;
};

class IURLLoader : public Object {
public:
    /// Closes the carrier and drops what it has received. No callback follows.
    void Reset() {
        scope().close();
        received_.clear();
    }

protected:
    enum class Carrier { Http, Socket };

    IURLLoader(Carrier carrier, TransportRequest request, const std::optional<CipherSettings>& encryption = {});

private:
    void sendOverHttp(const std::string& address);
    void sendOverSocket(const std::string& address);
    void failSoon();
    void fail();
    void deliver(const Bytes& body);

    TransportRequest request_;
    /// The runtime's, which outlives every transport.
    RequestCipher* cipher_ = nullptr;
    Bytes received_;
};

struct CURLLoader final : IURLLoader {
    explicit CURLLoader(TransportRequest request) : IURLLoader(Carrier::Http, std::move(request)) {}
};

struct CURLLoaderSocket final : IURLLoader {
    explicit CURLLoaderSocket(TransportRequest request) : IURLLoader(Carrier::Socket, std::move(request)) {}
};

struct CURLLoaderEncrypted final : IURLLoader {
    CURLLoaderEncrypted(TransportRequest request, const CipherSettings& settings)
        : IURLLoader(Carrier::Http, std::move(request), settings) {}
};

struct CURLLoaderSocketEncrypted final : IURLLoader {
    CURLLoaderSocketEncrypted(TransportRequest request, const CipherSettings& settings)
        : IURLLoader(Carrier::Socket, std::move(request), settings) {}
};

/// The transport for a configured connection type. A type that is not known means the plain socket.
Ref<IURLLoader> makeTransport(std::string_view connectionType, TransportRequest request,
                              const CipherSettings& settings);

} // namespace solvenna::engine
