#include "engine/render/showcase/ShowcaseScene.h"
#include "engine/ui/ShowcaseUIPanel.h"

namespace engine::showcase {

glm::vec4 ShowcasePanelRect() { return ShowcaseUIPanel{}.panelRect; }

// The UI kit's own panel (engine/ui), on a canvas of its own above the scene.
glm::vec4 BuildShowcaseUIPanel() { return engine::BuildShowcaseUIPanel().panelRect; }

}  // namespace engine::showcase
