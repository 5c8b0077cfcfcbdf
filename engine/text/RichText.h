#pragma once
// Rich-text tags in label text: <color=#RRGGBB[AA]> or <color=red>, <size=N> (font units of the
// label) or <size=N%>, <b>, <i>, <u>, each closed by </tag>. Tags are taken out of the text
// before shaping, so they never break a word's joining or get reordered; what they say rides
// along per character. Anything that is not a well-formed known tag stays in the text as written.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct CharStyle {
    glm::vec4 color{1.0f};
    float sizeScale = 1.0f;   // relative to the label's font size
    bool bold = false;
    bool italic = false;
    bool operator==(const CharStyle&) const = default;
};

struct StyledText {
    std::u32string text;             // plain text, tags removed
    std::vector<uint16_t> styleOf;   // per character of `text`, index into `styles`
    std::vector<CharStyle> styles;   // styles[0] is the base style
};

// `parseTags` false keeps every '<' literally.
StyledText ParseRichText(const std::u32string& source, bool parseTags, float baseFontSize);

}  // namespace engine
