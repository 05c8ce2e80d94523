/*
 * Tests requests, local files and sockets on the simulated network, where replies are scripted and
 * time is that of the test's loop. The fixture's handler answers with whatever `reply` holds, and
 * `fetch` runs the loop until a result arrives. Delays of seconds or minutes can thus be checked
 * against `now`. Other tests start several requests themselves and then look at what the recording
 * callbacks collected.
 */
#include "platform/simulated/SimulatedNetwork.h"
#include "platform/net/NetworkFixture.h"

namespace solvenna {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class SimulatedNetworkTest : public test::NetworkFixture<SimulatedNetwork> {
protected:
    SimulatedNetworkTest() {
        // The handler reads `reply` anew at each call, so a test only has to assign it before
        // sending.
        network.setHandler([this](const HttpRequest&) { return reply; });
    }

    SimulatedReply reply = SimulatedReply::ok("hello");
    HttpRequest request = HttpRequest::get("http://server/page");
};

TEST(Url, VariablesAreEncodedAndJoinedToTheQuery) {
    const auto request = HttpRequest::get("http://h//a b?x=1+2#top", {{"n", 1}, {"t", "é &="}, {"n", 0.5}});
    // The fragment is dropped, the double slash kept, and the blank in the path encoded. The query
    // from the address stays as written, while the added variables are encoded. The second "n"
    // replaces the value of the first and keeps its place before "t".
    EXPECT_EQ(request.fullUrl(), "http://h//a%20b?x=1+2&n=0.5&t=%C3%A9%20%26%3D");
    // Within a query "+" stands for a blank, so "1+2" reads as "1 2". `percentDecode` below leaves
    // a "+" alone, and broken escapes too.
    EXPECT_EQ(request.allVariables()["x"], "1 2");
    EXPECT_EQ(request.allVariables()["t"], "é &=");
    EXPECT_EQ(percentDecode("%zz+%4"), "%zz+%4");

    HttpRequest copy = request;
    copy.variables.set("n", 2);
    EXPECT_EQ(request.variables["n"], "0.5");
}

TEST_F(SimulatedNetworkTest, SendsToHttpAddressesOnly) {
    // Refused are other schemes, an address whose "http" comes only in its query, one with an
    // empty host, and one with a line break, which could add a header line to the request.
    for (const char* url :
         {"file:///etc/passwd", "storage:/x", "ftp://h/x", "h/?u=http://h", "http:///x", "http://h/\r\nX: 1"})
        EXPECT_EQ(fetch(HttpRequest::get(url)).failure, LoadFailure::BadAddress) << url;
    // The refusal comes before anything is sent, so the handler has seen no request. The scheme
    // may be written in capitals, as the next line shows.
    EXPECT_THAT(network.requests(), IsEmpty());
    EXPECT_TRUE(fetch(HttpRequest::get("HTTPS://h:8443")).ok());
}

TEST_F(SimulatedNetworkTest, LoadsAddressesAndLocalFiles) {
    (files.storage() / "en/a b.xml").write("local");
    // The query is left out when a local file is looked up. The last address leads to the same
    // existing file by climbing out of "app:/", and is refused as an address and not as a missing
    // file.
    for (const char* address :
         {"storage:/en/a b.xml?v=2", "http://server/a", "storage:/missing", "app:/../storage/en/a b.xml"})
        network.load(this, address, recordResult(), recordProgress());
    EXPECT_THAT(results, IsEmpty());
    runFrames();
    ASSERT_EQ(results.size(), 4U);
    EXPECT_EQ(results[0].body, "local");
    EXPECT_EQ(results[1].body, "hello");
    EXPECT_EQ(results[2].failure, LoadFailure::Unreachable);
    EXPECT_EQ(results[3].failure, LoadFailure::BadAddress);
    // Only the two loads that succeed report progress, each with all of its 5 bytes at once.
    EXPECT_THAT(progress, ElementsAre(LoadProgress{5, 5}, LoadProgress{5, 5}));
}

TEST_F(SimulatedNetworkTest, ASlowButMovingReplyDoesNotTimeOut) {
    reply = {.body = Bytes(3000, 'x'), .latency = 1s, .duration = 10s};
    request.idleTimeout = 2s;
    EXPECT_TRUE(fetch(request).ok());
    // One second of latency and ten of transfer make 11, far beyond the idle time-out of 2 s,
    // which starts again whenever bytes arrive. Step 150 lies about five seconds into the
    // transfer, hence the half.
    EXPECT_NEAR(now().count(), 11, 0.1);
    EXPECT_NEAR(progress.at(150).fraction(), 0.5, 0.02);
}

TEST_F(SimulatedNetworkTest, ATricklingReplyFailsAsTimedOutOnceAWindowBringsTooLittle) {
    // A byte every two seconds keeps the idle time-out from firing.
    reply = {.body = Bytes(1000, 'x'), .latency = 3s, .duration = 2000s};
    // The window asks for 10 * 30 = 300 bytes, and at one byte in two seconds only about 15
    // arrive.
    request.leastRate = {.bytesPerSecond = 10, .window = 30s};
    const LoadResult trickled = fetch(request);
    EXPECT_EQ(trickled.failure, LoadFailure::TimedOut);
    EXPECT_THAT(trickled.error, HasSubstr("Less than 10 bytes a second arrived for 30 s"));
    // The first byte comes 2 s after the latency, and the window of 30 s starts with it.
    EXPECT_NEAR(now().count(), 35, 0.1);

    // The window starts with the first byte, and a reply that keeps the rate goes on past it.
    reply = {.body = Bytes(1000, 'x'), .latency = 40s, .duration = 90s};
    const Seconds start = now();
    EXPECT_TRUE(fetch(request).ok());
    EXPECT_NEAR((now() - start).count(), 130, 0.1);
}

TEST_F(SimulatedNetworkTest, FailsAsScripted) {
    const std::pair<SimulatedReply, LoadFailure> cases[] = {{SimulatedReply::never(), LoadFailure::TimedOut},
                                                            {SimulatedReply::cut("hello"), LoadFailure::Cut},
                                                            {SimulatedReply::withStatus(503), LoadFailure::Status},
                                                            {SimulatedReply::unreachable(), LoadFailure::Unreachable}};
    for (const auto& [scripted, failure] : cases) {
        reply = scripted;
        EXPECT_EQ(fetch(request).failure, failure);
    }
}

TEST_F(SimulatedNetworkTest, NoReplyReachesAnOwnerThatHasGone) {
    auto early = std::make_unique<Scope>();
    Scope other;
    Scope self;
    // Four ways for an owner to go: destroyed before the reply, closed by the callback of an
    // earlier request, and closed by its own progress callback just before the result. Last, a
    // load is started for a scope that is already closed. The second request has to be sent before
    // the third, as its callback closes the third's owner.
    network.send(*early, request, recordResult());
    network.send(this, request, [&](const LoadResult&) { other.close(); });
    network.send(other, request, recordResult());
    network.send(self, request, recordResult(), [&](const LoadProgress&) { self.close(); });
    early.reset();
    runFrames(2);
    network.load(self, "storage:/x", recordResult());
    runFrames(2);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_TRUE(network.isIdle());
}

TEST_F(SimulatedNetworkTest, AnErrorInOneCallbackSparesTheOthers) {
    network.send(this, request, [](const LoadResult&) { throw Error("in done"); });
    // The error is thrown while progress is reported, and the same request still delivers its
    // result afterwards.
    network.send(this, request, recordResult(), [](const LoadProgress&) { throw Error("in progress"); });
    runFrames(3);
    EXPECT_THAT(takeErrors(), ElementsAre("in done", "in progress"));
    EXPECT_EQ(results.at(0).body, "hello");
}

TEST_F(SimulatedNetworkTest, ReachabilityIsReportedWhenItChanges) {
    std::vector<bool> reports;
    network.watchReachability(this, request.url, [&](bool reachable) { reports.push_back(reachable); });
    // The first finding is reported as a change. The rest of the 25 s brings no further report, as
    // the answer stays the same.
    runFor(25s);
    network.setOnline(false);
    runFor(25s);
    EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(SimulatedNetworkTest, SocketsReachTheHandlerOrAPeer) {
    // Without a peer handler the bytes are read as an HTTP request. Its address is put together
    // from the host, the port and the path, and the scripted reply comes back as HTTP text.
    EXPECT_THAT(converse("server", 81, "GET /spin?bet=1 HTTP/1.1\r\n\r\n"), EndsWith("Content-Length: 5\r\n\r\nhello"));
    EXPECT_EQ(network.requests().at(0).url, "http://server:81/spin?bet=1");
    EXPECT_THAT(converse("server", 0, ""), HasSubstr("port"));

    // The peer sends back what it received and then a second piece. The client closes the socket
    // on the first, so neither that piece nor an answer to "too late" is heard.
    network.setPeerHandler([](SimulatedPeer& peer) { peer.toSend = {peer.received, "never heard"}; });
    Bytes heard;
    const auto hangUp = [&](Socket& socket, const Bytes& bytes) {
        heard += bytes;
        socket.close();
        socket.write("too late");
    };
    network.connect(this, "server", 81,
                    {.onConnected = [](Socket& socket) { socket.write("echo"); }, .onData = hangUp});
    runFrames(5);
    EXPECT_EQ(heard, "echo");
}

} // namespace
} // namespace solvenna
