#pragma once
// Walks a canvas's tree in draw order (parents before children, siblings in order), gathering
// every drawable graphic with what the groups and masks above it say. Drawing goes forward
// through the list, hit-testing backward.
#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

struct GraphicEntry {
    Graphic* graphic = nullptr;
    CanvasRect rect;
    float alpha = 1.0f;                // product of the opacity groups above
    bool blocksRaycasts = true;        // every group above lets pointers hit
    std::optional<CanvasRect> clip;    // intersection of the masks above
};

std::vector<GraphicEntry> CollectGraphics(Canvas& canvas);

}  // namespace engine
