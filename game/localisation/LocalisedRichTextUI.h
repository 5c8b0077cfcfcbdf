#pragma once
// Translates the advanced text label in its UI form on its own scene object once, when it starts.
#include "game/localisation/LabelKinds.h"
#include "game/localisation/OneShotTranslator.h"

namespace Localisationw::Scripts {

class LocalisedRichTextUI : public OneShotTranslator<RichTextUILabel> {};

}  // namespace Localisationw::Scripts
