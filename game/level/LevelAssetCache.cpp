#include "game/level/LevelAssetCache.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Mesh.h"

namespace game {

namespace {
std::map<std::string, std::shared_ptr<engine::AudioClip>>& Clips() {
    static std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
    return clips;
}
std::map<LevelAssetCache::BackdropKey, std::vector<LevelAssetCache::BackdropLayer>>& Backdrops() {
    static std::map<LevelAssetCache::BackdropKey, std::vector<LevelAssetCache::BackdropLayer>> backdrops;
    return backdrops;
}
}  // namespace

std::shared_ptr<engine::AudioClip> LevelAssetCache::Clip(const std::string& resourceName) {
    auto& cached = Clips()[resourceName];
    // A load that gives null leaves an empty slot, so the next request tries again.
    if (!cached) cached = engine::AudioClip::LoadResource(resourceName);
    return cached;
}

std::vector<LevelAssetCache::BackdropLayer>* LevelAssetCache::Backdrop(const BackdropKey& key) {
    auto it = Backdrops().find(key);
    return it == Backdrops().end() ? nullptr : &it->second;
}

std::vector<LevelAssetCache::BackdropLayer>& LevelAssetCache::StoreBackdrop(const BackdropKey& key,
                                                                            std::vector<BackdropLayer> layers) {
    return Backdrops()[key] = std::move(layers);
}

void LevelAssetCache::Clear() {
    Clips().clear();
    Backdrops().clear();
}

}  // namespace game
