#include "app/sim/showcase/ShowcaseScene.h"
#include "app/sim/showcase/ShowcaseUIPanel.h"

namespace engine::showcase {

glm::vec4 ShowcasePanelRect() { return ShowcaseUIPanel{}.panelRect; }

// The UI kit's own panel, on a canvas of its own above the scene.
glm::vec4 BuildShowcaseUIPanel() { return engine::BuildShowcaseUIPanel().panelRect; }

}  // namespace engine::showcase
