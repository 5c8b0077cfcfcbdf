#pragma once
// Translates the 3D text mesh on its own scene object once, when it starts.
#include "game/localisation/LabelKinds.h"
#include "game/localisation/OneShotTranslator.h"

namespace Localisationw::Scripts {

class LocalisedTextMesh : public OneShotTranslator<TextMeshLabel> {};

}  // namespace Localisationw::Scripts
