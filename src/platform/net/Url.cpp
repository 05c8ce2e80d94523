/*
 * Splits addresses into parts, converts percent-encoding and keeps URL variables. Parsing cuts
 * pieces off the front of a view with one shared helper, which leaves the stop character for the
 * caller to skip. Escapes in variables are decoded only after splitting, so an encoded "&" or "="
 * cannot break a pair apart.
 */
#include "platform/net/Url.h"

#include "platform/core/Bytes.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <cctype>

namespace solvenna {
namespace {

// The bounds keep bytes above 127 out whatever the locale and whether or not char is signed, so
// UTF-8 text is escaped byte by byte.
bool isLetterOrDigit(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0 && character > 0 && character <= 'z';
}

bool isHexDigit(char character) {
    return std::isxdigit(static_cast<unsigned char>(character)) != 0;
}

bool isControl(char character) {
    return static_cast<unsigned char>(character) < ' ';
}

/// Takes everything before the first of these characters off the text.
std::string takeUntil(std::string_view& text, std::string_view stops) {
    const std::string taken(text.substr(0, text.find_first_of(stops)));
    text.remove_prefix(taken.size());
    return taken;
}

// The "+" goes first: "a%2Bb+c" becomes "a+b c", whereas decoding first would turn the escaped
// plus into a blank too.
std::string decodeFormText(std::string_view text) {
    return percentDecode(replaceAll(text, "+", " "));
}

} // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char& character : text) {
        if (isLetterOrDigit(character) || contains("-._~", {&character, 1}))
            encoded += character;
        else
            encoded += concat('%', toUpper(toHex({&character, 1})));
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        // Two hex digits must follow, so "100%" and "%2G" pass through unchanged. The output is
        // not decoded again: "%2541" gives "%41".
        const bool escaped = text.size() >= 3 && text[0] == '%' && isHexDigit(text[1]) && isHexDigit(text[2]);
        decoded += escaped ? static_cast<char>(toInt(parseInt(text.substr(1, 2), 16))) : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

bool isHttpAddress(std::string_view address) {
    const Url url = Url::parse(address);
    // The control check runs over the whole address, because parsing has dropped the fragment.
    return (url.scheme == "http" || url.scheme == "https") && !url.host.empty() &&
           url.host.find_first_of(" \\") == std::string::npos &&
           std::none_of(address.begin(), address.end(), isControl);
}

Url Url::parse(std::string_view address) {
    constexpr std::string_view SCHEME_END = "://";
    Url url;
    address = address.substr(0, address.find('#'));
    if (const auto end = address.find(SCHEME_END); end < address.find_first_of("/?")) {
        url.scheme = toLower(address.substr(0, end));
        address.remove_prefix(end + SCHEME_END.size());
        url.host = takeUntil(address, "/?");
    }
    url.path = takeUntil(address, "?");
    url.query = address.substr(address.empty() ? 0 : 1);
    return url;
}

UrlVariables::UrlVariables(std::initializer_list<Value::Member> variables) {
    for (const auto& [name, value] : variables)
        set(name, value);
}

UrlVariables& UrlVariables::operator=(const UrlVariables& other) {
    values_ = other.values_.clone();
    return *this;
}

UrlVariables UrlVariables::parse(std::string_view encoded) {
    UrlVariables variables;
    for (const std::string& pair : split(encoded, "&")) {
        std::string_view rest = pair;
        const std::string name = takeUntil(rest, "=");
        // A pair without a name is dropped; "a" alone gets an empty value, and "a=b=c" gives
        // "b=c".
        if (!name.empty())
            variables.set(decodeFormText(name), decodeFormText(rest.substr(rest.empty() ? 0 : 1)));
    }
    return variables;
}

UrlVariables& UrlVariables::set(std::string_view name, const Value& value) {
    // Kept as text and unencoded: 100 becomes "100", and `toString` does the escaping.
    values_.set(name, value.text());
    return *this;
}

UrlVariables& UrlVariables::remove(std::string_view name) {
    values_.remove(name);
    return *this;
}

std::vector<UrlVariables::Pair> UrlVariables::pairs() const {
    std::vector<Pair> all;
    for (const auto& [name, value] : values_.members())
        all.emplace_back(name, value.text());
    return all;
}

std::string UrlVariables::toString() const {
    std::vector<std::string> encoded;
    for (const auto& [name, value] : pairs())
        encoded.push_back(concat(percentEncode(name), '=', percentEncode(value)));
    return join(encoded, "&");
}

} // namespace solvenna
