#pragma once
// Layout groups that place their active children in order, so a screen built from rows and
// buttons closes up when one of them is hidden and makes room when one is added:
//   VerticalStack  children top to bottom (each keeps its own height and its x placement); the
//                  group's own height follows its content when fitHeight is set.
//   HorizontalRow  children side by side, centred as a group (each keeps its width); reversed
//                  runs them right to left, for languages that read that way.
// Both arrange when they are enabled and late in every frame, after the frame's changes.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class VerticalStack : public UIBehaviour {
public:
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    float spacing = 0.0f;
    bool fitHeight = true;
    // With fitHeight: a stack taller than this share of its parent's height is scaled down as a
    // whole (words, buttons and hit areas alike) so it stays on screen. 0: never scaled.
    float maxParentHeightShare = 0.0f;

    void Arrange();
    void OnEnable() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }
};

class HorizontalRow : public UIBehaviour {
public:
    float spacing = 0.0f;
    bool reversed = false;

    void Arrange();
    void OnEnable() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }
};

}  // namespace engine
