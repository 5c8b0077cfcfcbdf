/*
 * Collects a scene's live objects that have no parent, in the order they are stored.
 */
#include "engine/core/Scene.h"

namespace engine {

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> roots;
    for (auto& o : _objects)
        if (!o->transform().parent() && o->IsLive()) roots.push_back(o.get());
    return roots;
}

}  // namespace engine
