/*
 * Takes a request apart once, in the constructor, and then answers questions about it from the
 * decoded path and a sorted map of variables. The address is cut at the first question mark; the
 * part before it loses its origin and is decoded and tidied, the part after it and then the body
 * go through readVariables. The typed getters all build on text, so a missing variable behaves
 * like an empty one.
 */
#include "devserver/Query.h"

#include "devserver/Server.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace solvenna::devserver {
namespace {

// Empty parts are dropped, so "a//b" gives "a" and "b". The parts are views into the text, which
// has to outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const auto end = text.find(separator);
        if (end != 0)
            parts.push_back(text.substr(0, end));
        text = end == text.npos ? std::string_view() : text.substr(end + 1);
    }
    return parts;
}

// A percent sign without two hex digits after it is kept as it stands. The caller chooses what a
// plus means: itself in a path, a space in a variable.
std::string decode(std::string_view text, char plus) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? plus : text[i];
        }
    }
    return decoded;
}

std::string_view withoutOrigin(std::string_view address) {
    if (!address.starts_with("http://") && !address.starts_with("https://"))
        return address;
    const auto path = address.find('/', address.find("//") + 2);
    return path == address.npos ? std::string_view() : address.substr(path);
}

} // namespace

Query::Query(const Request& request) {
    const std::string_view url = request.url;
    const auto mark = url.find('?');
    const auto path = decode(withoutOrigin(url.substr(0, mark)), '+');
    // The path is already decoded here, so an encoded slash separates segments too.
    for (const auto segment : split(path, '/'))
        path_.append("/").append(segment);
    if (path_.empty())
        path_ = "/";
    if (mark != url.npos)
        readVariables(url.substr(mark + 1));
    // Read last, so a variable in the body replaces one of the same name in the address.
    readVariables(request.body);
}

void Query::readVariables(std::string_view encoded) {
    for (const auto pair : split(encoded, '&')) {
        // Only the first equals sign separates: "a=b=c" gives "a" the value "b=c".
        const auto equals = pair.find('=');
        variables_[decode(pair.substr(0, equals), ' ')] =
            equals == pair.npos ? "" : decode(pair.substr(equals + 1), ' ');
    }
}

std::optional<std::string> Query::below(std::string_view prefix) const {
    if (!path_.starts_with(prefix))
        return std::nullopt;
    return path_.substr(prefix.size());
}

std::string Query::text(std::string_view name) const {
    const auto found = variables_.find(name);
    return found == variables_.end() ? "" : found->second;
}

std::optional<double> Query::number(std::string_view name) const {
    const auto digits = text(name);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up, so "12x" and an empty text give nothing; from_chars also
    // reads "inf" and "nan", hence the last test.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> Query::integer(std::string_view name) const {
    const auto value = number(name);
    // Tested before rounding, since the cast needs a value in range. Halves round away from zero:
    // 2.5 becomes 3.
    if (!value || std::abs(*value) >= std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(std::lround(*value));
}

std::vector<std::string> Query::list(std::string_view name) const {
    // Named because the parts point into it until they are copied.
    const auto joined = text(name);
    const auto parts = split(joined, ',');
    return {parts.begin(), parts.end()};
}

std::string Query::fingerprint() const {
    std::string print = path_;
    // The map is sorted by name, so the order in which the variables were sent makes no
    // difference.
    for (const auto& [name, value] : variables_)
        print.append("&").append(name).append(":").append(std::to_string(value.size())).append("=").append(value);
    return print;
}

} // namespace solvenna::devserver
