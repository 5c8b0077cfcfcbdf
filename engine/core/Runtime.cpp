#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
const SceneManager::BuildEntry* BuildEntryAt(int index);

long CurrentFrame() { return Time::frameCount(); }
double CurrentGameTime() { return Time::time(); }
double CurrentRealTime() { return Time::Now(); }
}  // namespace detail


// Both scenes start with build index -1, so Scene::IsValid is false for them; a load later
// installs an active scene with a real index.
Runtime::Runtime()
    : _persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)), _active(std::make_unique<Scene>("", -1)) {}

Runtime& Runtime::Get() {
    static Runtime* runtime = new Runtime();  // lives for the process; Reset() empties it
    return *runtime;
}

// _systems is left as it is, so registered systems stay in the frame after a reset.
void Runtime::Reset() {
    Runtime& r = Get();
    // Tear down without callbacks into half-reset game state: objects go, components are not told.
    r._resumingRoutines = false;
    // DropFinishedRoutines destroys only entries whose running flag is false, and does nothing
    // while _resumingRoutines is set, so both are cleared before the call.
    for (auto& entry : r._routines) *entry->running = false;
    r.DropFinishedRoutines();
    r._components.clear();
    r._added.clear();
    r._toStart.clear();
    r._toAwaken.clear();
    r._delayed.clear();
    r._destroyQueue.clear();
    r._componentDestroyQueue.clear();
    r._persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    r._active = std::make_unique<Scene>("", -1);
    r._pendingLoad = -1;
    r._pendingAsync.reset();
    r._accumulator = 0.0f;
    r._buildDepth = 0;
    r._busy = 0;
    r._inFrame = false;
    r._resumingRoutines = false;
    r._typeCache.clear();
    ++r._componentGeneration;
    Time::Reset();
}

// StepFrame merges only between phases, because the re-sort would move entries under RunPhase's
// index.
void Runtime::MergeAdded() {
    if (_added.empty()) return;
    ++_componentGeneration;
    for (auto* c : _added)
        if (!c->_destroyed) _components.push_back(c);
    _added.clear();
    std::stable_sort(_components.begin(), _components.end(), [](const Component* a, const Component* b) {
        if (a->_priority != b->_priority) return a->_priority < b->_priority;
        return a->_sequence < b->_sequence;
    });
}

void Runtime::RunStarts() {
    if (_toStart.empty()) return;
    auto batch = std::move(_toStart);
    _toStart.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
        if (a->_priority != b->_priority) return a->_priority < b->_priority;
        return a->_sequence < b->_sequence;
    });
    for (auto* c : batch) {
        if (c->_destroyed || c->_started) continue;
        if (!c->isActiveAndEnabled()) continue;  // started when it is next enabled
        c->_started = true;
        CallbackReachChanged();
        c->OnStart();
    }
}

void Runtime::RunPhase(void (Component::*callback)(), CallbackList& list, unsigned char callbackBit) {
    auto reached = [callbackBit](const Component* c) {
        return !(c->_notOverridden & callbackBit) && !c->_destroyed && c->_started && c->_enabledCalled;
    };
    auto collectFrom = [&](size_t first) {
        list.positions.clear();
        for (size_t i = first; i < _components.size(); ++i)
            if (reached(_components[i])) list.positions.push_back(i);
        list.generation = _componentGeneration;
        list.changes = _callbackChanges;
    };
    if (list.generation != _componentGeneration || list.changes != _callbackChanges) collectFrom(0);
    bool partial = false, learned = false;
    for (size_t k = 0; k < list.positions.size(); ++k) {
        const size_t i = list.positions[k];
        Component* c = _components[i];
        (c->*callback)();
        learned |= (c->_notOverridden & callbackBit) != 0;  // leaves the list at the next phase
        if (list.changes != _callbackChanges || list.generation != _componentGeneration) {
            // The callback enabled, disabled, started or destroyed something: the rest of the
            // phase goes on with whoever is reached now.
            collectFrom(i + 1);
            partial = true;
            k = size_t(-1);
        }
    }
    if (partial) list.generation = -1;  // it holds only a phase's tail
    if (learned) CallbackReachChanged();
}

// ---- building and activation -----------------------------------------------------------------

void Runtime::BeginBuild() {
    ++_buildDepth;
    ++_busy;
}

void Runtime::EndBuild() {
    if (--_buildDepth > 0) {
        --_busy;
        return;
    }
    auto batch = std::move(_toAwaken);
    _toAwaken.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
        if (a->_priority != b->_priority) return a->_priority < b->_priority;
        return a->_sequence < b->_sequence;
    });
    // Tokens guard against components that an earlier OnCreate destroyed.
    std::vector<std::shared_ptr<bool>> alive;
    alive.reserve(batch.size());
    for (auto* c : batch) alive.push_back(c->LivenessToken());
    for (size_t i = 0; i < batch.size(); ++i) {
        if (!*alive[i]) continue;
        if (batch[i]->_owner->activeInHierarchy()) Awaken(*batch[i]);
    }
    --_busy;
}

void Runtime::ComponentAttached(Component& c) {
    c._priority = ExecutionOrder::Get(std::type_index(typeid(c)));
    c._sequence = ++_sequence;
    _added.push_back(&c);
    ++_componentGeneration;
    if (_buildDepth > 0) {
        _toAwaken.push_back(&c);
    } else if (c._owner->activeInHierarchy()) {
        ++_busy;
        Awaken(c);
        --_busy;
    }
}

void Runtime::Awaken(Component& c) {
    auto alive = c.LivenessToken();
    if (!c._created) {
        // Set before the callback, so that an activation change made inside OnCreate cannot create
        // the component a second time.
        c._created = true;
        c.OnCreate();
        if (!*alive) return;
    }
    Activate(c);
}

void Runtime::Activate(Component& c) {
    if (c._destroyed || c._enabledCalled || !c._enabled || !c._owner->activeInHierarchy()) return;
    c._enabledCalled = true;
    CallbackReachChanged();
    c.OnEnable();
    if (!c._started) _toStart.push_back(&c);
}

void Runtime::Deactivate(Component& c) {
    if (!c._enabledCalled) return;
    c._enabledCalled = false;
    CallbackReachChanged();
    StopRoutines(c);
    c.OnDisable();
}

void Runtime::ObjectActivationChanged(SceneObject& object) {
    ++_busy;
    bool active = object.activeInHierarchy();
    // Copy: a callback may add components to this object.
    std::vector<Component*> components;
    for (auto& c : object._components) components.push_back(c.get());
    for (auto* c : components) {
        if (c->_destroyed) continue;
        if (active) {
            if (!c->_created) {
                if (_buildDepth == 0) Awaken(*c);
            } else {
                Activate(*c);
            }
        } else {
            Deactivate(*c);
        }
    }
    --_busy;
}

void Runtime::ComponentEnabledChanged(Component& c) {
    if (c._destroyed || !c._created) return;
    ++_busy;
    if (c._enabled) Activate(c);
    else Deactivate(c);
    --_busy;
}

bool Runtime::Qualifies(const Component& c, bool includeInactive) {
    if (c._destroyed || !c._owner || !c.IsLive()) return false;  // marked for destruction counts as gone
    return includeInactive || c._owner->activeInHierarchy();
}

SceneObject* Runtime::FindObject(const std::string& name) const {
    for (const Scene* scene : {_active.get(), _persistent.get()})
        for (auto& o : scene->_objects)
            if (o->IsLive() && o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Runtime::FindObjectsWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    for (const Scene* scene : {_active.get(), _persistent.get()})
        for (auto& o : scene->_objects)
            if (o->IsLive() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    return out;
}

// ---- systems and app notifications ---------------------------------------------------------

void Runtime::AddSystem(RuntimeSystem* system, std::initializer_list<FramePhase> phases) {
    std::erase_if(_systems, [system](const System& s) { return s.system == system; });
    _systems.push_back({system, std::vector<FramePhase>(phases)});
    IndexSystems();
}

void Runtime::IndexSystems() {
    for (auto& list : _phaseSystems) list.clear();
    for (const System& s : _systems)
        for (FramePhase phase : s.phases) _phaseSystems[int(phase)].push_back(s.system);
}

void Runtime::RemoveSystem(RuntimeSystem* system) {
    std::erase_if(_systems, [system](const System& s) { return s.system == system; });
    IndexSystems();
}

void Runtime::SendAppPause(bool paused) {
    ++_busy;
    MergeAdded();
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i)
        if (!_components[i]->_destroyed && _components[i]->_enabledCalled) _components[i]->OnAppPause(paused);
    --_busy;
}

void Runtime::SendAppFocus(bool focused) {
    ++_busy;
    MergeAdded();
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i)
        if (!_components[i]->_destroyed && _components[i]->_enabledCalled) _components[i]->OnAppFocus(focused);
    --_busy;
}

}  // namespace engine
