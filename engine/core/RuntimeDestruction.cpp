// Deferred destruction and scene replacement: the end of the frame.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
const SceneManager::BuildEntry* BuildEntryAt(int index);
}

void Runtime::Destroy(SceneObject& object, float delaySeconds) {
    if (!object.IsLive() || object._markedForDestruction) return;
    if (delaySeconds > 0.0f) {
        _delayed.push_back({&object, object.LivenessToken(), Time::time() + delaySeconds});
        return;
    }
    MarkForDestruction(object);
}

void Runtime::Destroy(Component& component) {
    if (component._destroyed) return;
    component._destroyed = true;
    SceneObject::ComponentsChanged();
    CallbackReachChanged();
    component.MarkDead();
    StopRoutines(component);
    _componentDestroyQueue.push_back(&component);
}

void Runtime::MarkForDestruction(SceneObject& object) {
    if (object._markedForDestruction) return;
    object._markedForDestruction = true;
    object.MarkDead();
    // Dead from the mark on: no more callbacks, and its routines stop now.
    for (auto& c : object._components) {
        c->MarkDead();
        StopRoutines(*c);
    }
    _destroyQueue.push_back(&object);
    for (Transform* child : object._transform.children()) MarkForDestruction(child->gameObject());
}

void Runtime::FlushDeferred() {
    if (_inFrame || _busy > 0) return;
    ++_busy;
    FlushDestructions();
    --_busy;
    LoadPendingScene();
    ++_busy;
    FlushDestructions();
    --_busy;
}

void Runtime::DestroyDueDelayed() {
    const double now = Time::time();
    for (size_t i = 0; i < _delayed.size();) {
        if (!*_delayed[i].alive) {
            _delayed.erase(_delayed.begin() + static_cast<long>(i));
        } else if (_delayed[i].at <= now) {
            SceneObject* object = _delayed[i].object;
            _delayed.erase(_delayed.begin() + static_cast<long>(i));
            MarkForDestruction(*object);
        } else {
            ++i;
        }
    }
}

void Runtime::FlushDestructions() {
    // Callbacks may destroy more; keep going until nothing is left.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        auto objects = std::move(_destroyQueue);
        _destroyQueue.clear();
        auto components = std::move(_componentDestroyQueue);
        _componentDestroyQueue.clear();

        std::vector<Component*> dying;
        for (SceneObject* o : objects)
            for (auto& c : o->_components)
                if (!c->_destroyed) dying.push_back(c.get());
        for (Component* c : components) dying.push_back(c);
        for (Component* c : dying) {
            c->_destroyed = true;
            SceneObject::ComponentsChanged();
            CallbackReachChanged();
            StopRoutines(*c);
            if (c->_enabledCalled) {
                c->_enabledCalled = false;
                c->OnDisable();
            }
            if (c->_created) c->OnDestroy();
        }
        DropFinishedRoutines();
        ++_componentGeneration;
        auto gone = [](const Component* c) { return c->_destroyed; };
        std::erase_if(_components, gone);
        std::erase_if(_added, gone);
        std::erase_if(_toStart, gone);
        std::erase_if(_toAwaken, gone);

        for (Component* c : components) {
            auto& list = c->_owner->_components;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        for (SceneObject* o : objects) o->_transform.DetachFromParent();
        for (SceneObject* o : objects) {
            // Children are in the queue too; their transforms no longer point anywhere live.
            o->_transform._children.clear();
        }
        for (Scene* scene : {_active.get(), _persistent.get()})
            std::erase_if(scene->_objects, [](const std::unique_ptr<SceneObject>& o) { return o->_markedForDestruction; });
    }
}

void Runtime::DontDestroyOnLoad(SceneObject& object) {
    // Asking for a child moves its whole tree, since the walk starts at the root.
    SceneObject* rootObject = &object.transform().root()->gameObject();
    Scene* from = rootObject->_scene;
    if (from == _persistent.get()) return;
    // The whole tree moves to the persistent scene.
    std::vector<SceneObject*> tree;
    std::vector<SceneObject*> stack{rootObject};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        tree.push_back(o);
        for (Transform* child : o->_transform.children()) stack.push_back(&child->gameObject());
    }
    for (SceneObject* o : tree) {
        auto it = std::find_if(from->_objects.begin(), from->_objects.end(),
                               [o](const std::unique_ptr<SceneObject>& p) { return p.get() == o; });
        if (it == from->_objects.end()) continue;
        // Only the owning pointer moves, so the object's address and references to it stay good.
        _persistent->_objects.push_back(std::move(*it));
        from->_objects.erase(it);
        o->_scene = _persistent.get();
    }
}

void Runtime::RequestLoad(int buildIndex, std::shared_ptr<AsyncOperation> async) {
    if (_pendingAsync && _pendingAsync != async) _pendingAsync->isDone = false;
    _pendingLoad = buildIndex;
    _pendingLoadFrame = Time::frameCount();
    _pendingAsync = std::move(async);
    if (_pendingAsync) _pendingAsync->progress = 0.1f;
}

void Runtime::LoadPendingScene() {
    if (_pendingLoad < 0 || _busy > 0) return;
    // A background load takes at least one whole frame before it replaces the scene.
    if (_pendingAsync && Time::frameCount() <= _pendingLoadFrame) {
        _pendingAsync->progress = 0.9f;
        return;
    }
    // The request is taken out of the members first, because ReplaceScenes runs callbacks that may
    // request another load and ends in FlushIfIdle, which can come back here.
    int index = _pendingLoad;
    auto async = std::move(_pendingAsync);
    _pendingLoad = -1;
    _pendingAsync.reset();
    ReplaceScenes(index);
    if (async) {
        async->progress = 1.0f;
        async->isDone = true;
    }
}

void Runtime::ClearScene(Scene& scene) {
    for (auto& o : scene._objects)
        if (!o->_transform.parent()) MarkForDestruction(*o);
    // Called directly because ReplaceScenes holds _busy, so FlushIfIdle would do nothing.
    FlushDestructions();
}

void Runtime::ReplaceScenes(int buildIndex) {
    const SceneManager::BuildEntry* entry = detail::BuildEntryAt(buildIndex);
    if (!entry) {
        Log::Error("no scene at build index " + std::to_string(buildIndex));
        return;
    }
    ++_busy;
    for (auto& s : std::vector<System>(_systems)) s.system->SceneUnloading();
    ClearScene(*_active);
    _active = std::make_unique<Scene>(entry->name, buildIndex);
    BeginBuild();
    if (entry->build) entry->build(*_active);
    EndBuild();
    ++_scenesReplaced;
    --_busy;
}

}  // namespace engine
