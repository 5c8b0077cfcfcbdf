#pragma once
// The shaping options every localised right-to-left label uses, whatever the language: digits as
// written, rich-text tags kept intact, no Persian letter forms.
#include "game/localisation/LabelKinds.h"

namespace Localisationw::Scripts {

inline void ApplyCommonShapingOptions(RTLTextLabel& label) {
    label.keepDigits = true;
    label.keepRichTextTags = true;
    label.persianForms = false;
}

}  // namespace Localisationw::Scripts
