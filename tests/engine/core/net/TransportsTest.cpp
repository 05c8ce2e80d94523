// The four transports against a real server on the loopback address.
#include "engine/core/net/Transports.h"
#include "engine/core/net/LoopbackServer.h"
#include "engine/core/net/SocketHttp.h"
#include "platform/core/Strings.h"
#include "platform/crypto/Crypto.h"
#include "platform/desktop/DesktopNetwork.h"
#include "support/RuntimeTest.h"

namespace solvenna::engine {
namespace {

using ::testing::MatchesRegex;

// Serves as the peer's first key and as the password sent at the login, so both sides start from
// the same secret.
const std::string PASSWORD_DIGEST = md5Hex("secret");

/// The server's side of the encrypted protocol. It answers a request with its own plain text.
class CipherPeer {
public:
    // Undoes the client's encryption with the current key and answers with the part of the target
    // before the first "&", a space and the plain request. The caller can so check what was sent
    // openly and what was hidden, as in "/a/enc?key=S1 spin?bet=1". A wrong key shows up as
    // "undecipherable" or as a reply that the client cannot read.
    std::string answer(const std::string& target) {
        const std::string cipherText = split(target, "&compress=").at(1);
        const std::string plain = decryptAesEcb(decodeBase64(cipherText).value(), key).value_or("undecipherable");
        // A login brings a new key. It is taken over before the reply is encrypted, so that reply
        // already uses it.
        if (const Value fresh = UrlVariables::parse(Url::parse(plain).query)["encryptkey"]; fresh.exists())
            key = fresh.text();
        if (plain.starts_with("blank"))
            return "";
        std::string reply = encodeBase64(encryptAesEcb(split(target, "&").front() + " " + plain, key));
        // Decodable by a lenient reader.
        if (plain.starts_with("wrapped"))
            reply.insert(4, "\r\n");
        return reply;
    }

    std::string key = PASSWORD_DIGEST;
};

class TransportsTest : public test::RuntimeTest {
protected:
    TransportsTest() {
        // Replaces the simulated network with the real one, so replies arrive in real time and the
        // tests have to wait for them.
        sim().useNetwork(
            std::make_unique<DesktopNetwork>(sim().loop(), sim().files(), Seconds(1 / Loop::DEFAULT_FRAME_RATE)));
    }

    // Makes one request with a transport of its own and returns the reply, or "failed". The
    // callbacks write to a local variable, so the transport is reset before the function returns.
    std::string fetch(std::string_view type, std::string_view path, const UrlVariables& variables,
                      const CipherSettings& settings = {}) {
        std::optional<std::string> outcome;
        const auto transport = makeTransport(
            type,
            {server_.url(path), variables, [&](const Bytes& reply) { outcome = reply; }, [&] { outcome = "failed"; }},
            settings);
        // Neither callback may run while the transport is still being made.
        EXPECT_FALSE(outcome);
        EXPECT_TRUE(runUntil([&] { return outcome.has_value(); }));
        transport->Reset();
        return outcome.value_or("");
    }

    CipherPeer peer;
    // Declared after peer, which its handler uses on the server's threads. Members are destroyed
    // in reverse order, so the server has stopped before peer goes away.
    test::LoopbackServer server_{[this](const std::string& target) -> test::LoopbackServer::Reply {
        if (contains(target, "missing"))
            return {404, "nothing here"};
        return {200, contains(target, "compress=") ? peer.answer(target) : target};
    }};
};

TEST_F(TransportsTest, PlainTransportsSendTheVariablesAndFailOnABadStatus) {
    for (const char* type : {"http", "socket"}) {
        // The double slash in the path is kept, and the "&" inside a value is written as %26, so
        // it does not start another variable.
        EXPECT_EQ(fetch(type, "/a//spin", {{"bet", 0.5}, {"name", "x&y"}}), "/a//spin?bet=0.5&name=x%26y") << type;
        EXPECT_EQ(fetch(type, "/missing", {}), "failed") << type;
    }
}

TEST_F(TransportsTest, EncryptedTransportsAgreeOnAKeyAtTheLoginAndKeepIt) {
    for (const char* type : {"http_crypt", "socket_crypt"}) {
        SCOPED_TRACE(type);
        // Puts the peer back to its first key, since the round before left it with another.
        peer = {};
        // Before a login there is no key to encrypt with, so the request fails.
        EXPECT_EQ(fetch(type, "/a/spin", {{"bet", 1}}, {"enc"}), "failed");
        // The open part carries the digest of the login name. The hidden part has a new key of 32
        // hexadecimal digits in place of the name and the password, and the other variables
        // follow.
        EXPECT_THAT(fetch(type, "/a/login", {{"login", "ann"}, {"password", PASSWORD_DIGEST}, {"n", 1}}, {"enc"}),
                    MatchesRegex("/a/enc\\?key=" + md5Hex("ann") + " login\\?encryptkey=[0-9a-f]{32}&n=1"));
        // This is a new transport and its settings name no key, so the one agreed at the login
        // must have outlived the transport that made it.
        EXPECT_EQ(fetch(type, "/a/spin", {{"bet", 1}}, {"enc", "S1"}), "/a/enc?key=S1 spin?bet=1");

        peer.key = "0123456789abcdef";
        // A key given in the settings takes the place of the agreed one.
        EXPECT_EQ(fetch(type, "/a/spin", {{"bet", 2}}, {"enc", "S1", peer.key}), "/a/enc?key=S1 spin?bet=2");
    }
}

TEST_F(TransportsTest, AnEncryptedReplyIsWholeBase64OrNothing) {
    for (const char* type : {"http_crypt", "socket_crypt"}) {
        SCOPED_TRACE(type);
        peer.key = "0123456789abcdef";
        const CipherSettings settings{"enc", "S1", peer.key};
        // The status is 200, but an empty body counts as a failure.
        EXPECT_EQ(fetch(type, "/a/blank", {{"n", 1}}, settings), "failed");

        // Not the form the server writes: the try ends by its time-out, without a callback.
        bool called = false;
        const auto transport = makeTransport(
            type, {server_.url("/a/wrapped"), {{"n", 1}}, [&](const Bytes&) { called = true; }, [&] { called = true; }},
            settings);
        EXPECT_FALSE(runUntil([&] { return called; }, 1s));
        transport->Reset();
    }
}

TEST(SocketHttpTest, AddressesBecomeRequests) {
    const auto address = SocketAddress::parse("http://games.example:81/a/spin?n=1").value();
    EXPECT_EQ(address.port, 81);
    // The port is used for the connection and does not appear in the Host line.
    EXPECT_EQ(address.requestText(), "GET /a/spin?n=1 HTTP/1.1\r\nHost: games.example\r\n\r\n");
    EXPECT_EQ(SocketAddress::parse("games.example").value().path, "/");
    // A port that is not a number, an empty host, and a line break that would add a header line of
    // its own to the request.
    for (const char* bad : {"http://host:port/a", "http:///a", "host/a\r\nCookie:1"})
        EXPECT_FALSE(SocketAddress::parse(bad)) << bad;
}

TEST(SocketHttpTest, AReplyIsFramedByItsContentLength) {
    using enum SocketReply::State;
    // The first two replies lack the blank line and one byte of the body. In the third the later
    // length of 2 counts, so "abc" is cut to "ab". The refused ones have a header name in lower
    // case, a status that is not a plain number, and a negative length.
    const struct {
        const char* received;
        SocketReply::State state;
        const char* body = "";
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n", Incomplete},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\na", Incomplete},
        {"HTTP/1.1 200\r\nContent-Length: 9\r\nContent-Length: 2\r\n\r\nabc", Complete, "ab"},
        {"HTTP/1.1 204 OK\r\nContent-Length: 0\r\n\r\n", Complete},
        {"HTTP/1.1 200 OK\r\ncontent-length: 2\r\n\r\nab", Refused},
        {"HTTP/1.1 2e2 OK\r\nContent-Length: 2\r\n\r\nab", Refused},
        {"HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nab", Refused},
    };
    for (const auto& [received, state, body] : cases) {
        EXPECT_EQ(SocketReply::read(received).state, state) << received;
        EXPECT_EQ(SocketReply::read(received).body, body) << received;
    }
}

} // namespace
} // namespace solvenna::engine
