#pragma once
// Lists the keys the localised labels of scenes are authored with, active or not.
#include <map>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace Localisationw::Scripts {

// key -> the scene objects that ask for it ("MainMenu: Canvas/Levels/Title").
using AuthoredKeys = std::map<std::string, std::vector<std::string>>;

// Every key asked for by a localised component of `scene`.
void CollectSceneKeys(const engine::Scene& scene, AuthoredKeys& keys);

// Loads each scene of the build list in turn (between frames, flushed, so each is built at once
// and no label has started yet) and collects the keys of it and of the persistent scene.
AuthoredKeys CollectBuildListKeys();

}  // namespace Localisationw::Scripts
