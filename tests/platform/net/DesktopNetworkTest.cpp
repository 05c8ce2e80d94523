// The real back end against a real server on the loopback address.
#include "platform/desktop/DesktopNetwork.h"
#include "platform/core/Strings.h"
#include "platform/net/NetworkFixture.h"

#include <algorithm>
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace solvenna {
namespace {

using httplib::Request;
using httplib::Response;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::size_t HALF = 1000;
/// A reply far larger than any that the application takes, and the most that it may add to the process.
constexpr std::size_t FLOOD = 200ULL << 20;
constexpr std::uint64_t FLOOD_GROWTH = 200ULL << 20;

/// The highest resident size since the last reset, which the kernel keeps for the process.
std::uint64_t peakResidentBytes() {
    // The line gives the size in kilobytes, so shifting by 10 makes it bytes: 2048 kB becomes
    // 2097152. The conversion skips the blanks before the number and stops at the unit. Without
    // such a line the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stoull(line.substr(line.find(':') + 1)) << 10;
    return 0;
}

// Writing 5 to this file makes Linux set the mark back to the present resident size. The temporary
// stream closes, and so writes, at the end of the statement.
void resetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Blocks of BLOCK bytes, each of a letter of its own, so that a piece lost or out of place shows.
constexpr std::size_t BLOCK = 100'000;
// The letter follows from the offset alone: 0 gives 'a', 200000 gives 'c', and after 26 blocks the
// letters start over. A call fills its whole length with one letter, so it must not reach across a
// block boundary.
Bytes block(std::size_t offset, std::size_t length) {
    return Bytes(length, static_cast<char>('a' + offset / BLOCK % 26));
}

/// Serves FLOOD bytes, or `size`, announced or in chunks, and stops when the client hangs up.
void flood(const Request& request, Response& response) {
    const std::size_t size = request.has_param("size") ? std::stoul(request.get_param_value("size")) : FLOOD;
    const auto write = [size](std::size_t offset, httplib::DataSink& sink) {
        // The last piece is cut to what is left. The subtraction is unsigned, so the offset must
        // not exceed the size. A failed write is passed on as false, which ends the reply once the
        // client has gone.
        const Bytes bytes = block(offset, std::min(BLOCK, size - offset));
        return sink.write(bytes.data(), bytes.size());
    };
    if (request.has_param("announced"))
        return response.set_content_provider(
            size, "text/plain",
            [write](std::size_t offset, std::size_t, httplib::DataSink& sink) { return write(offset, sink); });
    // Without an announced length the server keeps asking for more until `done` is called, so the
    // end has to be told here, before `write` is asked for a piece past it.
    response.set_chunked_content_provider("text/plain", [write, size](std::size_t offset, httplib::DataSink& sink) {
        if (offset < size)
            return write(offset, sink);
        sink.done();
        return true;
    });
}

class DesktopNetworkTest : public test::NetworkFixture<DesktopNetwork> {
protected:
    DesktopNetworkTest() : NetworkFixture(Seconds(1 / Loop::DEFAULT_FRAME_RATE)) {
        const auto echo = [](const Request& request, Response& response) {
            response.set_content(concat(request.method, ' ', request.target, ' ', request.body), "text/plain");
        };
        // The path is a regular expression that allows several leading slashes, so that a request
        // for "//echo//a" arrives and shows whether the client kept its path as given.
        server_.Get("/+echo.*", echo).Post("/echo", echo);
        server_.Get("/flood", flood);
        server_.Get("/redirect", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        server_.Get("/halves", [this](const Request&, Response& response) {
            // The first half goes out at once. The second call waits until `release` sets the
            // state, then writes the rest for Sent, or returns false for Cut, which breaks off the
            // reply halfway. If the state is already set, the wait returns at once.
            response.set_content_provider(2 * HALF, "text/plain",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset > 0)
                                                  secondHalf_.wait(SecondHalf::Held);
                                              return (offset == 0 || secondHalf_ == SecondHalf::Sent) &&
                                                     sink.write(Bytes(HALF, 'x').data(), HALF);
                                          });
        });
        // A connection that is kept open would hold up stopping the server.
        server_.set_keep_alive_max_count(1);
        port = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // The port is bound before the thread starts, so connections have an address from here on.
        // Waiting until the server runs also keeps a short test from stopping it before it has
        // begun to listen.
        while (!server_.is_running())
            std::this_thread::yield();
    }

    // The thread must be joined before the members go: it uses the server, and destroying a thread
    // that is still joinable ends the program.
    ~DesktopNetworkTest() override { stopServer(); }

    enum class SecondHalf { Held, Sent, Cut };

    void release(SecondHalf how) {
        // The value is stored before the waiters are woken, because a woken waiter looks at it
        // again and sleeps on if it is still Held.
        secondHalf_ = how;
        secondHalf_.notify_all();
    }

    void stopServer() {
        // Let go of a handler that waits in "/halves" first, or its thread would never finish and
        // the join below would hang. A test may call this and the destructor call it again, which
        // the check for joinable allows.
        release(SecondHalf::Cut);
        server_.stop();
        if (thread_.joinable())
            thread_.join();
    }

    std::string url(std::string_view path) const { return concat("http://127.0.0.1:", port, path); }

    /// Starts a download and runs until its first half has arrived.
    Connection downloadFirstHalf() {
        const Connection download = network.load(this, url("/halves"), recordResult(), recordProgress());
        // Progress has to read exactly 1000 of 2000 bytes. On return the server still holds the
        // second half back, so the caller decides through `release` how the download ends.
        EXPECT_TRUE(runUntil([this] { return !progress.empty() && progress.back() == LoadProgress{HALF, 2 * HALF}; }));
        return download;
    }

    int port = 0;

private:
    httplib::Server server_;
    std::thread thread_;
    std::atomic<SecondHalf> secondHalf_ = SecondHalf::Held;
};

TEST_F(DesktopNetworkTest, SendsQueriesAndForms) {
    // The query in the address is sent as it stands, and the variable is encoded and joined with
    // "&" because there is a "?" already. The echo ends in a blank, as a GET has no body to follow
    // it.
    EXPECT_EQ(fetch(HttpRequest::get(url("//echo//a?c=x+/="), {{"t", "a b"}})).body, "GET //echo//a?c=x+/=&t=a%20b ");
    EXPECT_EQ(fetch(HttpRequest::post(url("/echo"), {{"t", "a&b"}, {"n", 2}})).body, "POST /echo t=a%26b&n=2");
}

TEST_F(DesktopNetworkTest, FollowsRedirectsToHttpOnly) {
    EXPECT_EQ(fetch(HttpRequest::get(url("/redirect"), {{"to", "/echo"}})).body, "GET /echo ");
    // The address that was asked for is fine, so this failure comes from checking the target of
    // the redirect too.
    EXPECT_EQ(fetch(HttpRequest::get(url("/redirect"), {{"to", "file:///etc/passwd"}})).failure,
              LoadFailure::BadAddress);
}

TEST_F(DesktopNetworkTest, ReportsFailures) {
    const LoadResult missing = fetch(HttpRequest::get(url("/missing")));
    EXPECT_EQ(missing.failure, LoadFailure::Status);
    EXPECT_EQ(missing.status, 404);
    // The echo is "GET /echo ", 10 bytes long, against a limit of 3.
    EXPECT_EQ(fetch({.url = url("/echo"), .maxReplyBytes = 3}).failure, LoadFailure::TooLarge);
    // Nothing releases the second half, so the reply goes silent after 1000 bytes until the idle
    // time-out ends it.
    EXPECT_EQ(fetch({.url = url("/halves"), .idleTimeout = 100ms}).failure, LoadFailure::TimedOut);
    // This has to come last: the address stays the same, but nobody listens there any more.
    stopServer();
    EXPECT_EQ(fetch(HttpRequest::get(url("/echo"))).failure, LoadFailure::Unreachable);
}

TEST_F(DesktopNetworkTest, AFloodStopsAtTheBoundOfItsKindAndIsNotKept) {
    struct Case {
        HttpRequest request;
        std::uint64_t bound;
    };
    // Each bound is tried with chunks, where the excess shows only as bytes arrive, and with an
    // announced length, which tells it beforehand. Requests that set no bound get that of a
    // message.
    const std::vector<Case> cases = {
        {HttpRequest::get(url("/flood")), ReplyBound::MESSAGE},
        {HttpRequest::get(url("/flood?announced=1")), ReplyBound::MESSAGE},
        {{.url = url("/flood"), .maxReplyBytes = ReplyBound::ARCHIVE}, ReplyBound::ARCHIVE},
        {{.url = url("/flood?announced=1"), .maxReplyBytes = ReplyBound::ARCHIVE}, ReplyBound::ARCHIVE},
    };
    for (const Case& flooded : cases) {
        // The mark is reset for each case, or the peak of an earlier one would hide the growth of
        // the next.
        resetPeakResident();
        const std::uint64_t before = peakResidentBytes();
        const LoadResult result = fetch(flooded.request);
        EXPECT_EQ(result.failure, LoadFailure::TooLarge) << flooded.request.url;
        EXPECT_THAT(result.error, HasSubstr(concat(flooded.bound, " bytes")));
        // The kernel updates the mark lazily, so it may read lower than just before.
        const std::uint64_t after = std::max(peakResidentBytes(), before);
        EXPECT_LT(after - before, FLOOD_GROWTH) << flooded.request.url;
    }
}

TEST_F(DesktopNetworkTest, AReplyOfManyPiecesComesWholeAndInOrder) {
    // 3145733 bytes make 31 full blocks and a last one of 45733. As that is more than 26, the
    // letters start over, and the reply ends in 'f'.
    constexpr std::size_t SIZE = 3 * (1 << 20) + 5;
    Bytes expected;
    for (std::size_t offset = 0; offset < SIZE; offset += BLOCK)
        expected += block(offset, std::min(BLOCK, SIZE - offset));
    for (const char* how : {"", "&announced=1"}) {
        const LoadResult result =
            fetch({.url = url(concat("/flood?size=", SIZE, how)), .maxReplyBytes = ReplyBound::FILE});
        // Compared as a plain condition, so that a failure prints the size and not megabytes of
        // text.
        EXPECT_TRUE(result.body == expected) << how << " gave " << result.body.size() << " bytes";
    }
}

TEST_F(DesktopNetworkTest, ReportsProgress) {
    downloadFirstHalf();
    release(SecondHalf::Sent);
    ASSERT_TRUE(runUntil([this] { return !results.empty(); }));
    EXPECT_EQ(results[0].body, Bytes(2 * HALF, 'x'));
    EXPECT_EQ(progress.back().fraction(), 1);
}

TEST_F(DesktopNetworkTest, ACutConnectionIsNoSuccess) {
    downloadFirstHalf();
    release(SecondHalf::Cut);
    ASSERT_TRUE(runUntil([this] { return !results.empty(); }));
    EXPECT_EQ(results[0].failure, LoadFailure::Cut);
    // The 1000 bytes that did arrive are not handed over, so that half a reply cannot pass for a
    // whole one.
    EXPECT_EQ(results[0].body, "");
}

TEST_F(DesktopNetworkTest, ACancelledDownloadStaysSilent) {
    downloadFirstHalf().cancel();
    // Forget the steps of the first half, so that anything found below was reported after the
    // cancelling.
    progress.clear();
    release(SecondHalf::Sent);
    // A second request marks the time: once it has ended, the loop has run long enough to deliver
    // late news of the first. Its own callbacks are empty, so it adds nothing to the lists.
    const Connection later = network.load(this, url("/echo"), {});
    ASSERT_TRUE(runUntil([&] { return !later.isActive(); }));
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(progress, IsEmpty());
}

TEST_F(DesktopNetworkTest, TalksOverAPlainSocket) {
    // "Connection: close" makes the server hang up after its answer, which is what ends
    // `converse`.
    EXPECT_THAT(converse("127.0.0.1", port, "GET /echo HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n"),
                AllOf(StartsWith("HTTP/1.1 200"), EndsWith("\r\n\r\nGET /echo ")));
    stopServer();
    EXPECT_THAT(converse("127.0.0.1", port, "hello"), HasSubstr("connect"));
}

TEST_F(DesktopNetworkTest, AnyAnswerMeansReachable) {
    std::optional<bool> reachable;
    // The address answers with 404, and that still counts as reachable, since a server was there
    // to say so.
    network.watchReachability(this, url("/missing"), [&](bool report) { reachable = report; });
    EXPECT_TRUE(runUntil([&] { return reachable == true; }));
    stopServer();
    EXPECT_TRUE(runUntil([&] { return reachable == false; }));
}

} // namespace
} // namespace solvenna
