/*
 * Checks the text helpers: reading and writing numbers, splitting and joining, UTF-8, big-endian
 * byte buffers and the hiding of secrets. Several tests walk a table of inputs and expected
 * results, so a further case is one more row. The last test sends a line through the log to show
 * that it is redacted there too.
 */
#include "platform/core/Bytes.h"
#include "platform/core/Error.h"
#include "platform/core/Redaction.h"
#include "platform/core/Strings.h"
#include "support/RuntimeTest.h"

#include <cmath>

namespace solvenna {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(NumberText, ReadsWholeTextsOnly) {
    // Blank text counts as 0 and space around a number is ignored. A leading zero does not mean
    // octal, and a number too large becomes infinity while one too small becomes 0.
    const std::pair<const char*, double> numbers[] = {{"", 0},
                                                      {" \n", 0},
                                                      {" 2.5 ", 2.5},
                                                      {"+.5", 0.5},
                                                      {"5.", 5},
                                                      {"-1e3", -1000},
                                                      {"010", 10},
                                                      {"0xFf", 255},
                                                      {"1e-999", 0},
                                                      {"1e999", HUGE_VAL},
                                                      {"-Infinity", -HUGE_VAL}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(toNumber(text), number) << text;
    // One character that does not belong makes the whole text NaN. "inf" and "nan" are refused
    // too, though "-Infinity" is read above.
    for (const char* text : {"12px", "1,5", "1 2", "-", ".", "--1", "0x", "1e", "inf", "nan", "true"})
        EXPECT_TRUE(std::isnan(toNumber(text))) << text;
}

TEST(NumberText, ReadsLeadingNumbers) {
    // These stop at the first character that does not fit. With nothing to read the result is NaN,
    // where toNumber gives 0.
    EXPECT_EQ(parseFloat(" -1.5em"), -1.5);
    EXPECT_EQ(parseInt("12.9px"), 12);
    EXPECT_EQ(parseInt("0x1F"), 31);
    EXPECT_EQ(parseInt("ff", 16), 255);
    EXPECT_TRUE(std::isnan(parseInt("")));
}

TEST(NumberText, IntegersAreCutAndWrapped) {
    // The fraction is cut towards zero and the rest wraps modulo 2^32: 4294967297 is 2^32 + 1 and
    // gives 1, and 2147483648 gives the lowest int. 1e300 gives 0 because as a double it is a
    // multiple of 2^32.
    const std::pair<double, int> cases[] = {{2.9, 2},
                                            {-2.9, -2},
                                            {NOT_A_NUMBER, 0},
                                            {HUGE_VAL, 0},
                                            {1e300, 0},
                                            {4294967297, 1},
                                            {2147483648, -2147483647 - 1}};
    for (const auto& [number, integer] : cases)
        EXPECT_EQ(toInt(number), integer) << number;
    EXPECT_EQ(toUint("-1"), 4294967295U);
    // Unlike toInt, this one stops at the largest value instead of wrapping.
    EXPECT_EQ(toInt64(1e300), std::numeric_limits<std::int64_t>::max());
}

TEST(NumberText, WritesTheShortestForm) {
    // Each text must come back unchanged. The exponent form starts at 1e21 for large numbers and
    // below 0.000001 for small ones.
    for (const char* text : {"0", "3", "-120", "0.1", "12.25", "0.30000000000000004", "0.000001", "1.5e-7",
                             "100000000000000000000", "1e+21", "NaN", "-Infinity"})
        EXPECT_EQ(numberText(toNumber(text)), text);
    EXPECT_EQ(numberText(-0.0), "0");
}

TEST(NumberText, HalvesGoUp) {
    // Halves go away from zero here, so -0.125 gives -0.13. 1.005 gives 1.00 because the nearest
    // double lies just below it.
    const std::tuple<double, int, const char*> cases[] = {
        {0.125, 2, "0.13"}, {2.5, 0, "3"},      {99.5, 0, "100"},    {-0.125, 2, "-0.13"},    {7, 2, "7.00"},
        {-0.0, 1, "0.0"},   {1.005, 2, "1.00"}, {9.999, 2, "10.00"}, {NOT_A_NUMBER, 2, "NaN"}};
    for (const auto& [number, decimals, text] : cases)
        EXPECT_EQ(toFixed(number, decimals), text);
    // Here a half goes towards positive infinity, so -2.5 gives -2 and not -3.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // Adding 0.5 and rounding down would give 1, because the sum itself rounds up to 1.0.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

TEST(Strings, BuildsAndSplits) {
    // The uint8_t is written as a number, not as the character with that code.
    EXPECT_EQ(concat("reel", 3, '_', 1.5, true, std::uint8_t{7}), "reel3_1.5true7");
    EXPECT_EQ(join(std::vector{1.0, 0.5}, ";"), "1;0.5");
    EXPECT_THAT(split(",a,, b", ","), ElementsAre("", "a", "", " b"));
    // An empty or unreadable item counts as 0, but an empty text has no items at all.
    EXPECT_THAT(splitInts("1, 2,,x"), ElementsAre(1, 2, 0, 0));
    EXPECT_THAT(splitInts(""), IsEmpty());
    // What was put in contains the searched text and must not be searched again.
    EXPECT_EQ(replaceAll("a.b.c", ".", ".7."), "a.7.b.7.c");
    EXPECT_EQ(trim("\t a b\r\n"), "a b");
}

TEST(Strings, CountsCharactersRatherThanBytes) {
    EXPECT_EQ(toUpper("été да"), "ÉTÉ ДА");
    EXPECT_EQ(substring("a€🎰z", 1, 2), "€🎰");
    EXPECT_EQ(substring("ab", 5), "");
    EXPECT_EQ(padLeft("é", 3), "00é");
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé€🎰")), "aé€🎰");
    // Each byte that fits no valid sequence gives one replacement character: two for the bad pair,
    // two for the sequence cut short.
    EXPECT_EQ(encodeUtf8(decodeUtf8("\xC0\xAFz\xE2\x82")), "\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Bytes, AreBigEndianAndBounded) {
    ByteWriter writer;
    writer.writeText("hé").writeInt32(-2).writeDouble(0.1).writeUint16(500);
    // Two bytes of length (3, as é takes two bytes), the three bytes of text, then -2 in four
    // bytes.
    EXPECT_EQ(toHex(writer.bytes().substr(0, 9)), "000368c3a9fffffffe");

    ByteReader reader(writer.bytes());
    EXPECT_EQ(reader.readText(), "hé");
    EXPECT_EQ(reader.readInt32(), -2);
    EXPECT_EQ(reader.readDouble(), 0.1);
    // The two bytes left hold 500, which is read as a text length with nothing behind it.
    EXPECT_THROW(reader.readText(), Error);
    // 70,000 is more than the two-byte length can state.
    EXPECT_THROW(writer.writeText(std::string(70'000, 'x')), Error);
}

TEST(Redaction, HidesSecretsAndKeepsTheRest) {
    // A secret ends where its notation ends it: at an ampersand or space, at an unescaped quote or
    // at the matching bracket, not at one inside a string. If the text is cut short, all the rest
    // is hidden.
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/spin?sessionid=a1&bet=5&key=k done", "http://h/spin?sessionid=***&bet=5&key=*** done"},
        {R"({"sessionKey": "a\"b","win":3})", R"({"sessionKey": ***,"win":3})"},
        {R"({"receipt":{"a":["}"]},"win":3})", R"({"receipt":***,"win":3})"},
        {R"("{\"purchaseToken\":\"a b\",\"id\":1}")", R"("{\"purchaseToken\":***,\"id\":1}")"},
        {"<user dtoken='a b' name='x'/>", "<user dtoken=*** name='x'/>"},
        {R"("token":"cut sho)", R"("token":***)"},
        {"Session error: no token", "Session error: no token"}};
    for (const auto& [text, redacted] : cases)
        EXPECT_EQ(redactSecrets(text), redacted);
}

using LogTest = test::RuntimeTest;

TEST_F(LogTest, NeverShowsASecret) {
    logLine("timed out: lobby/leaderboard?sessionid=abc");
    EXPECT_EQ(logLines().back(), "timed out: lobby/leaderboard?sessionid=***");
}

} // namespace
} // namespace solvenna
