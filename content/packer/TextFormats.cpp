/*
 * Builds XML from nested lists through a pugixml tree, and language data as a plain run of keys
 * and texts, each behind its own length.
 */
#include "Formats.h"

#include <pugixml.hpp>
#include <sstream>

namespace solvenna::packer {
namespace {

/// An element is a list: its name, then attribute objects, child elements and texts in any order.
void appendElement(pugi::xml_node parent, const Json& element) {
    pugi::xml_node node = parent.append_child(element.at(0).get<std::string>().c_str());
    for (std::size_t i = 1; i < element.size(); ++i) {
        const Json& item = element[i];
        if (item.is_object()) {
            for (const auto& [name, value] : item.items()) {
                // A null value leaves the attribute out, and a null item further down adds
                // nothing, so a source can make either conditional.
                if (!value.is_null()) {
                    node.append_attribute(name.c_str()).set_value(plainText(value, ",").c_str());
                }
            }
        } else if (item.is_array()) {
            appendElement(node, item);
        } else if (!item.is_null()) {
            node.append_child(pugi::node_pcdata).set_value(plainText(item, "").c_str());
        }
    }
}

// Puts the size in front as two bytes, high byte first: 300 bytes of text start with 0x01 0x2C.
// The size counts bytes, not characters, and two bytes hold no more than 65535.
std::string withLength(const std::string& text) {
    constexpr std::size_t LONGEST = 0xFFFF;
    if (text.size() > LONGEST) {
        throw std::runtime_error("a text is longer than 65535 bytes");
    }
    return std::string{static_cast<char>(text.size() >> 8), static_cast<char>(text.size() & 0xFF)} + text;
}

} // namespace

std::string encodeXml(const Json& element) {
    pugi::xml_document document;
    appendElement(document, element);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

std::string encodeLanguage(const Json& texts) {
    std::string bytes;
    // A Json object keeps its keys sorted, so equal texts give equal bytes.
    for (const auto& [key, text] : texts.items()) {
        bytes += withLength(key) + withLength(text.get<std::string>());
    }
    return bytes;
}

} // namespace solvenna::packer
