#pragma once
// Translates the advanced text label, UI or world form on its own scene object once, when it starts.
#include "game/localisation/LabelKinds.h"
#include "game/localisation/OneShotTranslator.h"

namespace Localisationw::Scripts {

class LocalisedRichText : public OneShotTranslator<RichTextLabel> {};

}  // namespace Localisationw::Scripts
