/*
 * Takes UTF-8 texts apart and builds them again. Counting, cutting and decoding all walk a text
 * through takeCharacter, which shortens the view it is given, so they agree on what one character
 * is even where bytes are malformed. Changing case goes through code points and back, so malformed
 * bytes come out as the replacement character, while splitting, trimming and replacing copy bytes
 * unchanged.
 */
#include "platform/core/Strings.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

namespace solvenna {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Surrogates, 0xD800 to 0xDFFF, are halves of a UTF-16 pair and no characters of their own, so
// decoding and encoding both refuse them.
bool isCodePoint(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Takes one character off a text that is not empty, or one byte if it is malformed.
char32_t takeCharacter(std::string_view& text) {
    // Indexed by the number of trailing bytes. A smaller code is an overlong form and is refused,
    // such as 0xC0 0x80 for 0.
    constexpr char32_t SMALLEST_WITH_TRAILING[] = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const std::size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead >= 0xF8 || text.size() < trailing)
        return REPLACEMENT_CHARACTER;
    // The mask keeps the lead's own bits: 0x1F, 0x0F or 0x07. For 0xE2 0x82 0xAC the code grows
    // from 2 to 0x82 to 0x20AC.
    char32_t code = lead & (0x3FU >> trailing);
    for (const char byte : text.substr(0, trailing)) {
        if ((byte & 0xC0) != 0x80)
            return REPLACEMENT_CHARACTER;
        code = code << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    if (code < SMALLEST_WITH_TRAILING[trailing] || !isCodePoint(code))
        return REPLACEMENT_CHARACTER;
    // Reached by valid sequences only. After a failure just the lead is gone, and the next call
    // starts at the byte behind it.
    text.remove_prefix(trailing);
    return code;
}

// The result is a view into the caller's text, and a count of zero or less takes nothing.
std::string_view takeCharacters(std::string_view& text, int count) {
    const std::string_view whole = text;
    for (; count > 0 && !text.empty(); --count)
        takeCharacter(text);
    return whole.substr(0, whole.size() - text.size());
}

std::string mapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    // Made at the first call and kept. The fallback changes ASCII letters only.
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::u32string characters = decodeUtf8(text);
    for (char32_t& character : characters)
        character = map(character, locale);
    return encodeUtf8(characters);
}

template <class Number>
std::vector<Number> splitAs(std::string_view text, std::string_view separator, Number (*convert)(std::string_view)) {
    std::vector<Number> numbers;
    // Only a wholly empty text is left out: "1,,2" has three pieces, and the empty one is
    // converted too.
    if (!text.empty())
        for (const std::string& piece : split(text, separator))
            numbers.push_back(convert(piece));
    return numbers;
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        while (!text.empty())
            pieces.emplace_back(takeCharacters(text, 1));
        return pieces;
    }
    // The view holds what is still to be split, so "a,b," gives "a" and "b" here and an empty last
    // piece below.
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<int> splitInts(std::string_view text, std::string_view separator) {
    return splitAs<int>(text, separator, toInt);
}

std::vector<double> splitNumbers(std::string_view text, std::string_view separator) {
    return splitAs<double>(text, separator, toNumber);
}

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(WHITE_SPACE);
    // A text of white space alone has no first position, and substr would throw for it.
    if (first == text.npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(WHITE_SPACE) + 1 - first));
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

// An empty `from` is found at the start, so `to` is put in front of the text.
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    if (const auto at = text.find(from); at != text.npos)
        result.replace(at, from.size(), to);
    return result;
}

// What has been put in is not searched again, so `to` may contain `from`. An empty `from` must be
// caught here, or split would cut between all characters.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return from.empty() ? std::string(text) : join(split(text, from), to);
}

std::string padLeft(std::string_view text, int length, char fill) {
    // Counted in characters, not bytes. A text that is already longer is returned whole, as the
    // maximum keeps the difference from going negative.
    const int present = characterCount(text);
    return std::string(static_cast<std::size_t>(std::max(length, present) - present), fill).append(text);
}

std::string toLower(std::string_view text) {
    return mapCase(text, towlower_l);
}

std::string toUpper(std::string_view text) {
    return mapCase(text, towupper_l);
}

bool equalsIgnoringCase(std::string_view left, std::string_view right) {
    return toLower(left) == toLower(right);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    constexpr char32_t LEAD_WITH_TRAILING[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t code : codePoints) {
        if (!isCodePoint(code))
            code = REPLACEMENT_CHARACTER;
        int trailing = code >= 0x10000 ? 3 : code >= 0x800 ? 2 : code >= 0x80 ? 1 : 0;
        // The lead takes the topmost bits and the loop six more for each trailing byte: 0x20AC
        // gives 0xE2, then 0x82 and 0xAC.
        text += static_cast<char>(LEAD_WITH_TRAILING[trailing] | code >> 6 * trailing);
        while (trailing-- > 0)
            text += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
    }
    return text;
}

int characterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count)
        takeCharacter(text);
    return count;
}

std::string substring(std::string_view text, int first, int count) {
    // Called for its effect on the view, which then begins at `first`. A negative `first` skips
    // nothing.
    takeCharacters(text, first);
    return std::string(takeCharacters(text, count));
}

} // namespace solvenna
