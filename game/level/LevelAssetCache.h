#pragma once
// What every load of the level scene would otherwise make again: decoded sounds and the backdrop
// scenery's meshes. Kept for the process; the process-state reset empties it, since a new audio
// system or renderer must not meet data made for the old one.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
class AudioClip;
class Mesh;
}  // namespace engine

namespace game {

class LevelAssetCache {
public:
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& resourceName);
    using BackdropKey = std::tuple<unsigned, float, float>;
    static std::vector<std::shared_ptr<const engine::Mesh>>* Backdrop(const BackdropKey& key);
    static std::vector<std::shared_ptr<const engine::Mesh>>& StoreBackdrop(const BackdropKey& key,
                                                                           std::vector<std::shared_ptr<const engine::Mesh>> meshes);
    static void Clear();
};

}  // namespace game
