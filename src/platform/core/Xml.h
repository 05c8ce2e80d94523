// A handle on a node of an XML tree. As with `Value`, a missing path is absent and reading it never throws.
//
//     const Xml game = Xml::parse(bytes);
//     const int rows = game["params"].attribute("rows").integerOr(3);
//     for (const Xml& line : game["lines"].children("line")) ...
#pragma once

#include "platform/core/Value.h"

namespace solvenna {

/// Copies share the node, and every handle keeps its whole tree alive. Comments, declarations and texts of nothing but
/// white space are dropped in reading; entities that a document declares are never expanded.
class Xml {
public:
    /// How deep elements may nest in XML text.
    static constexpr int MAX_DEPTH = 128;

    /// An absent node.
    Xml() = default;

    /// The root element of the text. Throws an `Error` that names the cause and the place.
    static Xml parse(std::string_view text);
    /// Absent where `parse` throws.
    static Xml tryParse(std::string_view text);
    /// The nameless node above the root element, or above several top-level elements.
    static Xml parseDocument(std::string_view text);
    /// A new tree of one element.
    static Xml element(std::string_view name);

    bool exists() const { return node_ != nullptr; }
    explicit operator bool() const { return exists(); }
    bool isText() const;
    /// "" for anything but an element.
    std::string name() const;

    /// A text, or absent.
    Value attribute(std::string_view name) const;
    bool hasAttribute(std::string_view name) const;
    /// In document order.
    std::vector<Value::Member> attributes() const;

    /// A text node's text, or the texts directly inside an element, joined.
    std::string text() const;
    /// `text` ready for conversion; absent for an absent node.
    Value value() const;

    /// The first child element of that name.
    Xml child(std::string_view name) const;
    Xml operator[](std::string_view name) const { return child(name); }
    /// The child elements, or those of that name.
    std::vector<Xml> children(std::string_view name = {}) const;
    /// The elements of that name at any depth below, in document order.
    std::vector<Xml> descendants(std::string_view name) const;
    /// The first of `descendants`.
    Xml find(std::string_view name) const;

    /// Walking node by node, text nodes included.
    std::vector<Xml> nodes() const;
    Xml firstChild() const;
    Xml nextSibling() const;
    Xml parent() const;

    /// Building. Each throws an `Error` on an absent node or a text node. `append` returns the new child, and appends a
    /// copy when given a node; the others return this node.
    Xml setAttribute(std::string_view name, const Value& value) const;
    Xml append(std::string_view name) const;
    Xml append(const Xml& original) const;
    Xml appendText(std::string_view text) const;

    /// The node and all inside it as compact XML text.
    std::string toString() const;

    /// Whether both are the same node.
    bool operator==(const Xml& other) const { return node_ == other.node_; }

private:
    struct Tree;

    Xml(std::shared_ptr<Tree> tree, void* node);
    void requireEditable() const;

    std::shared_ptr<Tree> tree_;
    void* node_ = nullptr;
};

} // namespace solvenna
