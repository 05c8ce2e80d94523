/*
 * Writes the text of a GET for a parsed address and judges the bytes that have come back so far.
 * Reading keeps no state between calls, so the caller has to pass everything received since the
 * start each time, not just the latest piece.
 */
#include "engine/core/net/SocketHttp.h"

#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

constexpr std::string_view SCHEME = "http://";
constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view HEADER_END = "\r\n\r\n";
constexpr std::string_view CONTENT_LENGTH = "Content-Length: ";
constexpr int HIGHEST_PORT = 65535;

std::string_view withoutScheme(std::string_view address) {
    return address.starts_with(SCHEME) ? address.substr(SCHEME.size()) : address;
}

// The second word must be all digits before it is compared: "HTTP/1.1 204 No Content" passes with
// 204, while a line of one word fails.
bool reportsSuccess(std::string_view statusLine) {
    const std::vector<std::string> words = split(statusLine, " ");
    if (words.size() < 2 || words[1].find_first_not_of("0123456789") != std::string::npos)
        return false;
    const double status = toNumber(words[1]);
    return status >= 200 && status <= 299;
}

} // namespace

std::string SocketAddress::withPath(std::string_view address) {
    return concat(address, contains(withoutScheme(address), "/") ? "" : "/");
}

std::optional<SocketAddress> SocketAddress::parse(std::string_view address) {
    // As unsigned char, bytes from 0x80 up are not negative and so pass; spaces, line breaks and
    // other control characters do not.
    if (std::ranges::any_of(address, [](unsigned char character) { return character <= ' '; }))
        return std::nullopt;

    const std::string rest = withPath(withoutScheme(address));
    const auto pathStart = rest.find('/');
    SocketAddress result{.host = rest.substr(0, pathStart), .path = rest.substr(pathStart)};
    if (const auto colon = result.host.find(':'); colon != std::string::npos) {
        result.port = toInt(result.host.substr(colon + 1));
        result.host.erase(colon);
    }
    if (result.host.empty() || result.port < 1 || result.port > HIGHEST_PORT)
        return std::nullopt;
    return result;
}

std::string SocketAddress::requestText() const {
    return concat("GET ", path, " HTTP/1.1", LINE_END, "Host: ", host, HEADER_END);
}

SocketReply SocketReply::read(std::string_view received) {
    const auto headerSize = received.find(HEADER_END);
    if (headerSize == std::string_view::npos)
        return {State::Incomplete};

    const std::vector<std::string> lines = split(received.substr(0, headerSize), LINE_END);
    // -1 stands for no length at all, which is refused below, whereas a length of 0 completes with
    // an empty body.
    int length = -1;
    for (const std::string& line : lines)
        if (line.starts_with(CONTENT_LENGTH))
            length = toInt(line.substr(CONTENT_LENGTH.size()));
    if (!reportsSuccess(lines.front()) || length < 0)
        return {State::Refused};

    const std::string_view body = received.substr(headerSize + HEADER_END.size());
    // The length is not negative here, so the cast keeps its value. With a length of 5, three body
    // bytes are incomplete, and of seven the first five are kept.
    if (body.size() < static_cast<std::size_t>(length))
        return {State::Incomplete};
    return {State::Complete, Bytes(body.substr(0, length))};
}

} // namespace solvenna::engine
