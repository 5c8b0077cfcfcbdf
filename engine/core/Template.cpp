/*
 * Runs a template's builder between Runtime's BeginBuild and EndBuild, so the whole tree is
 * assembled as one build.
 */
#include "engine/core/Template.h"

#include <cassert>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine {

SceneObject& Template::Instantiate(Transform* parent) const {
    assert(_builder && "template without a builder");
    auto& runtime = Runtime::Get();
    runtime.BeginBuild();
    SceneObject& root = _builder(parent);
    runtime.EndBuild();
    return root;
}

SceneObject& Template::Instantiate(glm::vec3 position, glm::quat rotation, Transform* parent) const {
    assert(_builder && "template without a builder");
    auto& runtime = Runtime::Get();
    runtime.BeginBuild();
    SceneObject& root = _builder(parent);
    // World pose, set before EndBuild so that it is already in place when the build is completed.
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    runtime.EndBuild();
    return root;
}

}  // namespace engine
