/*
 * Builds the address for one try, plain or encrypted, sends it over the chosen carrier and leads
 * each outcome to deliver or fail. Both close the carrier through Reset before they call back, so
 * later events of the same try are not reported. The ciphers live in the runtime's state because a
 * transport lasts for one try only, while the keys must carry over to the next.
 */
#include "engine/core/net/Transports.h"

#include "engine/core/net/SocketHttp.h"
#include "platform/core/Runtime.h"
#include "platform/net/Network.h"

namespace solvenna::engine {

namespace {

/// Keys are agreed at the login and serve every later connection, apart for each carrier.
struct CarrierCiphers {
    RequestCipher http;
    RequestCipher socket;
};

} // namespace

IURLLoader::IURLLoader(Carrier carrier, TransportRequest request, const std::optional<CipherSettings>& encryption)
    : request_(std::move(request)) {
    const bool overHttp = carrier == Carrier::Http;
    const std::string url = overHttp ? request_.url : SocketAddress::withPath(request_.url);

    std::optional<std::string> address;
    if (encryption) {
        auto& ciphers = runtime().state<CarrierCiphers>();
        cipher_ = overHttp ? &ciphers.http : &ciphers.socket;
        address = cipher_->encryptRequest(url, request_.variables, *encryption);
    } else {
        address = request_.variables.empty() ? url : url + "?" + request_.variables.toString();
    }

    // There is no address when the cipher has no usable key. The failure waits a frame, because
    // the maker does not hold the transport until this constructor returns.
    if (!address)
        failSoon();
    else if (overHttp)
        sendOverHttp(*address);
    else
        sendOverSocket(*address);
}

void IURLLoader::sendOverHttp(const std::string& address) {
    runtime().network().send(this, HttpRequest::get(address), [this](const LoadResult& result) {
        // An empty body fails here even unencrypted; over a plain socket, a reply of length 0 is
        // delivered as empty bytes.
        result.ok() && !result.body.empty() ? deliver(result.body) : fail();
    });
}

void IURLLoader::sendOverSocket(const std::string& address) {
    const auto target = SocketAddress::parse(address);
    if (!target)
        return failSoon();

    const auto onData = [this](Socket&, const Bytes& data) {
        // A reply may arrive in pieces that split anywhere, even within a header, so the whole
        // buffer is read again.
        received_ += data;
        const SocketReply reply = SocketReply::read(received_);
        if (reply.state == SocketReply::State::Complete)
            deliver(reply.body);
        else if (reply.state == SocketReply::State::Refused)
            fail();
    };
    // The request text is captured by value, since target is gone by the time the socket connects.
    runtime().network().connect(this, target->host, target->port,
                                {.onConnected = [text = target->requestText()](Socket& socket) { socket.write(text); },
                                 .onData = onData,
                                 .onClosed = [this](const std::string&) { fail(); }});
}

void IURLLoader::failSoon() {
    callNextFrame(this, [this] { fail(); });
}

void IURLLoader::fail() {
    Reset();
    if (request_.onError)
        request_.onError();
}

// An encrypted reply without a body fails, over either carrier.
void IURLLoader::deliver(const Bytes& body) {
    if (cipher_ && body.empty())
        return fail();
    Reset();
    // Text that does not decrypt calls neither callback; the connection's timeout then ends the
    // try.
    if (const auto plain = cipher_ ? cipher_->decryptReply(body) : body)
        request_.onComplete(*plain);
}

Ref<IURLLoader> makeTransport(std::string_view connectionType, TransportRequest request,
                              const CipherSettings& settings) {
    if (connectionType == "http")
        return make<CURLLoader>(std::move(request));
    if (connectionType == "http_crypt")
        return make<CURLLoaderEncrypted>(std::move(request), settings);
    if (connectionType == "socket_crypt")
        return make<CURLLoaderSocketEncrypted>(std::move(request), settings);
    return make<CURLLoaderSocket>(std::move(request));
}

} // namespace solvenna::engine
