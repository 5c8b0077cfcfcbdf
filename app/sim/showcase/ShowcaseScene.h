#pragma once
// The renderer's showcase: a ride along a grassy track past a finish gate with fireworks, under
// a per-level sky, with the platform UI panel over it. Used by `skarvelo-sim showcase`, the
// display tests and the frame-time benchmark.
#include <memory>

#include "engine/render/LookTheme.h"
#include "engine/render/TerrainStrip.h"

namespace engine::showcase {

struct ShowcaseScene {
    std::shared_ptr<const TerrainProfile> ground;
};

// Builds the scene into the active scene (call with the renderer running or not).
ShowcaseScene BuildShowcaseScene(LookTheme theme = LookTheme::Meadow);

// The UI panel of the showcase (button, hold button, slider, scroll view, half-filled image, an
// English and an Arabic label), anchored to the right edge of a 1920x1080 reference canvas.
// Returns the panel's rectangle in reference pixels (x, y, width, height).
glm::vec4 BuildShowcaseUIPanel();
glm::vec4 ShowcasePanelRect();

}  // namespace engine::showcase
