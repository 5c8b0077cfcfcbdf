#pragma once
// A parsed XML document with XPath selection (pugixml inside). Parsing never throws: a document
// that is not well-formed leaves Parse() false and Error() saying where and what went wrong.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace engine {

// 1-based line and column (columns count characters, not bytes).
struct TextPosition {
    int line = 0;
    int column = 0;
};

struct XmlError {
    TextPosition position;
    std::string description;  // what the parser found, in the parser's words
};

// A handle to an element of a live XmlDocument; invalid once the document is cleared or gone.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(pugi::xml_node_struct* node) : _node(node) {}

    bool IsValid() const { return _node != nullptr; }
    std::string_view Name() const;
    bool HasAttribute(std::string_view name) const;
    std::string_view Attribute(std::string_view name) const;  // empty when absent
    // The text of every descendant text and CDATA node, in document order, entities decoded.
    std::string InnerText() const;

private:
    friend class XmlDocument;
    pugi::xml_node_struct* _node = nullptr;
};

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    // Replaces the document by `text` parsed as one well-formed XML document (one root element).
    bool Parse(std::string_view text);
    bool IsLoaded() const { return _loaded; }
    const XmlError& Error() const { return _error; }
    void Clear();

    // Nodes the XPath expression selects, in document order. An expression that does not compile
    // selects nothing and leaves its reason in Error().
    std::vector<XmlNode> SelectNodes(const char* xpath);

    // Where a node starts in the parsed text.
    TextPosition PositionOf(const XmlNode& node) const;

private:
    struct Impl;
    TextPosition PositionOfOffset(std::ptrdiff_t offset) const;

    std::unique_ptr<Impl> _impl;
    bool _loaded = false;
    XmlError _error;
};

}  // namespace engine
