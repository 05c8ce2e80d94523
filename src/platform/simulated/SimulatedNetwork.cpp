/*
 * Answers requests from a handler instead of a real network, timed by the network's clock. A
 * transfer asks answer() once, on its first update, and then plays the reply out by latency and
 * duration. A stream passes what the client writes to serve(), which hands it to the peer handler
 * or, once a full HTTP header is there, turns it into a request for the same answer().
 */
#include "platform/simulated/SimulatedNetwork.h"

#include "platform/core/Loop.h"
#include "platform/core/Strings.h"
#include "platform/net/Transfer.h"

#include <algorithm>

namespace solvenna {
namespace {

using Outcome = SimulatedReply::Outcome;

constexpr int NOT_FOUND = 404;
constexpr int DEFAULT_HTTP_PORT = 80;
constexpr std::string_view HEADER_END = "\r\n\r\n";
constexpr const char* UNREACHABLE = "The server cannot be reached";

} // namespace

class SimulatedNetwork::ScriptedTransfer final : public Transfer {
public:
    ScriptedTransfer(const SimulatedNetwork& network, HttpRequest request)
        : network_(network), request_(std::move(request)), sentAt_(network.clock()) {}

    void update() override {
        // The flag is set before the call, so a handler that throws is not asked again.
        if (!std::exchange(asked_, true))
            reply_ = network_.answer(request_);
        // With a latency of 0.2 s and a duration of 1 s, an update 0.7 s after sending finds 0.5 s
        // flowing, so half the body has arrived. A negative value means the first byte is still
        // due.
        const Seconds flowing = network_.clock() - sentAt_ - reply_.latency.value_or(network_.latency_);
        if (reply_.outcome == Outcome::NeverAnswer || flowing < 0s)
            return;
        if (reply_.outcome == Outcome::Unreachable)
            result = LoadResult::failed(LoadFailure::Unreachable, UNREACHABLE);
        else
            receive(flowing < reply_.duration ? flowing / reply_.duration : 1);
    }

private:
    // The fraction is exactly 1 once the duration is over, also for a duration of 0. The size
    // limit is checked first, so an oversized reply fails as too large even if it would also be
    // cut.
    void receive(double fraction) {
        bytesMoved = static_cast<std::uint64_t>(fraction * static_cast<double>(reply_.body.size()));
        progress = {bytesMoved, reply_.announcesSize ? reply_.body.size() : 0};
        if (bytesMoved > request_.maxReplyBytes)
            result = LoadResult::failed(LoadFailure::TooLarge,
                                        concat("The reply is larger than ", request_.maxReplyBytes, " bytes"));
        else if (reply_.outcome == Outcome::CutHalfway && fraction >= 0.5)
            result = LoadResult::failed(LoadFailure::Cut, "The connection was cut");
        else if (fraction == 1)
            result = LoadResult::answered(reply_.status, std::move(reply_.body));
    }

    const SimulatedNetwork& network_;
    HttpRequest request_;
    Seconds sentAt_;
    bool asked_ = false;
    /// This stands if the handler throws.
    SimulatedReply reply_ = SimulatedReply::unreachable();
};

class SimulatedNetwork::ScriptedStream final : public Stream {
public:
    ScriptedStream(SimulatedNetwork& network, SimulatedPeer peer) : network_(network), peer_(std::move(peer)) {}

    void update() override {
        // Only a new stream needs the network to be online; one that is connected goes on.
        if (!connected && !network_.online_) {
            ending = UNREACHABLE;
            return;
        }
        connected = true;
        if (!outgoing.empty()) {
            peer_.received += std::exchange(outgoing, {});
            servedAt_ = network_.clock();
            network_.serve(peer_);
        }
        if (network_.clock() >= servedAt_ + peer_.delay)
            deliver();
    }

private:
    void deliver() {
        // The end comes in a later update than the last piece, so the two do not arrive together.
        if (!peer_.toSend.empty()) {
            incoming += peer_.toSend.front();
            peer_.toSend.erase(peer_.toSend.begin());
        } else if (peer_.closes) {
            ending = "";
        }
    }

    SimulatedNetwork& network_;
    SimulatedPeer peer_;
    Seconds servedAt_{};
};

SimulatedNetwork::SimulatedNetwork(Loop& loop, const Files& files) : Network(loop, files) {}

SimulatedNetwork::~SimulatedNetwork() {
    // Transfers and streams use this class's members, so they are cancelled before those are
    // destroyed.
    cancelAll();
}

std::vector<HttpRequest> SimulatedNetwork::requestsTo(std::string_view part) const {
    std::vector<HttpRequest> found;
    for (const HttpRequest& request : requests_)
        if (contains(request.url, part))
            found.push_back(request);
    return found;
}

std::unique_ptr<Transfer> SimulatedNetwork::startTransfer(const HttpRequest& request) {
    if (request.method != HttpMethod::Head)
        requests_.push_back(request);
    return std::make_unique<ScriptedTransfer>(*this, request);
}

std::unique_ptr<Stream> SimulatedNetwork::openStream(const std::string& host, int port) {
    return std::make_unique<ScriptedStream>(*this, SimulatedPeer{host, port});
}

SimulatedReply SimulatedNetwork::answer(const HttpRequest& request) const {
    if (!online_)
        return SimulatedReply::unreachable();
    if (request.method == HttpMethod::Head)
        return {};
    return handler_ ? handler_(request) : SimulatedReply::withStatus(NOT_FOUND);
}

void SimulatedNetwork::serve(SimulatedPeer& peer) {
    if (peerHandler_)
        peerHandler_(peer);
    else if (contains(peer.received, HEADER_END))
        serveHttp(peer);
}

void SimulatedNetwork::serveHttp(SimulatedPeer& peer) {
    const std::vector<std::string> words = split(std::exchange(peer.received, {}), " ");
    // The second word of "GET /a HTTP/1.1" is the path. For port 8080 the address carries ":8080"
    // after the host, while port 80 is left out.
    const std::string port = peer.port == DEFAULT_HTTP_PORT ? "" : concat(':', peer.port);
    const auto request = HttpRequest::get(concat("http://", peer.host, port, words.size() > 1 ? words[1] : "/"));
    requests_.push_back(request);

    const SimulatedReply reply = answer(request);
    peer.delay = reply.latency.value_or(latency_);
    // An unreachable server closes without a byte, while one that never answers stays open and
    // silent.
    peer.closes = reply.outcome != Outcome::NeverAnswer;
    if (reply.outcome == Outcome::NeverAnswer || reply.outcome == Outcome::Unreachable)
        return;
    // The header announces the whole body even when it is cut: of 1000 bytes only 500 follow
    // before the close, which leaves the client short.
    peer.toSend = {concat("HTTP/1.1 ", reply.status, " \r\nContent-Length: ", reply.body.size(), HEADER_END),
                   reply.body.substr(0, reply.body.size() / (reply.outcome == Outcome::CutHalfway ? 2 : 1))};
}

} // namespace solvenna
