#pragma once
// What every load of the level scene would otherwise make again: decoded sounds and the backdrop
// scenery's meshes. Kept for the process; the process-state reset empties it, since a new audio
// system or renderer must not meet data made for the old one.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Curtain.h"

namespace engine {
class AudioClip;
class Mesh;
}  // namespace engine

namespace game {

class LevelAssetCache {
public:
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& resourceName);
    using BackdropKey = std::tuple<unsigned, float, float>;
    struct BackdropLayer {
        std::shared_ptr<const engine::Mesh> mesh;
        std::vector<engine::Curtain> hiddenBehind;
    };
    static std::vector<BackdropLayer>* Backdrop(const BackdropKey& key);
    static std::vector<BackdropLayer>& StoreBackdrop(const BackdropKey& key, std::vector<BackdropLayer> layers);
    static void Clear();
};

}  // namespace game
