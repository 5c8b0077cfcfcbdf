#include "game/localisation/SceneKeyCollector.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/localisation/AuthoredKeySource.h"

namespace Localisationw::Scripts {

namespace {

// Climbs the parents and puts each name in front: Title under Levels under Canvas grows to
// "Levels/Title", then "Canvas/Levels/Title".
std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

}  // namespace

void CollectSceneKeys(const engine::Scene& scene, AuthoredKeys& keys) {
    std::vector<std::string> found;
    for (const auto& object : scene.objects()) {
        for (const auto& component : object->components()) {
            // AuthoredKeySource is a separate base beside Component, so it takes a runtime cast to
            // reach it; other components give null and are skipped.
            const auto* source = dynamic_cast<const AuthoredKeySource*>(component.get());
            if (!source) continue;
            found.clear();
            source->CollectAuthoredKeys(found);
            for (std::string& key : found) keys[std::move(key)].push_back(scene.name() + ": " + PathOf(*object));
        }
    }
}

AuthoredKeys CollectBuildListKeys() {
    AuthoredKeys keys;
    for (int index = 0; index < engine::SceneManager::sceneCountInBuild(); ++index) {
        engine::SceneManager::LoadScene(index);
        engine::Runtime::Get().FlushDeferred();
        CollectSceneKeys(engine::SceneManager::GetActiveScene(), keys);
    }
    CollectSceneKeys(engine::Runtime::Get().persistentScene(), keys);
    return keys;
}

}  // namespace Localisationw::Scripts
