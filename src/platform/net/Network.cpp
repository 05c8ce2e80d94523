/*
 * Runs loads, sockets and reachability watches as jobs that move on once a frame, in the loop's
 * Completions phase. The public calls wrap a Transfer or a Stream in a job and list it;
 * advanceJobs() then polls, advances the active jobs and drops those that ended. Handlers are
 * called from that step, so even a refused address or a local file reports later and not inside
 * the call that asked for it. Cancelling a job releases its transfer, stream or probe.
 */
#include "platform/net/Network.h"

#include "platform/core/Loop.h"
#include "platform/core/Strings.h"
#include "platform/net/Transfer.h"
#include "platform/storage/Files.h"

#include <algorithm>

namespace solvenna {
namespace {

constexpr Seconds PROBE_INTERVAL = 10s;
constexpr Seconds PROBE_TIMEOUT = 10s;
constexpr int MAX_PORT = 65535;

// Reads the whole file in one update. A read error becomes a failed result, so the owner hears of
// it through its done handler as with any other load.
class FileTransfer final : public Transfer {
public:
    explicit FileTransfer(File file) : file_(std::move(file)) {}

    void update() override {
        try {
            result = LoadResult{.body = file_.read()};
        } catch (const Error& error) {
            result = LoadResult::failed(LoadFailure::Unreachable, error.what());
        }
    }

private:
    File file_;
};

// Ends on its first update, so a bad host or port reaches onClosed by the same path as a lost
// connection.
class RefusedStream final : public Stream {
public:
    void update() override { ending = "Not a host and a port"; }
};

// The result is there from the start, and the job delivers it on its first advance.
std::unique_ptr<Transfer> refuse(std::string_view address) {
    auto transfer = std::make_unique<Transfer>();
    transfer->result = LoadResult::failed(LoadFailure::BadAddress, concat("Cannot load the address ", address));
    return transfer;
}

// A name that escaping would change is turned away, as is an empty one.
bool isHostName(std::string_view host) {
    return !host.empty() && percentEncode(host) == host;
}

} // namespace

class Network::Job : public Registration {
public:
    explicit Job(Owner owner) : Registration(owner) {}

    /// Runs once a frame while the job is active.
    virtual void advance() = 0;
    // Decides whether isIdle() counts the job, and with it whether the network is polled.
    virtual bool isBusy() const { return isActive(); }
};

// Carries one transfer to its result, watching for silence and slowness on the way. A handler may
// cancel the job, which frees the transfer, so nothing may touch `transfer_` after a handler
// without checking isActive().
class Network::LoadJob final : public Job {
public:
    LoadJob(Owner owner, const Network& network, std::unique_ptr<Transfer> transfer, const HttpRequest& request,
            DoneHandler onDone, ProgressHandler onProgress)
        : Job(owner),
          network_(network),
          transfer_(std::move(transfer)),
          idleTimeout_(request.idleTimeout),
          leastRate_(request.leastRate),
          lastMovement_(network.clock()),
          onDone_(std::move(onDone)),
          onProgress_(std::move(onProgress)) {}

    void advance() override {
        transfer_->update();
        checkIdleness();
        // Moved out first, because cancel() below frees the transfer that holds it.
        const std::optional<LoadResult> result = std::move(transfer_->result);
        if (!result)
            return report(transfer_->progress);

        // Ends the progress at the full size even if the total was never known: a body of 500
        // bytes reports 500 of 500.
        if (result->ok())
            report({result->body.size(), result->body.size()});
        // The progress handler may have cancelled the job, and then the done handler must stay
        // silent.
        if (!isActive())
            return;
        // Comes before the handler, so that the job no longer counts as busy while the handler
        // runs.
        cancel();
        if (onDone_)
            onDone_(*result);
    }

private:
    void onCancel() override { transfer_.reset(); }

    void checkIdleness() {
        if (std::exchange(bytesMoved_, transfer_->bytesMoved) != transfer_->bytesMoved) {
            lastMovement_ = network_.clock();
            // The rate is measured from the first byte; until then only the idle time-out applies.
            if (!rateWindowStart_)
                rateWindowStart_ = lastMovement_;
        }
        // A result that came with this update wins over the time-out.
        if (!transfer_->result && idleTimeout_ > 0s && network_.clock() - lastMovement_ >= idleTimeout_)
            transfer_->result =
                LoadResult::failed(LoadFailure::TimedOut, concat("Nothing arrived for ", idleTimeout_.count(), " s"));
        if (!transfer_->result)
            checkRate();
    }

    /// A server that sends a byte now and then never lets the idle time-out fire, so each window from the first byte
    /// must bring enough.
    void checkRate() {
        if (leastRate_.bytesPerSecond == 0 || !rateWindowStart_ ||
            network_.clock() - *rateWindowStart_ < leastRate_.window)
            return;
        // At 100 bytes a second and a window of 30 s, 3000 bytes are needed.
        const auto needed = static_cast<std::uint64_t>(leastRate_.bytesPerSecond * leastRate_.window.count());
        if (bytesMoved_ - rateWindowMoved_ < needed)
            transfer_->result = LoadResult::failed(
                LoadFailure::TimedOut, concat("Less than ", leastRate_.bytesPerSecond, " bytes a second arrived for ",
                                              leastRate_.window.count(), " s"));
        // The next window starts from here with a count of its own, so a fast start does not make
        // up for a later stall.
        rateWindowStart_ = network_.clock();
        rateWindowMoved_ = bytesMoved_;
    }

    /// An error in the progress handler must not cost the owner its result.
    void report(LoadProgress progress) {
        // Unchanged progress is not repeated, and since the record starts at zero, neither is a
        // first report of 0 of 0. The handler gets a copy, which outlives the transfer if it
        // cancels.
        if (std::exchange(reported_, progress) != progress && onProgress_)
            network_.loop().trap([&] { onProgress_(progress); });
    }

    const Network& network_;
    std::unique_ptr<Transfer> transfer_;
    Seconds idleTimeout_;
    LeastRate leastRate_;
    Seconds lastMovement_;
    // Empty until the first byte arrives.
    std::optional<Seconds> rateWindowStart_;
    std::uint64_t bytesMoved_ = 0;
    // The value of `bytesMoved_` when the current window opened; 0 for the first one, which so
    // includes the opening bytes.
    std::uint64_t rateWindowMoved_ = 0;
    LoadProgress reported_;
    DoneHandler onDone_;
    ProgressHandler onProgress_;
};

// Serves as the Socket that its own handlers receive. Within a frame they run in the order
// connected, data, closed, and as any of them may close the socket and free the stream, the job
// checks isActive() between them.
class Network::SocketJob final : public Job, public Socket {
public:
    SocketJob(Owner owner, std::unique_ptr<Stream> stream, SocketHandlers handlers)
        : Job(owner), stream_(std::move(stream)), handlers_(std::move(handlers)) {}

    void write(std::string_view bytes) override {
        // Once closed there is no stream to write to, so the bytes are dropped.
        if (isActive())
            stream_->outgoing += bytes;
    }

    // Closing from this side does not call onClosed.
    void close() override { cancel(); }

    void advance() override {
        if (!stream_->ending)
            stream_->update();
        if (stream_->connected && !std::exchange(announced_, true) && handlers_.onConnected)
            handlers_.onConnected(*this);
        if (isActive())
            deliverData();
        // Comes after the data, so bytes that arrive together with the end are still delivered.
        if (isActive() && stream_->ending)
            end(*stream_->ending);
    }

private:
    void onCancel() override { stream_.reset(); }

    void deliverData() {
        // Taken out of the stream before the call, so the handler may close the socket while it
        // reads them.
        const Bytes arrived = std::exchange(stream_->incoming, {});
        if (!arrived.empty() && handlers_.onData)
            handlers_.onData(*this, arrived);
    }

    // Takes the text by value, because cancel() frees the stream that holds it.
    void end(std::string error) {
        cancel();
        if (handlers_.onClosed)
            handlers_.onClosed(error);
    }

    std::unique_ptr<Stream> stream_;
    SocketHandlers handlers_;
    bool announced_ = false;
};

// Sends one probe at a time and reports when the outcome changes. Any status counts as reachable,
// even a 404 or 500, since it proves that a server answered.
class Network::ReachabilityJob final : public Job {
public:
    ReachabilityJob(Owner owner, Network& network, std::string address, std::function<void(bool)> onReport)
        : Job(owner),
          network_(network),
          request_{.url = std::move(address), .method = HttpMethod::Head, .idleTimeout = PROBE_TIMEOUT},
          onReport_(std::move(onReport)) {}

    void advance() override {
        if (!probe_.isActive() && network_.loop().now() >= nextProbe_)
            probe_ = network_.send(this, request_, [this](const LoadResult& result) { report(result.status != 0); });
    }

    // A watch goes on until it is cancelled and would otherwise keep the network from being idle.
    // A probe under way still counts, as a load job of its own.
    bool isBusy() const override { return false; }

private:
    void onCancel() override { probe_.cancel(); }

    void report(bool reachable) {
        // The pause runs from the result, not from the sending: a probe that times out after 10 s
        // is followed by the next one about 20 s after it began.
        nextProbe_ = network_.loop().now() + PROBE_INTERVAL;
        // Nothing is recorded at first, so the first outcome is reported whether good or bad.
        if (std::exchange(reported_, reachable) != reachable)
            onReport_(reachable);
    }

    Network& network_;
    HttpRequest request_;
    std::function<void(bool)> onReport_;
    Connection probe_;
    Seconds nextProbe_{};
    std::optional<bool> reported_;
};

Network::Network(Loop& loop, const Files& files) : loop_(loop), files_(files) {
    loop_.on(Phase::Completions, scope_, [this] { advanceJobs(); });
}

Network::~Network() {
    // Jobs refer back to this object, so they must end before it goes.
    cancelAll();
}

Connection Network::send(Owner owner, const HttpRequest& request, DoneHandler onDone, ProgressHandler onProgress) {
    // For an owner that is already closed nothing is started, and no handler will run.
    if (owner.scope().isClosed())
        return {};
    auto transfer = isHttpAddress(request.url) ? startTransfer(request) : refuse(request.url);
    return add(make<LoadJob>(owner, *this, std::move(transfer), request, std::move(onDone), std::move(onProgress)));
}

Connection Network::load(Owner owner, std::string_view address, DoneHandler onDone, ProgressHandler onProgress) {
    return load(owner, HttpRequest::get(std::string(address)), std::move(onDone), std::move(onProgress));
}

Connection Network::load(Owner owner, const HttpRequest& request, DoneHandler onDone, ProgressHandler onProgress) {
    const std::string_view address = request.url;
    // The query is cut for the file lookup alone, so "level.json?v=2" finds "level.json"; a
    // request that goes on to the network keeps it.
    const std::optional<File> file = files_.fromUrl(address.substr(0, address.find('?')));
    if (!file)
        return send(owner, request, std::move(onDone), std::move(onProgress));
    // A local file is read in one go, so no time-out applies.
    return add(make<LoadJob>(owner, *this, std::make_unique<FileTransfer>(*file), HttpRequest{.idleTimeout = 0s},
                             std::move(onDone), std::move(onProgress)));
}

Connection Network::connect(Owner owner, const std::string& host, int port, SocketHandlers handlers) {
    if (owner.scope().isClosed())
        return {};
    // Ports from 1 to 65535 pass; 0 and 65536 are refused.
    const bool valid = isHostName(host) && port > 0 && port <= MAX_PORT;
    return add(make<SocketJob>(owner, valid ? openStream(host, port) : std::make_unique<RefusedStream>(),
                               std::move(handlers)));
}

Connection Network::watchReachability(Owner owner, const std::string& address, std::function<void(bool)> onReport) {
    return add(make<ReachabilityJob>(owner, *this, address, std::move(onReport)));
}

bool Network::isIdle() const {
    return std::none_of(jobs_.begin(), jobs_.end(), [](const Ref<Job>& job) { return job->isBusy(); });
}

void Network::cancelAll() {
    // The list is emptied before the walk, so a cancellation that leads back here cannot disturb
    // it.
    for (const Ref<Job>& job : std::exchange(jobs_, {}))
        job->cancel();
}

Seconds Network::clock() const {
    return loop_.now();
}

Connection Network::add(const Ref<Job>& job) {
    jobs_.push_back(job);
    return *job;
}

void Network::advanceJobs() {
    // Waiting reachability watches alone do not cause a poll, but they are still advanced below so
    // that their next probe can start.
    if (!isIdle())
        poll();
    // Jobs that callbacks start wait for the next frame.
    for (const Ref<Job>& job : std::vector(jobs_))
        if (job->isActive())
            loop_.runEvent([&job] { job->advance(); });
    // Ended jobs leave the list after the walk. The copy walked above keeps a job alive even if
    // its own handler cancels it, and one cancelled by an earlier job is skipped.
    std::erase_if(jobs_, [](const Ref<Job>& job) { return !job->isActive(); });
}

} // namespace solvenna
