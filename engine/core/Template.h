#pragma once
// Templates are factories: each copy is a fresh object tree built by code (or from a data file
// by a loader that wraps it in a builder). Copying never clones a live, changed object.
#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;
class Transform;

class Template {
public:
    // Builds the tree under `parent` (or as a root) and returns its root.
    using Builder = std::function<SceneObject&(Transform* parent)>;

    Template() = default;
    Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

    const std::string& name() const { return _name; }
    bool IsSet() const { return static_cast<bool>(_builder); }

    // The copy's components are created and enabled together, in execution order, before this returns.
    SceneObject& Instantiate(Transform* parent = nullptr) const;
    SceneObject& Instantiate(glm::vec3 position, glm::quat rotation, Transform* parent = nullptr) const;

private:
    std::string _name;
    Builder _builder;
};

}  // namespace engine
