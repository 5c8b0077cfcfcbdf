#pragma once
// A marker of the Arabic scaling test scene; it does nothing.
#include "engine/core/Component.h"

namespace Localisationw::Scripts {

class TestArabicScaler : public engine::Component {};

}  // namespace Localisationw::Scripts
