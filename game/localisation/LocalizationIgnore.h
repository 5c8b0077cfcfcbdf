#pragma once
// Marks a label that shows no words (numbers, names) and so is left as it is.
#include "engine/core/Component.h"

namespace Localisationw::Scripts {

class LocalizationIgnore : public engine::Component {};

}  // namespace Localisationw::Scripts
