/*
 * Checks Value, which holds JSON data, and Xml, which holds element trees. Looking up something
 * missing gives an absent result that can be looked into further, but changing it throws. Numbers
 * read with numberAt or numbersAt give way to the caller's fallback when they are malformed, and
 * the ValueReading tests count the log lines this leaves. Malformed text makes parse throw an
 * Error that names the cause.
 */
#include "platform/core/Value.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/core/Xml.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <cmath>

namespace solvenna {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Joins count views of the text with nothing between them, which makes the deeply nested inputs
// below.
std::string repeat(std::string_view text, std::size_t count) {
    return join(std::vector(count, text), "");
}

TEST(Value, AbsentIsNeitherNullNorZero) {
    const Value reply = R"({"none": null, "zero": 0, "list": [1]})"_value;
    // A chain of unknown keys, a negative index, one past the end and a key looked up in a number
    // all give an absent value.
    for (const Value& missing : {reply["x"]["y"][3], reply["list"][-1], reply["list"][1], reply["zero"]["x"]}) {
        EXPECT_TRUE(missing.isAbsent());
        EXPECT_TRUE(std::isnan(missing.number()));
        EXPECT_EQ(missing.integer(), 0);
        EXPECT_EQ(missing.text(), "");
        EXPECT_EQ(missing.begin(), missing.end());
    }
    EXPECT_TRUE(reply.has("none"));
    // A null is a member that is there, yet it yields the fallback, while a real 0 is kept.
    EXPECT_EQ(reply["none"].integerOr(7), 7);
    EXPECT_EQ(reply["zero"].integerOr(7), 0);
}

using ValueReading = test::RuntimeTest;

TEST_F(ValueReading, ANumberFromOutsideIsFiniteOrTheCallersFallback) {
    Value reply = R"({"win": 12.5, "text": " 1200.5 ", "zero": "0", "flag": true, "blank": "", "grouped": "1,200",
                      "none": null, "list": [5], "object": {"a": 1}})"_value;
    // JSON has no way to write infinity or NaN, so these are set by hand.
    reply.set("infinite", HUGE_VAL);
    reply.set("nan", NOT_A_NUMBER);
    struct Case {
        const char* key;
        double read;
        bool logged;
    };
    // A missing key gives the fallback silently, whereas a value that is there but unusable also
    // logs a line. A list of one number is not read as that number.
    for (const auto& [key, read, logged] : {Case{"win", 12.5, false},
                                            {"text", 1200.5, false},
                                            {"zero", 0, false},
                                            {"flag", 1, false},
                                            {"absent", 7, false},
                                            {"blank", 7, true},
                                            {"grouped", 7, true},
                                            {"none", 7, true},
                                            {"list", 7, true},
                                            {"object", 7, true},
                                            {"infinite", 7, true},
                                            {"nan", 7, true}}) {
        SCOPED_TRACE(key);
        const std::size_t before = logLines().size();
        EXPECT_EQ(reply.numberAt(key, 7), read);
        // Ends the test on a mismatch, so that the last line is not read below when none was
        // logged.
        ASSERT_EQ(logLines().size(), before + (logged ? 1 : 0));
        if (logged) {
            EXPECT_THAT(logLines().back(), AllOf(HasSubstr(concat('"', key, '"')), HasSubstr("taking 7")));
        }
    }
    // "blank" logged the first line and "grouped" the second, which quotes the text it refused.
    EXPECT_THAT(logLines()[1], HasSubstr(R"("1,200")"));
    EXPECT_TRUE(std::isnan(reply.numberAt("none", NOT_A_NUMBER)));
    // A list takes an index written as text.
    EXPECT_EQ(reply["list"].numberAt("0", -1), 5);
}

TEST_F(ValueReading, AListOfNumbersFromOutsideHasTheFallbackForEachMalformedItem) {
    const Value list = R"([2.5, "3", null, "x", [1], {"a": 1}, ""])"_value;
    EXPECT_THAT(list.numbersAt(-1), ElementsAre(2.5, 3, -1, -1, -1, -1, -1));
    // One line for each of the five malformed items. The second is for "x" and names its index, 3.
    EXPECT_EQ(logLines().size(), 5u);
    EXPECT_THAT(logLines()[1], HasSubstr(R"("3": "x")"));
    EXPECT_THAT(R"({"a": 4, "b": "no"})"_value.numbersAt(0), ElementsAre(4, 0));
    EXPECT_THAT(Value().numbersAt(0), ElementsAre());
}

TEST(Value, Converts) {
    const Value list = R"(["12.5", 0.10, true, null, [1, [2]], "0", "", 0])"_value;
    // No fallback is asked for here: what cannot be read as a number counts as 0, and 12.5 is cut
    // to 12.
    EXPECT_THAT(list.integers(), ElementsAre(12, 0, 1, 0, 0, 0, 0, 0));
    EXPECT_THAT(list.texts(), ElementsAre("12.5", "0.1", "true", "", "1,2", "0", "", "0"));
    std::string truths;
    for (const Value& item : list)
        truths += item.truthy() ? 'y' : 'n';
    // The text "0" is true because it is not empty; null, "" and the number 0 are false.
    EXPECT_EQ(truths, "yyynyynn");
    // Plain comparison keeps text and number apart, while looselyEquals converts, though not null
    // to 0.
    EXPECT_NE(list[5], 0);
    EXPECT_TRUE(list[5].looselyEquals(0));
    EXPECT_FALSE(list[3].looselyEquals(0));
    // A number finds the member with that name, and a text finds the list item at that index.
    EXPECT_EQ(R"({"2": "b"})"_value[2], "b");
    EXPECT_EQ(list["2"], true);
}

TEST(Value, KeepsArrivalOrderThroughJson) {
    // Names that look like numbers keep their place instead of being sorted, and a number beyond
    // 32 bits is written in full.
    const std::string json = R"({"z":1,"10":[0.5,null,false],"2":{"t":"é\n\""},"big":1750000000000})";
    EXPECT_EQ(Value::parse(json).toJson(), json);
    // An absent member is left out, NaN becomes null and an invalid byte becomes the replacement
    // character.
    EXPECT_EQ(Value::object({{"gone", {}}, {"nan", NOT_A_NUMBER}, {"bad", "\xFF"}}).toJson(),
              "{\"nan\":null,\"bad\":\"\uFFFD\"}");
}

TEST(Value, CopiesShareEditsAndClonesDoNot) {
    const Value reply = Value::object({{"user", Value::object({{"level", 1}})}, {"wins", Value::array({5})}});
    const Value before = reply.clone();
    // Indexing gives a handle to the same data, so the edit shows in reply although reply is
    // const.
    reply["user"].set("level", 2);
    // Index 1 did not exist yet and is filled with null.
    reply["wins"].set(2, 9);
    EXPECT_EQ(reply.toJson(), R"({"user":{"level":2},"wins":[5,null,9]})");
    // The members stand in another order here, which equality ignores.
    EXPECT_EQ(before, R"({"wins":[5],"user":{"level":1}})"_value);

    EXPECT_THROW(reply["nobody"].set("level", 2), Error);
    // Pushing reply into a list of its own would make it contain itself.
    EXPECT_THROW(reply["wins"].push(reply), Error);
    // An index this far out is refused rather than filled up to with nulls.
    EXPECT_THROW(reply["wins"].set(2'000'000'000, 1), Error);
}

TEST(Value, CanBeEditedWhileItIsWalked) {
    Value list = Value::array({1, 2, 3, 4});
    std::vector<int> seen;
    for (const Value& item : list) {
        // Each round takes one item off the end: 4 goes while 1 is seen, 3 goes while 2 is seen,
        // and then the walk has reached the end.
        list.remove(list.size() - 1);
        seen.push_back(item.integer());
    }
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST(Value, LargeObjectsStayConsistent) {
    Value object;
    for (int number = 0; number < 100; ++number)
        object.set(concat('k', number), number);
    // Removing a member moves up those behind it, so the lookups of k50 and k4 must still find the
    // right ones.
    EXPECT_EQ(object.remove("k3"), 3);
    EXPECT_EQ(object["k50"], 50);
    // k3 was removed and so comes back at the end, while k99 is still there and keeps its place.
    object.set("k3", "again").set("k99", "last");
    EXPECT_EQ(object.size(), 100);
    EXPECT_EQ(object["k4"], 4);
    EXPECT_EQ(object.members().back(), Value::Member("k3", "again"));
}

TEST(Value, HostileJsonNamesItsCause) {
    for (const char* json : {"", "{\"a\":", "[1,]", "1 2", "<html>", "\"\xFF\"", "1e999"})
        EXPECT_THAT([&] { Value::parse(json); }, ThrowsMessage<Error>(HasSubstr("Malformed JSON at byte"))) << json;
    // The depth limit must strike before the missing closing brackets are noticed.
    EXPECT_THAT([] { Value::parse(repeat("[", 100'000)); }, ThrowsMessage<Error>(HasSubstr("nested deeper")));
    // The text breaks off inside a secret, so the message names the missing quote without
    // repeating what was read.
    EXPECT_THAT([] { Value::parse(R"({"token":"s3cr3t)"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("closing quote"), Not(HasSubstr("s3cr3t")))));
}

TEST(Xml, ReadsAndWalks) {
    const Xml game = Xml::parse(R"(<?xml version="1.0"?><!-- note -->
        <game rows="3" colour="0xFF" wild="TRUE" blank="">
            <lines><line id="1"/>text<other><line id="2"/></other><line id="3"/></lines>
            <title>A &amp; <![CDATA[<B>]]></title>
        </game>)");
    EXPECT_EQ(game.attribute("colour").integer(), 255);
    EXPECT_TRUE(game.attribute("wild").isTrue());
    EXPECT_TRUE(game.hasAttribute("blank"));
    EXPECT_EQ(game["no"]["such"].attribute("rows").integerOr(5), 5);
    EXPECT_EQ(game["title"].text(), "A & <B>");
    // children counts direct ones only and leaves out the line inside other. descendants finds all
    // three in document order, so the second has id 2.
    EXPECT_EQ(game["lines"].children("line").size(), 2U);
    EXPECT_EQ(game.descendants("line").at(1).attribute("id"), "2");
    EXPECT_TRUE(game.find("line").nextSibling().isText());
    // The line break and spaces before lines do not count as a child.
    EXPECT_EQ(game.firstChild(), game["lines"]);
}

TEST(Xml, ANodeOutlivesItsRoot) {
    // The root is a temporary that ends with this statement, so the inner node has to keep its
    // parent alive.
    const Xml inner = Xml::parse("<a><b/></a>")["b"];
    EXPECT_EQ(inner.parent().name(), "a");
}

TEST(Xml, BuildsEscapedText) {
    // Setting an attribute again replaces its value.
    const Xml root = Xml::element("a").setAttribute("n", 1).setAttribute("n", "\"<");
    // append returns the new child, so the text goes into b and not into root.
    root.append("b").appendText("x&y");
    root.append(Xml::parse("<c d='1'/>"));
    EXPECT_EQ(root.toString(), R"(<a n="&quot;&lt;"><b>x&amp;y</b><c d="1"/></a>)");
    EXPECT_THROW(root["missing"].append("e"), Error);
}

TEST(Xml, HostileTextNamesItsCause) {
    for (const char* text : {"", "plain", "<a>", "<a b=1/>"})
        EXPECT_THAT([&] { Xml::parse(text); }, ThrowsMessage<Error>(HasSubstr("Malformed XML"))) << text;
    EXPECT_THAT([] { Xml::parse("<a>\n<b>\n</a>"); }, ThrowsMessage<Error>(HasSubstr("line 3")));
    EXPECT_THAT([] { Xml::parse(repeat("<a>", 50'000) + repeat("</a>", 50'000)); },
                ThrowsMessage<Error>(HasSubstr("nested deeper")));
    // The declared entity is left as written instead of being replaced by the contents of the file
    // it names.
    EXPECT_EQ(Xml::parse(R"(<!DOCTYPE a [<!ENTITY e SYSTEM "file:///etc/passwd">]><a>&e;</a>)").text(), "&e;");
}

} // namespace
} // namespace solvenna
