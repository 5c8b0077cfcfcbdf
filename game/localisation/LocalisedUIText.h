#pragma once
// Translates the basic UI text on its own scene object once, when it starts.
#include "game/localisation/LabelKinds.h"
#include "game/localisation/OneShotTranslator.h"

namespace Localisationw::Scripts {

class LocalisedUIText : public OneShotTranslator<UITextLabel> {};

}  // namespace Localisationw::Scripts
