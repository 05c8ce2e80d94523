/*
 * Turns XML text into typed values, both for rows of attributes and for single elements. For a
 * row, `textOf` settles which text applies, and the member's type then selects the `readXmlText`
 * overload that converts it. The element lookups walk siblings and descendants, and take an
 * element's text only from its first child.
 */
#include "engine/basecore/xml/CXmlObjectReader.h"

#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

Value firstText(const Xml& element) {
    const Xml first = element.firstChild();
    return first.isText() ? Value(first.text()) : Value();
}

} // namespace

void readXmlText(std::string_view text, std::string& member) {
    member = text;
}

void readXmlText(std::string_view text, int& member) {
    member = toInt(text);
}

void readXmlText(std::string_view text, std::uint32_t& member) {
    member = toUint(text);
}

void readXmlText(std::string_view text, double& member) {
    member = toNumber(text);
}

// Any other text gives false, "1" and "yes" included.
void readXmlText(std::string_view text, bool& member) {
    member = equalsIgnoringCase(text, "true");
}

void readXmlText(std::string_view text, std::vector<int>& member) {
    member = splitInts(text);
}

void readXmlText(std::string_view text, std::vector<std::string>& member) {
    member = text.empty() ? std::vector<std::string>{} : split(text, ",");
}

void readXmlText(std::string_view text, std::vector<std::vector<int>>& member) {
    member.clear();
    if (text.empty())
        return;
    // The first and last characters of a group are cut off as its brackets without a look at them:
    // "[1,2];[3]" gives {1, 2} and {3}. A group under three characters, such as "[]", has nothing
    // between them and becomes {0}, not an empty list.
    for (const std::string& group : split(text, ";"))
        member.push_back(group.size() < 3 ? std::vector{0} : splitInts(group.substr(1, group.size() - 2)));
}

std::optional<std::string> CXmlObjectReader::textOf(const Xml& node, const char* attribute, const char* fallback) {
    if (!fallback && !node.hasAttribute(attribute))
        return std::nullopt;
    const std::string text = node.attribute(attribute).text();
    // Without a fallback, an attribute that is present but empty passes on "", so the member is
    // still overwritten.
    return text.empty() && fallback ? fallback : text;
}

Xml CXmlObjectReader::FindNode(const Xml& first, std::string_view name) {
    // A node is tested before its descendants, and these before the next sibling, so a match deep
    // inside the first sibling wins over a later sibling that matches itself.
    for (Xml node = first; node; node = node.nextSibling())
        if (Xml found = node.name() == name ? node : node.find(name))
            return found;
    return {};
}

Value CXmlObjectReader::FindNodeVal(const Xml& first, std::string_view name) {
    return firstText(FindNode(first, name));
}

Value CXmlObjectReader::ParseSerializedVal(const Xml& document, std::string_view type) {
    for (const Xml& element : document.children(type)) {
        // Elements without content are passed over; for the three known types the first one with a
        // child decides.
        if (!element.firstChild())
            continue;
        const Value text = firstText(element);
        if (type == "string")
            return text;
        if (type == "int")
            return text.integer();
        if (type == "double")
            return text.number();
    }
    return {};
}

} // namespace solvenna::engine
