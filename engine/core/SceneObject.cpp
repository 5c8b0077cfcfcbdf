#include "engine/core/SceneObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene), _transform(*this) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(const std::string& name, Transform* parent) {
    Scene& scene = parent ? parent->gameObject().scene() : Runtime::Get().sceneForNewObjects();
    auto object = std::unique_ptr<SceneObject>(new SceneObject(name, scene));
    SceneObject& ref = *object;
    scene._objects.push_back(std::move(object));
    if (parent) {
        ref._transform._parent = parent;
        ref._transform.Touch();
        parent->_children.push_back(&ref._transform);
        ref._activeInHierarchy = parent->gameObject().activeInHierarchy();
    }
    return ref;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_owner = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    ComponentsChanged();
    Runtime::Get().ComponentAttached(ref);
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Transform* parent = _transform.parent();
    RefreshActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy() : true);
}

void SceneObject::RefreshActiveInHierarchy(bool parentActive) {
    bool now = parentActive && _activeSelf;
    // An unchanged result ends the walk: descendants depend on this value and their own flags, so
    // theirs stay right as they are.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    Runtime::Get().ObjectActivationChanged(*this);
    for (Transform* child : _transform.children()) child->gameObject().RefreshActiveInHierarchy(now);
}

}  // namespace engine
