#pragma once
// The seam between whoever builds the UI (canvases) and the renderer: each frame, after the 3D
// scene, the renderer asks every registered provider for its draw list, in ascending order, and
// draws the lists on top of the scene in that order. The registry holds plain pointers: a
// provider removes itself before it goes (in its destructor too, since a runtime reset destroys
// components without disabling them first).
#include <vector>

#include "engine/render/UIDrawList.h"

namespace engine {

class UIDrawListProvider {
public:
    virtual ~UIDrawListProvider() = default;
    // Fills `out` (already cleared) for a canvas of `width` x `height` drawable pixels.
    virtual void BuildUIDrawList(UIDrawList& out, int width, int height) = 0;
};

class UIDrawListProviders {
public:
    // Lower order draws first (further back). Adding the same provider twice moves it.
    static void Add(UIDrawListProvider* provider, int order = 0);
    static void Remove(UIDrawListProvider* provider);
    // Providers in draw order.
    static const std::vector<UIDrawListProvider*>& InOrder();
    static void Clear();
};

}  // namespace engine
