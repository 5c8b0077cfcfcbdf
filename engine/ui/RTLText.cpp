/*
 * Turns the label's option flags into the ShapingOptions that Shaping() returns, choosing them by
 * whether the current text needs right-to-left layout.
 */
#include "engine/ui/RTLText.h"

#include "engine/text/Utf8.h"

namespace engine {

void RTLText::SetText(std::string value) {
    AdvancedTextUI::SetText(std::move(value));
    // Comes after the base call because it reads text() to pick the direction.
    Rebuild();
}

void RTLText::Rebuild() {
    ShapingOptions options;
    const bool rightToLeft = forceShaping || ContainsRightToLeft(DecodeUtf8(text()));
    if (rightToLeft) {
        options.direction = forceShaping ? TextDirection::RightToLeft : TextDirection::Auto;
        options.arabicIndicDigits = !keepDigits;
        options.persianForms = persianForms;
        options.richText = richText() && keepRichTextTags;
    } else {
        options.direction = TextDirection::LeftToRight;
        options.richText = richText();
    }
    _applied = options;
}

}  // namespace engine
