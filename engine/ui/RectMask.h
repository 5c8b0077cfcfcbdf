#pragma once
// Clips everything below it to its rectangle, for drawing and for pointers (a scroll view's
// viewport). Masks nest by intersection.
#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
