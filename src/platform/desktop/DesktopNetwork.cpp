/*
 * Carries HTTP transfers and raw socket streams over one curl multi handle. CurlTransfer and
 * CurlStream each own an easy handle through Handle, which stores its own address in it and joins
 * the multi handle once its options are set. `poll` lets curl work, and `collectFinished` uses
 * that address to call `finished`, which sets a transfer's result or marks a stream as connected.
 * Their `update` methods then publish byte counts or move a stream's bytes. Each Handle uses the
 * multi handle in its destructor, so it has to go first.
 */
#include "platform/desktop/DesktopNetwork.h"

#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/net/Transfer.h"

#include <curl/curl.h>

#include <algorithm>

namespace solvenna {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr long SOCKET_CONNECT_TIMEOUT_SECONDS = 60;
constexpr long RECEIVE_BUFFER_BYTES = 256L << 10;
// Limits the unread bytes a stream gathers, so that a fast sender cannot hold up `update`.
constexpr std::size_t MAX_SOCKET_BYTES_A_FRAME = 1 << 20;

/// A reply is kept in pieces of about this size, so that growing it never copies what came before.
constexpr std::size_t PIECE_BYTES = 1 << 20;

/// How much of a frame may go on a download whose data keeps coming.
constexpr Seconds POLL_BUDGET = 4ms;

/// A proxy named in the environment cannot reach this machine's own servers.
bool isLoopback(const std::string& address) {
    // The added colon makes the prefixes match a whole host name: "localhost.example:" does not
    // start with "localhost:". It works with or without a port in the host.
    const std::string host = Url::parse(address).host + ":";
    return host.starts_with("localhost:") || host.starts_with("127.0.0.1:") || host.starts_with("[::1]:");
}

// Cut covers connections that broke during the exchange. Failed name lookups, refused connections,
// TLS errors and too many redirects all fall to Unreachable.
LoadFailure failureOf(CURLcode code) {
    switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return LoadFailure::BadAddress;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_HTTP2_STREAM: return LoadFailure::Cut;
    case CURLE_OPERATION_TIMEDOUT: return LoadFailure::TimedOut;
    case CURLE_FILESIZE_EXCEEDED: return LoadFailure::TooLarge;
    default: return LoadFailure::Unreachable;
    }
}

/// One curl handle, which belongs to the multi handle for as long as it lives.
class Handle {
public:
    // The stored address is that of the Handle part, which may differ from the address of the
    // whole object. `collectFinished` must therefore cast it back to Handle and to no other type.
    // curl copies string options, so the address text may go after the call.
    Handle(CURLM* multi, const std::string& address) : multi_(multi), easy_(curl_easy_init()) {
        if (!easy_)
            throw Error("Cannot start a network request");
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_URL, address.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Without this, cancelling waits for a name lookup that is under way.
        set(CURLOPT_QUICK_EXIT, 1L);
    }

    // A copy would free the same easy handle twice, and curl's stored address would still point at
    // the first object.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    virtual ~Handle() {
        // Removal has to come before the cleanup. It also discards a finish message still queued
        // for this handle, so `collectFinished` cannot reach an object that is gone. For a handle
        // that was not added yet it does nothing.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    // Called from `collectFinished` when curl is done with the handle, which for a stream means
    // that connecting has ended.
    virtual void finished(CURLcode code) = 0;

protected:
    // curl reads the setting as a variadic argument without conversion, so its type must be
    // exactly what the option expects: 1L rather than 1, and `curl_off_t` for the options that
    // take large sizes.
    template <class Setting>
    void set(CURLoption option, Setting setting) {
        curl_easy_setopt(easy_, option, setting);
    }

    // Info must be the exact type that curl writes for this item, long or `curl_off_t`. The value
    // stays zero if curl has none.
    template <class Info>
    Info get(CURLINFO which) const {
        Info info{};
        curl_easy_getinfo(easy_, which, &info);
        return info;
    }

    // Derived constructors call this last, when all options are set.
    void start() { curl_multi_add_handle(multi_, easy_); }
    CURL* easy() const { return easy_; }

private:
    CURLM* multi_;
    CURL* easy_;
};

class CurlTransfer final : public Transfer, private Handle {
public:
    // Redirects may lead from http to https, but a request that began with https stays on it.
    CurlTransfer(CURLM* multi, const HttpRequest& request)
        : Handle(multi, request.fullUrl()), maxBytes_(request.maxReplyBytes) {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, Url::parse(request.url).scheme == "https" ? "https" : "http,https");
        set(CURLOPT_USERAGENT, "Solvenna");
        set(CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
        set(CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // A reply that announces more than it may carry is refused before its first byte.
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
        if (isLoopback(request.url))
            set(CURLOPT_PROXY, "");
        // curl takes its own copy of the body, so the request need not outlive this constructor.
        if (request.method == HttpMethod::Post)
            set(CURLOPT_COPYPOSTFIELDS, request.body().c_str());
        if (request.method == HttpMethod::Head)
            set(CURLOPT_NOBODY, 1L);
        start();
    }

    void update() override {
        // curl gives -1 for a reply of unknown length, which becomes 0 here.
        const auto announced = std::max<curl_off_t>(get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T), 0);
        // `finished` sets `received_` back to 0, so this check also keeps the last progress from
        // being overwritten afterwards.
        if (received_ > 0)
            progress = {received_, static_cast<std::uint64_t>(announced)};
        bytesMoved = received_ + static_cast<std::uint64_t>(get<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) +
                                                            get<long>(CURLINFO_HEADER_SIZE));
    }

private:
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<CurlTransfer*>(self);
        // Catches replies that announced no length or sent more than they announced. With a limit
        // of 100 and 90 received, 10 more bytes pass and 11 do not.
        transfer.tooLarge_ = transfer.received_ + size > transfer.maxBytes_;
        // Any return value other than `size` makes curl abort the transfer.
        if (transfer.tooLarge_)
            return 0;
        transfer.keep(std::string_view(data, size));
        return size;
    }

    void keep(std::string_view data) {
        // A chunk is not split: if it would take the last piece past the limit, it starts a new
        // one.
        if (pieces_.empty() || pieces_.back().size() + data.size() > PIECE_BYTES)
            pieces_.emplace_back();
        pieces_.back() += data;
        received_ += data.size();
    }

    /// Joins the pieces, letting each go as soon as it is copied.
    Bytes takeBody() {
        Bytes body;
        // A single piece is moved without a copy, so just the replies that needed several pay for
        // joining.
        if (pieces_.size() == 1) {
            body = std::move(pieces_.front());
        } else {
            body.reserve(received_);
            for (Bytes& piece : pieces_) {
                body += piece;
                // Swapping with an empty one gives the memory back at once; `clear` could keep it
                // reserved.
                Bytes().swap(piece);
            }
        }
        pieces_.clear();
        received_ = 0;
        return body;
    }

    void finished(CURLcode code) override {
        // After `receive` stops a transfer, curl reports a write error, which `failureOf` would
        // turn into Unreachable.
        if (tooLarge_)
            code = CURLE_FILESIZE_EXCEEDED;
        // Any HTTP status counts as an answer, 404 and 500 included, because curl is not asked to
        // fail on them.
        if (code == CURLE_OK)
            result = LoadResult::answered(static_cast<int>(get<long>(CURLINFO_RESPONSE_CODE)), takeBody());
        else if (code == CURLE_FILESIZE_EXCEEDED)
            result =
                LoadResult::failed(LoadFailure::TooLarge, concat("The reply is larger than ", maxBytes_, " bytes"));
        else
            result = LoadResult::failed(failureOf(code), curl_easy_strerror(code));
        // What came of a failed reply is not kept for as long as the transfer lives.
        pieces_.clear();
        received_ = 0;
    }

    std::uint64_t maxBytes_;
    std::vector<Bytes> pieces_;
    std::uint64_t received_ = 0;
    bool tooLarge_ = false;
};

/// curl only connects, which gives a name lookup that does not block; the bytes are the caller's own.
class CurlStream final : public Stream, private Handle {
public:
    // The http address just tells curl where to connect: with CONNECT_ONLY it sends no request.
    // The empty proxy setting also overrides one named in the environment.
    CurlStream(CURLM* multi, const std::string& host, int port) : Handle(multi, concat("http://", host, ':', port)) {
        set(CURLOPT_CONNECT_ONLY, 1L);
        set(CURLOPT_CONNECTTIMEOUT, SOCKET_CONNECT_TIMEOUT_SECONDS);
        set(CURLOPT_PROXY, "");
        start();
    }

    void update() override {
        if (!connected)
            return;
        send();
        receive();
    }

private:
    // A failed connection leaves `connected` false and puts curl's message in `ending`.
    void finished(CURLcode code) override { connected = succeeded(code); }

    /// Ends the stream on anything worse than "try again".
    bool succeeded(CURLcode code) {
        // CURLE_AGAIN returns false without ending the stream, so the caller stops for now and the
        // next `update` tries again.
        if (code != CURLE_OK && code != CURLE_AGAIN)
            ending = curl_easy_strerror(code);
        return code == CURLE_OK;
    }

    void send() {
        std::size_t sent = 0;
        if (!outgoing.empty() && succeeded(curl_easy_send(easy(), outgoing.data(), outgoing.size(), &sent)))
            outgoing.erase(0, sent);
    }

    void receive() {
        char buffer[CURL_MAX_WRITE_SIZE];
        std::size_t size = 0;
        // Stops when the socket is drained, closed or broken, or when enough is waiting unread.
        // The limit is tested before each read, so `incoming` can pass it by less than one buffer.
        while (!ending && incoming.size() < MAX_SOCKET_BYTES_A_FRAME &&
               succeeded(curl_easy_recv(easy(), buffer, sizeof buffer, &size))) {
            incoming.append(buffer, size);
            // A successful read of no bytes means the other side closed the connection, which ends
            // the stream with an empty reason instead of an error text.
            if (size == 0)
                ending = "";
        }
    }
};

} // namespace

DesktopNetwork::DesktopNetwork(Loop& loop, const Files& files, Seconds patience)
    : Network(loop, files),
      multi_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr),
      patience_(patience) {
    if (!multi_)
        throw Error("Cannot start the network");
}

DesktopNetwork::~DesktopNetwork() {
    // Has to happen here: the base class destructor would run after the multi handle is gone.
    cancelAll();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

std::unique_ptr<Transfer> DesktopNetwork::startTransfer(const HttpRequest& request) {
    // The filter edits a copy, so the caller's request stays as it was.
    HttpRequest outgoing = request;
    if (filter_)
        filter_(outgoing);
    return std::make_unique<CurlTransfer>(multi_, outgoing);
}

std::unique_ptr<Stream> DesktopNetwork::openStream(const std::string& host, int port) {
    return std::make_unique<CurlStream>(multi_, host, port);
}

// With a patience of zero this goes on while data is ready, for up to 4 ms, and returns as soon as
// nothing is. With a patience of 50 ms it sleeps in curl until there is activity or the time is
// up.
void DesktopNetwork::poll() {
    const Seconds start = clock();
    while (true) {
        int running = 0;
        curl_multi_perform(multi_, &running);
        const Seconds spent = clock() - start;
        // A finished handle ends the wait early, so its result does not sit through the remaining
        // patience.
        if (collectFinished() || spent >= std::max(POLL_BUDGET, patience_))
            return;

        // Once the patience is used up the wait is zero, and `curl_multi_poll` just reports
        // whether something is ready.
        const Milliseconds wait = std::max<Seconds>(patience_ - spent, 0s);
        int ready = 0;
        curl_multi_poll(multi_, nullptr, 0, toInt(wait.count()), &ready);
        if (ready == 0 && wait == 0s)
            return;
    }
}

bool DesktopNetwork::collectFinished() {
    bool any = false;
    int queued = 0;
    // Several handles may finish in one round, so this reads until the queue is empty.
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        void* handle = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &handle);
        static_cast<Handle*>(handle)->finished(message->data.result);
        any = true;
    }
    return any;
}

Seconds DesktopNetwork::clock() const {
    // The steady clock is not moved by changes to the system time, which would distort the time
    // spent.
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace solvenna
