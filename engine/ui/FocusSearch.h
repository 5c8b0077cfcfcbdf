#pragma once
// Where the focus goes next, worked out from where things are on screen: the nearest rectangle
// in the direction pressed, and the reading order Tab walks. Pure geometry, so a mirrored
// (right-to-left) layout is followed without knowing it is mirrored.
#include <optional>
#include <span>

#include "engine/ui/RectTransform.h"

namespace engine {

enum class FocusDirection { Up, Down, Left, Right };

// The index of the best rectangle in `direction` from `from`, or nullopt when nothing lies that
// way. A rectangle counts when its centre lies beyond `from`'s centre in that direction; the
// nearest wins, with sideways distance weighing more than distance along the way, so moving
// down a column never jumps to a nearer button of the next column.
std::optional<size_t> FindInDirection(const CanvasRect& from, std::span<const CanvasRect> candidates,
                                      FocusDirection direction);

// The index `step` places (+1 or -1) from `current` in reading order (rows top to bottom, then
// left to right; right to left when `rightToLeft`), wrapping around. `current` may be nullopt
// (nothing focused): the first (or, going back, the last) in reading order.
std::optional<size_t> StepInReadingOrder(std::span<const CanvasRect> rects, std::optional<size_t> current, int step,
                                         bool rightToLeft = false);

}  // namespace engine
