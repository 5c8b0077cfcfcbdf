#pragma once
// On the root of the loading screen; everything it shows is part of its template.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class LoadingScreen : public engine::Component {
public:
    // The level's "N · Name" line, shown only on the way into a level (it writes itself when shown).
    engine::Ref<engine::SceneObject> levelTitle;

    void ShowLevelTitle(bool shown);
    // Removes the loading screen (at the end of this frame; it reads as gone at once).
    void Close();
};

}  // namespace game
