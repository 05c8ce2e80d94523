/*
 * Reads, walks, edits and writes XML trees held by pugixml. `parseDocument` loads text into one
 * shared Tree, and each handle carries that tree plus a raw node pointer, so moving to another
 * node means wrapping the new pointer with the same tree. Null pugixml nodes answer reads with
 * empty results, which is why the readers need no checks of their own. Edits change the shared
 * tree in place, so other handles on it see them, and they first pass `requireEditable`.
 */
#include "platform/core/Xml.h"

#include "platform/core/Error.h"
#include "platform/core/Strings.h"

#include <pugixml.hpp>

#include <algorithm>

namespace solvenna {
namespace {

// A null pointer gives pugixml's null node, whose searches find nothing and whose strings are
// empty.
pugi::xml_node unwrap(void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

bool holdsText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// An empty name matches any element, but no text node.
bool isElementNamed(pugi::xml_node node, std::string_view name) {
    return node.type() == pugi::node_element && (name.empty() || name == node.name());
}

// `traverse` stops and returns false at the first node for which this returns false. Text nodes
// count as a level too.
struct DepthCheck : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node&) override { return depth() <= Xml::MAX_DEPTH; }
};

struct TextWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

} // namespace

struct Xml::Tree : pugi::xml_document {};

// Dropping the tree for a null node keeps an absent handle from holding a whole document in
// memory.
Xml::Xml(std::shared_ptr<Tree> tree, void* node) : tree_(node ? std::move(tree) : nullptr), node_(node) {}

// `load_buffer` copies the text, so the caller's buffer may go afterwards.
Xml Xml::parseDocument(std::string_view text) {
    const auto tree = std::make_shared<Tree>();
    const pugi::xml_parse_result result = tree->load_buffer(text.data(), text.size());
    if (!result) {
        const std::string_view before = text.substr(0, static_cast<std::size_t>(result.offset));
        const auto line = 1 + std::count(before.begin(), before.end(), '\n');
        throw Error(concat("Malformed XML in line ", line, ": ", result.description()));
    }
    if (DepthCheck check; !tree->traverse(check))
        throw Error(concat("XML is nested deeper than ", MAX_DEPTH, " levels"));
    return {tree, tree->internal_object()};
}

Xml Xml::parse(std::string_view text) {
    return parseDocument(text).child({});
}

Xml Xml::tryParse(std::string_view text) {
    try {
        return parse(text);
    } catch (const Error&) {
        return {};
    }
}

// The nameless node of an empty tree passes `requireEditable`, so `append` can build the first
// element.
Xml Xml::element(std::string_view name) {
    const auto tree = std::make_shared<Tree>();
    return Xml(tree, tree->internal_object()).append(name);
}

bool Xml::isText() const {
    return holdsText(unwrap(node_));
}

std::string Xml::name() const {
    return unwrap(node_).name();
}

Value Xml::attribute(std::string_view name) const {
    // pugixml needs a terminated string, which a view does not promise, hence the copy.
    const pugi::xml_attribute found = unwrap(node_).attribute(std::string(name).c_str());
    // An attribute with an empty value gives the text "", not absent, so `hasAttribute` is true
    // for it.
    return found ? Value(found.value()) : Value();
}

bool Xml::hasAttribute(std::string_view name) const {
    return attribute(name).exists();
}

std::vector<Value::Member> Xml::attributes() const {
    std::vector<Value::Member> all;
    for (const pugi::xml_attribute each : unwrap(node_).attributes())
        all.emplace_back(each.name(), each.value());
    return all;
}

std::string Xml::text() const {
    // An element's own value is empty and a text node has no children, so one path serves both.
    // `<a>1<b>2</b>3</a>` gives "13".
    std::string text = unwrap(node_).value();
    for (const pugi::xml_node each : unwrap(node_))
        if (holdsText(each))
            text += each.value();
    return text;
}

Value Xml::value() const {
    return exists() ? Value(text()) : Value();
}

Xml Xml::child(std::string_view name) const {
    const auto matches = [name](pugi::xml_node each) { return isElementNamed(each, name); };
    return {tree_, unwrap(node_).find_child(matches).internal_object()};
}

std::vector<Xml> Xml::children(std::string_view name) const {
    std::vector<Xml> found = nodes();
    std::erase_if(found, [name](const Xml& each) { return !isElementNamed(unwrap(each.node_), name); });
    return found;
}

std::vector<Xml> Xml::descendants(std::string_view name) const {
    std::vector<Xml> found;
    unwrap(node_).find_node([&](pugi::xml_node each) {
        if (isElementNamed(each, name))
            found.push_back(Xml(tree_, each.internal_object()));
        // Returning false keeps the search going, so the predicate collects its matches on a walk
        // through everything below.
        return false;
    });
    return found;
}

Xml Xml::find(std::string_view name) const {
    const auto matches = [name](pugi::xml_node each) { return isElementNamed(each, name); };
    return {tree_, unwrap(node_).find_node(matches).internal_object()};
}

std::vector<Xml> Xml::nodes() const {
    std::vector<Xml> all;
    for (Xml each = firstChild(); each; each = each.nextSibling())
        all.push_back(each);
    return all;
}

Xml Xml::firstChild() const {
    return {tree_, unwrap(node_).first_child().internal_object()};
}

Xml Xml::nextSibling() const {
    return {tree_, unwrap(node_).next_sibling().internal_object()};
}

// The root element's parent is the nameless document node, whose own parent is absent.
Xml Xml::parent() const {
    return {tree_, unwrap(node_).parent().internal_object()};
}

void Xml::requireEditable() const {
    if (!exists() || isText())
        throw Error("Cannot edit an XML node that is absent or a text");
}

Xml Xml::setAttribute(std::string_view name, const Value& value) const {
    requireEditable();
    const std::string key(name);
    // Looks for the attribute first, because appending blindly would give the element two of the
    // same name.
    pugi::xml_attribute target = unwrap(node_).attribute(key.c_str());
    if (!target)
        target = unwrap(node_).append_attribute(key.c_str());
    target.set_value(value.text().c_str());
    return *this;
}

Xml Xml::append(std::string_view name) const {
    requireEditable();
    return {tree_, unwrap(node_).append_child(std::string(name).c_str()).internal_object()};
}

// Copies the node with all below it, from another tree too. An absent original adds nothing and
// gives an absent handle.
Xml Xml::append(const Xml& original) const {
    requireEditable();
    return {tree_, unwrap(node_).append_copy(unwrap(original.node_)).internal_object()};
}

Xml Xml::appendText(std::string_view text) const {
    requireEditable();
    unwrap(node_).append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
    return *this;
}

std::string Xml::toString() const {
    TextWriter writer;
    unwrap(node_).print(writer, "", pugi::format_raw);
    return writer.text;
}

} // namespace solvenna
