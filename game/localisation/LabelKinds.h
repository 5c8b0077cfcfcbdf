#pragma once
// The engine's label kinds the localising components work on.
#include "engine/ui/RTLText.h"
#include "engine/ui/Text.h"

namespace Localisationw::Scripts {

using UITextLabel = engine::Text;                // the basic UI text
using RichTextLabel = engine::AdvancedText;      // the advanced label, UI or world form
using RichTextUILabel = engine::AdvancedTextUI;  // the advanced label, UI form only
using RichTextWorldLabel = engine::AdvancedTextWorld;
using RTLTextLabel = engine::RTLText;  // the right-to-left label
// The 3D text mesh: world-space text drawn by the renderer.
using TextMeshLabel = engine::AdvancedTextWorld;

}  // namespace Localisationw::Scripts
