#pragma once
// The right-to-left label: an advanced UI label that shapes Arabic script (joined letter forms
// from the font) and lays it out right to left, with the options the localised labels set:
//   keepDigits        0-9 stay as written (off: Arabic-Indic digits, Persian ones with persianForms)
//   keepRichTextTags  tags are taken out before shaping and applied after (off: they are plain
//                     text and get reordered with it)
//   persianForms      Persian yeh and kaf, Persian language rules
//   forceShaping      shape and order right to left even when the text has no right-to-left letter
// Options take effect at Rebuild(); setting the text rebuilds by itself.
#include "engine/ui/Text.h"

namespace engine {

class RTLText : public AdvancedTextUI {
public:
    bool keepDigits = true;
    bool keepRichTextTags = true;
    bool persianForms = false;
    bool forceShaping = false;

    void SetText(std::string text) override;
    // Applies the options and reshapes the current text.
    void Rebuild();
    // True when the last rebuild laid the text out right to left.
    bool isRightToLeft() const { return _applied.direction != TextDirection::LeftToRight; }

protected:
    ShapingOptions Shaping() const override { return _applied; }

private:
    ShapingOptions _applied = [] {
        ShapingOptions o;
        o.direction = TextDirection::LeftToRight;
        return o;
    }();
};

}  // namespace engine
