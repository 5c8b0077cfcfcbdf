#pragma once
// Mirrors a UI tree left for right, for languages that read right to left: rectangles swap
// sides (anchors, pivots, offsets), labels swap their alignment, rows run the other way, bars
// and sliders fill from the other end, and pictures that point somewhere (a back arrow) turn round. Mirroring twice restores the tree.
#include "engine/core/Component.h"

namespace engine {

class Transform;

// Marks a picture whose meaning has a direction (arrows): mirrored, it turns round.
class DirectionalIcon : public Component {};

// Marks a subtree that keeps its sides when its screen mirrors (a scrolling list read in play
// order, the riding controls under the thumbs).
class KeepsItsSides : public Component {};

void MirrorHorizontally(Transform& root);

}  // namespace engine
