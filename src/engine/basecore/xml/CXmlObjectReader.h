// Reads XML attributes into records by a table of rows: member, attribute and default. The member's type decides how
// the text is converted.
//
//     const XmlMembers<Fire> FIRE_MEMBERS{{&Fire::Count, "count", "0"}, {&Fire::Reels, "reels"}};
//     game.Fires = CXmlObjectReader::ParseNodeItems(node.firstChild(), "fire", FIRE_MEMBERS);
//
// An absent or empty attribute takes the default. A row without one leaves its member alone when the attribute is
// absent.
#pragma once

#include "platform/core/Xml.h"

#include <functional>

namespace solvenna::engine {

/// The conversions. Lists are split at "," and never trimmed; "[1,2];[3]" is a list of lists.
void readXmlText(std::string_view text, std::string& member);
void readXmlText(std::string_view text, int& member);
void readXmlText(std::string_view text, std::uint32_t& member);
void readXmlText(std::string_view text, double& member);
void readXmlText(std::string_view text, bool& member);
void readXmlText(std::string_view text, std::vector<int>& member);
void readXmlText(std::string_view text, std::vector<std::string>& member);
void readXmlText(std::string_view text, std::vector<std::vector<int>>& member);

/// For a member that tells "never read" from any value.
template <class T>
void readXmlText(std::string_view text, std::optional<T>& member) {
    readXmlText(text, member.emplace());
}

/// An empty text is no list at all.
template <class T>
void readXmlText(std::string_view text, std::optional<std::vector<T>>& member) {
    if (text.empty())
        member.reset();
    else
        readXmlText(text, member.emplace());
}

template <class Record>
struct XmlRow {
    template <class T, class Holder>
    XmlRow(T Holder::*member, const char* attributeName, const char* defaultText = nullptr)
        : read([member](Record& record, std::string_view text) { readXmlText(text, record.*member); }),
          attribute(attributeName),
          fallback(defaultText) {}

    std::function<void(Record&, std::string_view)> read;
    const char* attribute;
    const char* fallback;
};

template <class Record>
using XmlMembers = std::vector<XmlRow<Record>>;

class CXmlObjectReader {
public:
    template <class Record>
    static void FillObject(std::type_identity_t<Record>& target, const Xml& node, const XmlMembers<Record>& members) {
        for (const XmlRow<Record>& row : members)
            if (const auto text = textOf(node, row.attribute, row.fallback))
                row.read(target, *text);
    }

    template <class Record>
    static Record ReadObject(const Xml& node, const XmlMembers<Record>& members) {
        Record record{};
        FillObject(record, node, members);
        return record;
    }

    /// For a record whose own initial values are the defaults: only attributes that are not empty are read.
    template <class Record>
    static Record ReadOverDefaults(const Xml& node, const XmlMembers<Record>& members) {
        Record record{};
        for (const XmlRow<Record>& row : members)
            if (const std::string text = node.attribute(row.attribute).text(); !text.empty())
                row.read(record, text);
        return record;
    }

    /// A record for each element of that name among `first` and the siblings after it.
    template <class Record>
    static std::vector<Record> ParseNodeItems(const Xml& first, std::string_view name,
                                              const XmlMembers<Record>& members) {
        std::vector<Record> records;
        for (Xml node = first; node; node = node.nextSibling())
            if (node.name() == name)
                records.push_back(ReadObject(node, members));
        return records;
    }

    /// The first element of that name, depth first, in `first` and the siblings after it; else absent.
    static Xml FindNode(const Xml& first, std::string_view name);
    /// That element's text, or absent.
    static Value FindNodeVal(const Xml& first, std::string_view name);
    /// The value of the document's top-level element "string", "int" or "double", or absent.
    static Value ParseSerializedVal(const Xml& document, std::string_view type);

private:
    /// Nothing when the row does not apply.
    static std::optional<std::string> textOf(const Xml& node, const char* attribute, const char* fallback);
};

} // namespace solvenna::engine
