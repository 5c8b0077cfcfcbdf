/*
 * Parses text into a pugixml tree and hands out light node handles that point into it. Parse keeps
 * its own copy of the text beside the tree, because the parser reports places as byte offsets and
 * PositionOfOffset needs the bytes to count lines and columns. Handles, and the string views read
 * through them, last until the tree is reset by Clear or the next Parse, or destroyed.
 */
#include "engine/xml/XmlDocument.h"

#include <pugixml.hpp>

namespace engine {

namespace {

pugi::xml_node Wrap(pugi::xml_node_struct* node) {
    return pugi::xml_node(node);
}

// Continuation bytes look like 10xxxxxx. "é" is C3 A9, and A9 & C0 gives 80, so the pair advances
// the column once.
bool IsUtf8Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Collects the character data under an element; markup of child elements is dropped.
class InnerTextWalker : public pugi::xml_tree_walker {
public:
    std::string text;
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
        return true;
    }
};

}  // namespace

struct XmlDocument::Impl {
    pugi::xml_document document;
    std::string text;  // kept to turn parser offsets into lines and columns
};

std::string_view XmlNode::Name() const {
    return _node ? Wrap(_node).name() : std::string_view();
}

bool XmlNode::HasAttribute(std::string_view name) const {
    if (!_node) return false;
    return static_cast<bool>(Wrap(_node).attribute(std::string(name).c_str()));
}

// The temporary string only supplies the terminating zero for the lookup; the returned view points
// into the tree. An attribute that is present but empty looks the same as an absent one here, so
// use HasAttribute to tell them apart.
std::string_view XmlNode::Attribute(std::string_view name) const {
    if (!_node) return {};
    return Wrap(_node).attribute(std::string(name).c_str()).value();
}

std::string XmlNode::InnerText() const {
    if (!_node) return {};
    pugi::xml_node node = Wrap(_node);
    // Fast path for the usual entry: a single text child.
    pugi::xml_node first = node.first_child();
    if (first && !first.next_sibling() && (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata))
        return first.value();
    // Mixed content needs the walk: "<a>x<b>y</b>z</a>" gives "xyz".
    InnerTextWalker walker;
    node.traverse(walker);
    return std::move(walker.text);
}

XmlDocument::XmlDocument() : _impl(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;
// Moving hands over the Impl pointer, so the tree stays where it is and existing handles follow it
// to the new owner.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

void XmlDocument::Clear() {
    _impl->document.reset();
    _impl->text.clear();
    _loaded = false;
    _error = {};
}

bool XmlDocument::Parse(std::string_view text) {
    // The old tree goes first, so `text` must not be a view into this document's own strings.
    Clear();
    _impl->text.assign(text);
    pugi::xml_parse_result result =
        _impl->document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        // The position comes from the kept text, which survives the reset of the tree.
        _error = {PositionOfOffset(result.offset), result.description()};
        _impl->document.reset();
        return false;
    }
    // The parser accepts fragments; a document has exactly one root element.
    int roots = 0;
    for (pugi::xml_node child : _impl->document.children()) {
        if (child.type() != pugi::node_element) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                _error = {PositionOfOffset(child.offset_debug()), "Text outside the root element"};
                _impl->document.reset();
                return false;
            }
            continue;
        }
        if (++roots > 1) {
            // The position must be read before the reset, which destroys the child node.
            _error = {PositionOf(XmlNode(child.internal_object())), "More than one root element"};
            _impl->document.reset();
            return false;
        }
    }
    _loaded = true;
    return true;
}

std::vector<XmlNode> XmlDocument::SelectNodes(const char* xpath) {
    std::vector<XmlNode> nodes;
    if (!_loaded) return nodes;
    try {
        pugi::xpath_node_set selected = _impl->document.select_nodes(xpath);
        nodes.reserve(selected.size());
        // An expression that selects attributes, such as "//@id", yields entries without a node,
        // and these are skipped.
        for (const pugi::xpath_node& n : selected)
            if (n.node()) nodes.emplace_back(n.node().internal_object());
    } catch (const pugi::xpath_exception& e) {
        _error = {{}, std::string("Bad XPath expression '") + xpath + "': " + e.what()};
        nodes.clear();
    }
    return nodes;
}

TextPosition XmlDocument::PositionOf(const XmlNode& node) const {
    if (!node._node) return {};
    // The parser records where an element's name starts; point at its '<' instead.
    std::ptrdiff_t offset = Wrap(node._node).offset_debug();
    if (offset > 0 && static_cast<size_t>(offset) <= _impl->text.size() && _impl->text[offset - 1] == '<') --offset;
    return PositionOfOffset(offset);
}

TextPosition XmlDocument::PositionOfOffset(std::ptrdiff_t offset) const {
    const std::string& text = _impl->text;
    if (offset < 0) return {};
    size_t end = std::min(static_cast<size_t>(offset), text.size());
    TextPosition position{1, 1};
    for (size_t i = 0; i < end; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++position.line;
            position.column = 1;
        } else if (!IsUtf8Continuation(c) && c != '\r') {
            ++position.column;
        }
    }
    return position;
}

}  // namespace engine
