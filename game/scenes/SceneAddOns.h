#pragma once
// Extra objects a build adds to the scenes it builds, such as the developer tools of a developer
// build. Each add-on runs right after a scene's own builder, with the scene's name, inside the
// same build (its objects are created and enabled together with the scene's).
//
// Add-ons are code wiring, not run state: the process-state reset leaves them installed.
#include <functional>
#include <string>

namespace game {

class SceneAddOns {
public:
    using AddOn = std::function<void(const std::string& sceneName)>;

    // Installs `addOn` under `name`; installing the same name again replaces it.
    static void Install(const std::string& name, AddOn addOn);
    static void Remove(const std::string& name);
    static bool IsInstalled(const std::string& name);

    static void RunFor(const std::string& sceneName);
};

}  // namespace game
