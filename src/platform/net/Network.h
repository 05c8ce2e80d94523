// HTTP requests, loads of addresses and local files, plain TCP sockets and the reachability check.
//
//     runtime().network().send(this, HttpRequest::get(url, {{"bet", 100}}), [this](const LoadResult& reply) { ... });
//     runtime().network().load(this, file.url(), [this](const LoadResult& loaded) { ... });
#pragma once

#include "platform/core/Connection.h"
#include "platform/net/Http.h"

namespace solvenna {

class Files;
class Loop;
class Stream;
class Transfer;

/// The writing end of a TCP connection, lent to its handlers. Once the connection has ended, both calls do nothing.
class Socket {
public:
    virtual void write(std::string_view bytes) = 0;
    /// The same as cancelling the connection: no handler runs afterwards.
    virtual void close() = 0;

protected:
    ~Socket() = default;
};

struct SocketHandlers {
    std::function<void(Socket&)> onConnected;
    std::function<void(Socket&, const Bytes&)> onData;
    /// The last call, after all data: the error is "" when the peer closed in good order.
    std::function<void(const std::string& error)> onClosed;
};

/// Every callback comes from the loop, never from inside the call that started the work. Cancelling the returned
/// connection, or closing the owner's scope, stops the work and silences its callbacks.
class Network {
public:
    using DoneHandler = std::function<void(const LoadResult&)>;
    using ProgressHandler = std::function<void(const LoadProgress&)>;

    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;
    virtual ~Network();

    /// http and https only, so it is safe for an address from a server. `onDone` runs once, for success and failure
    /// alike; before a success, the last progress reported is the whole.
    Connection send(Owner owner, const HttpRequest& request, DoneHandler onDone, ProgressHandler onProgress = {});

    /// A GET of an http(s) address, or the content of the local file that `Files::fromUrl` finds (a query is ignored).
    Connection load(Owner owner, std::string_view address, DoneHandler onDone, ProgressHandler onProgress = {});
    /// The same, with the request's bounds and time-outs for an http(s) address.
    Connection load(Owner owner, const HttpRequest& request, DoneHandler onDone, ProgressHandler onProgress = {});

    Connection connect(Owner owner, const std::string& host, int port, SocketHandlers handlers);

    /// Reports whether the address's server answers at all: once soon, and then whenever that changes.
    Connection watchReachability(Owner owner, const std::string& address, std::function<void(bool reachable)> onReport);

    /// Whether no request, load or socket is open.
    bool isIdle() const;

protected:
    Network(Loop& loop, const Files& files);

    Loop& loop() const { return loop_; }
    /// Ends every transfer and stream. A back end calls it first in its destructor.
    void cancelAll();

    virtual std::unique_ptr<Transfer> startTransfer(const HttpRequest& request) = 0;
    virtual std::unique_ptr<Stream> openStream(const std::string& host, int port) = 0;
    /// Runs once a frame while there is work, before the transfers and streams are updated.
    virtual void poll() {}
    /// The clock that idle time-outs are measured on.
    virtual Seconds clock() const;

private:
    class Job;
    class LoadJob;
    class SocketJob;
    class ReachabilityJob;

    Connection add(const Ref<Job>& job);
    void advanceJobs();

    Loop& loop_;
    const Files& files_;
    std::vector<Ref<Job>> jobs_;
    Scope scope_;
};

} // namespace solvenna
