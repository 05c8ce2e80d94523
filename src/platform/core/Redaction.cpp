/*
 * Walks the text once from the front, cutting off in turn what stands before a name, the name
 * itself and, where a secret name has a value, the separator and that value. All but the value is
 * copied to the result, so "sid=abc&x=1" becomes "sid=***&x=1". The length functions only measure;
 * take() alone moves the front.
 */
#include "platform/core/Redaction.h"

#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna {
namespace {

constexpr std::string_view HIDDEN = "***";
constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
constexpr std::string_view SECRET_WORDS[] = {"session", "token",    "receipt", "signature",
                                             "signed",  "password", "secret"};

// A guest logs in with nothing but the user id.
bool isSecretName(std::string_view name) {
    const std::string lower = toLower(name);
    // "sid" must match whole, as it also occurs in words like "inside"; the listed words match
    // anywhere, as in "accessToken".
    return lower.ends_with("key") || lower == "sid" || lower == "userid" ||
           std::any_of(std::begin(SECRET_WORDS), std::end(SECRET_WORDS),
                       [&lower](std::string_view word) { return contains(lower, word); });
}

std::string_view take(std::string_view& text, std::size_t count) {
    // The count may be npos or run past the end; substr() clamps it, so only what was there is
    // removed.
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

/// The length of what joins a name to its value, or 0 if no value follows. The quote is escaped where JSON text stands
/// inside a JSON string.
std::size_t separatorLength(std::string_view text) {
    for (const std::string_view separator : {"=", "\":", "\" :", "\\\":"})
        if (text.starts_with(separator))
            return separator == "=" ? 1 : std::min(text.find_first_not_of(' ', separator.size()), text.size());
    return 0;
}

std::size_t quotedLength(std::string_view text) {
    // A backslash skips the character after it, so an escaped quote does not end the value.
    // Without a closing quote the rest of the text counts as the value.
    for (std::size_t at = 1; at < text.size(); at += text[at] == '\\' ? 2 : 1)
        if (text[at] == text.front())
            return at + 1;
    return text.size();
}

std::size_t nestedLength(std::string_view text) {
    int depth = 0;
    // Strings are jumped over whole, so that a bracket inside one does not change the depth.
    for (std::size_t at = 0; at < text.size(); at += text[at] == '"' ? quotedLength(text.substr(at)) : 1) {
        if (text[at] == '{' || text[at] == '[')
            ++depth;
        else if ((text[at] == '}' || text[at] == ']') && --depth == 0)
            return at + 1;
    }
    return text.size();
}

std::size_t valueLength(std::string_view text) {
    if (text.starts_with('"') || text.starts_with('\''))
        return quotedLength(text);
    if (text.starts_with('{') || text.starts_with('['))
        return nestedLength(text);
    // For a value between escaped quotes, the search starts behind the opening pair and the 2 adds
    // the closing one. Where that is missing the sum exceeds the text, which take() allows.
    if (text.starts_with("\\\""))
        return std::min(text.find("\\\"", 2), text.size()) + 2;
    return text.find_first_of("&,}\" \t\r\n");
}

} // namespace

std::string redactSecrets(std::string_view text) {
    std::string redacted;
    while (!text.empty()) {
        redacted += take(text, text.find_first_of(NAME_CHARACTERS));
        const std::string_view name = take(text, text.find_first_not_of(NAME_CHARACTERS));
        redacted += name;
        if (const std::size_t separator = separatorLength(text); separator > 0 && isSecretName(name)) {
            redacted += take(text, separator);
            // An empty value, as in "sid=&x=1", gets no stars.
            if (!take(text, valueLength(text)).empty())
                redacted += HIDDEN;
        }
    }
    return redacted;
}

} // namespace solvenna
