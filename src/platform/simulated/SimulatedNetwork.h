// A network inside the process, on the loop's clock: a handler maps each request to its reply.
#pragma once

#include "platform/net/Network.h"

namespace solvenna {

struct SimulatedReply {
    enum class Outcome { Answer, NeverAnswer, CutHalfway, Unreachable };

    Bytes body = {};
    int status = 200;
    Outcome outcome = Outcome::Answer;
    /// Until the first byte; the network's own latency if not given.
    std::optional<Seconds> latency = {};
    /// From the first byte to the last, with progress in every frame between.
    Seconds duration = 0s;
    bool announcesSize = true;

    static SimulatedReply ok(Bytes body) { return {.body = std::move(body)}; }
    static SimulatedReply json(const Value& value) { return ok(value.toJson()); }
    static SimulatedReply withStatus(int status) { return {.status = status}; }
    static SimulatedReply never() { return {.outcome = Outcome::NeverAnswer}; }
    static SimulatedReply cut(Bytes body = {}) { return {.body = std::move(body), .outcome = Outcome::CutHalfway}; }
    static SimulatedReply unreachable() { return {.outcome = Outcome::Unreachable}; }
};

/// The far end of a simulated TCP connection.
struct SimulatedPeer {
    std::string host;
    int port = 0;
    /// All that the client has written, less what the handler took out.
    Bytes received = {};
    /// The client gets one piece a frame, after the delay.
    std::vector<Bytes> toSend = {};
    Seconds delay = 0s;
    /// Closes the connection after the last piece.
    bool closes = false;
};

class SimulatedNetwork final : public Network {
public:
    using Handler = std::function<SimulatedReply(const HttpRequest&)>;
    using PeerHandler = std::function<void(SimulatedPeer&)>;

    SimulatedNetwork(Loop& loop, const Files& files);
    ~SimulatedNetwork() override;

    /// It is asked in the frame after a request was sent. Without one, every request gets the status 404.
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    const Handler& handler() const { return handler_; }

    /// It runs whenever a client has written to a socket. Without one, the peer is an HTTP server that asks the
    /// handler.
    void setPeerHandler(PeerHandler handler) { peerHandler_ = std::move(handler); }

    /// With the default of 0, a reply comes in the next frame.
    void setLatency(Seconds latency) { latency_ = latency; }
    /// Offline, no new request or socket reaches its handler. This alone decides what reachability checks report.
    void setOnline(bool online) { online_ = online; }

    /// Every request sent so far, oldest first, reachability checks aside.
    const std::vector<HttpRequest>& requests() const { return requests_; }
    /// Those whose address contains this text.
    std::vector<HttpRequest> requestsTo(std::string_view part) const;
    void clearRequests() { requests_.clear(); }

private:
    class ScriptedTransfer;
    class ScriptedStream;

    std::unique_ptr<Transfer> startTransfer(const HttpRequest& request) override;
    std::unique_ptr<Stream> openStream(const std::string& host, int port) override;

    SimulatedReply answer(const HttpRequest& request) const;
    void serve(SimulatedPeer& peer);
    void serveHttp(SimulatedPeer& peer);

    Handler handler_;
    PeerHandler peerHandler_;
    Seconds latency_ = 0s;
    bool online_ = true;
    std::vector<HttpRequest> requests_;
};

} // namespace solvenna
