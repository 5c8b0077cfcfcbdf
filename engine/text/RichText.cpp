/*
 * Splits marked-up text into plain characters and a style index for each one. ParseRichText walks
 * the source; at a '<' it asks ReadTag for a tag and StyleStack to apply it, and a tag that either
 * refuses stays in the text. StyleStack keeps the open tags and adds styles to the output's table
 * as characters need them. The text and styleOf arrays grow together and must keep equal lengths.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace engine {

namespace {

std::optional<glm::vec4> ParseColor(const std::string& value) {
    static const std::pair<const char*, glm::vec4> kNamed[] = {
        {"white", {1, 1, 1, 1}},  {"black", {0, 0, 0, 1}},       {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},  {"blue", {0, 0, 1, 1}},        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    // Names match exactly, including case; "Red" is not a colour here.
    for (auto& [name, color] : kNamed)
        if (value == name) return color;
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    if (value[0] != '#') return std::nullopt;
    glm::vec4 color{1.0f};
    // Seven characters give three channels and nine give four, so alpha stays 1 for the short
    // form. "#FF8000" becomes 1, 0.502, 0, 1.
    for (size_t i = 0; i * 2 + 1 < value.size(); ++i) {
        unsigned byte = 0;
        const char* first = value.data() + 1 + i * 2;
        auto [ptr, ec] = std::from_chars(first, first + 2, byte, 16);
        // The pointer check refuses a pair such as "F!", where only the first digit parses.
        if (ec != std::errc() || ptr != first + 2) return std::nullopt;
        color[static_cast<int>(i)] = byte / 255.0f;
    }
    return color;
}

// Returns a scale relative to the base size: "150%" gives 1.5, and "30" with a base of 20 also
// gives 1.5. Trailing characters, as in "30px", make it fail.
std::optional<float> ParseSize(const std::string& value, float baseFontSize) {
    bool percent = !value.empty() && value.back() == '%';
    std::string digits = percent ? value.substr(0, value.size() - 1) : value;
    float number = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec != std::errc() || ptr != digits.data() + digits.size() || number <= 0) return std::nullopt;
    if (percent) return number / 100.0f;
    return baseFontSize > 0 ? number / baseFontSize : 1.0f;
}

struct Tag {
    std::string name;
    std::string value;
    bool closing = false;
    size_t length = 0;   // characters from '<' to '>' inclusive
};

std::optional<Tag> ReadTag(const std::u32string& s, size_t at) {
    size_t end = s.find(U'>', at);
    // Limits how far a '<' may reach for its '>', so a stray one in long text is not read as a
    // tag.
    if (end == std::u32string::npos || end - at > 64) return std::nullopt;
    std::string body;
    for (size_t i = at + 1; i < end; ++i) {
        // Only printable ASCII passes, which makes the narrowing cast below lossless.
        if (s[i] > 0x7E || s[i] < 0x20) return std::nullopt;
        body += static_cast<char>(s[i]);
    }
    Tag tag;
    tag.length = end - at + 1;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.erase(0, 1);
    }
    size_t eq = body.find('=');
    // Without '=', eq is npos and the whole body becomes the name.
    tag.name = body.substr(0, eq);
    if (eq != std::string::npos) tag.value = body.substr(eq + 1);
    if (tag.value.size() >= 2 && (tag.value.front() == '"' || tag.value.front() == '\'') &&
        tag.value.back() == tag.value.front())
        tag.value = tag.value.substr(1, tag.value.size() - 2);
    return tag;
}

class StyleStack {
public:
    // The default style takes index 0, so unstyled text refers to it.
    explicit StyleStack(StyledText& out) : _out(out) { _out.styles.push_back({}); }

    // Applies the tag; false when it is not a tag we know (then it stays as text).
    bool Apply(const Tag& tag, float baseFontSize) {
        // Starts from the current style, so each stack entry holds a complete style and the top
        // one alone decides how text looks.
        CharStyle next = Current();
        if (tag.closing) return Pop(tag.name);
        if (tag.name == "color") {
            auto color = ParseColor(tag.value);
            if (!color) return false;
            next.color = *color;
        } else if (tag.name == "size") {
            auto size = ParseSize(tag.value, baseFontSize);
            if (!size) return false;
            // Replaces the outer scale instead of multiplying it: 50% inside 200% gives 0.5, not
            // 1.
            next.sizeScale = *size;
        } else if (tag.name == "b" && tag.value.empty()) {
            next.bold = true;
        } else if (tag.name == "i" && tag.value.empty()) {
            next.italic = true;
        } else if (tag.name == "u" && tag.value.empty()) {
        } else {
            return false;
        }
        _stack.push_back({tag.name, next});
        return true;
    }

    // Reuses an equal style's index, so text after a closing tag returns to its earlier entry.
    // Called per character, so a tag pair around nothing adds no style.
    uint16_t CurrentIndex() {
        const CharStyle style = Current();
        auto it = std::find(_out.styles.begin(), _out.styles.end(), style);
        if (it != _out.styles.end()) return static_cast<uint16_t>(it - _out.styles.begin());
        _out.styles.push_back(style);
        return static_cast<uint16_t>(_out.styles.size() - 1);
    }

private:
    CharStyle Current() const { return _stack.empty() ? CharStyle{} : _stack.back().style; }
    bool Pop(const std::string& name) {
        // Searches from the top, so the innermost open tag of that name closes; false when none is
        // open, which leaves the closing tag as text.
        for (size_t i = _stack.size(); i-- > 0;)
            if (_stack[i].name == name) {
                _stack.erase(_stack.begin() + static_cast<long>(i));
                return true;
            }
        return false;
    }
    struct Entry { std::string name; CharStyle style; };
    StyledText& _out;
    std::vector<Entry> _stack;
};

}  // namespace

StyledText ParseRichText(const std::u32string& source, bool parseTags, float baseFontSize) {
    StyledText out;
    StyleStack styles(out);
    out.text.reserve(source.size());
    out.styleOf.reserve(source.size());
    for (size_t i = 0; i < source.size();) {
        if (parseTags && source[i] == U'<') {
            if (auto tag = ReadTag(source, i); tag && styles.Apply(*tag, baseFontSize)) {
                i += tag->length;
                continue;
            }
        }
        // After a refused tag only the '<' is copied and scanning resumes right behind it, so a
        // tag inside is still found: "<foo<b>x" gives "<foox" with a bold x.
        out.text.push_back(source[i]);
        out.styleOf.push_back(styles.CurrentIndex());
        ++i;
    }
    return out;
}

}  // namespace engine
