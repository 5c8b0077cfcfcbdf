#pragma once
// The runtime owns the scenes and runs the frame. The order of one frame is the phase table in
// RuntimeFrame.cpp, in the order of FramePhase below.
#include <initializer_list>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

// The phases of one frame, in the order they run.
enum class FramePhase {
    Input,               // window events drained, input edges committed
    FixedSteps,          // per fixed step (at most 8): OnPhysicsStep, then the physics world steps
                         // and reports triggers
    Updates,             // OnStart for components that have not started, OnFrame, routines resume
    LateUpdates,         // OnLateFrame
    UIDispatch,          // this frame's pointer events reach the UI
    EndOfFrameRoutines,  // routines waiting for the end of the frame resume
    Destruction,         // delayed destroys fall due; every marked object and component goes
    SceneLoad,           // a pending scene load replaces the scene, and the new scene's components
                         // start (OnStart) so the frame draws them started
    Render,
    Audio,
};

// A platform service that takes part in the frame (input, physics, UI dispatch, rendering,
// audio). It runs in the phases it was added for; systems of one phase run in the order they
// were added.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void RunPhase(FramePhase phase) {}
    // Each fixed step, for systems added for FramePhase::FixedSteps.
    virtual void FixedStep(float dt) {}
    // Called when the scenes are about to be replaced, before any object goes.
    virtual void SceneUnloading() {}
};

class Runtime {
public:
    static Runtime& Get();
    // Drops every scene, object, routine and pending load, and resets time.
    static void Reset();

    // Runs one frame whose real length is `unscaledDelta` seconds.
    void StepFrame(float unscaledDelta);
    // Runs frames of a fixed length until `seconds` of real time have passed.
    void StepSeconds(float seconds, float frameDelta = 1.0f / 60.0f);
    bool InFrame() const { return _inFrame; }

    // Adding a system again moves it to the end of its phases, with the phases given now.
    void AddSystem(RuntimeSystem* system, std::initializer_list<FramePhase> phases);
    void RemoveSystem(RuntimeSystem* system);

    // Scenes.
    Scene& activeScene() { return *_active; }
    Scene& persistentScene() { return *_persistent; }
    void DontDestroyOnLoad(SceneObject& object);
    void RequestLoad(int buildIndex, std::shared_ptr<AsyncOperation> async);

    // Destruction is deferred to the end of the frame, inside a frame or not; the object reads
    // as dead at once and its routines stop, but the frame's callbacks still reach it.
    void Destroy(SceneObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component);
    // Carries out, now, the destructions and the scene load that wait for the end of the frame:
    // for tools and tests that change the scene between frames. Does nothing inside a frame or a
    // build, whose end carries them out anyway.
    void FlushDeferred();
    // A scope for tools and tests that change the scene between frames: what it asks for waits
    // until its end, which flushes as FlushDeferred does.
    class DeferChanges {
    public:
        DeferChanges() { ++Get()._busy; }
        ~DeferChanges() {
            --Get()._busy;
            Get().FlushDeferred();
        }
        DeferChanges(const DeferChanges&) = delete;
        DeferChanges& operator=(const DeferChanges&) = delete;
    };

    // App notifications, from the window.
    void SendAppPause(bool paused);
    void SendAppFocus(bool focused);

    // Finding.
    // Lookups by type are cached until a component is added or removed, so asking every frame
    // costs a walk over the matches only.
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (Component* c : CandidatesOf<T>())
            if (Qualifies(*c, includeInactive)) return static_cast<T*>(c);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEach<T>([&out](T* found) { out.push_back(found); }, includeInactive);
        return out;
    }
    // The same matches, in the same order, handed to `visit` without making a list (lookups
    // asked every step). `visit` must not add or look up components of T meanwhile.
    template <class T, class Visit>
    void ForEach(Visit&& visit, bool includeInactive = false) const {
        for (Component* c : CandidatesOf<T>())
            if (Qualifies(*c, includeInactive)) visit(static_cast<T*>(c));
    }
    // The first match that `accept` takes, or nullptr.
    template <class T, class Accept>
    T* FindFirstWhere(Accept&& accept, bool includeInactive = false) const {
        for (Component* c : CandidatesOf<T>())
            if (Qualifies(*c, includeInactive) && accept(static_cast<T*>(c))) return static_cast<T*>(c);
        return nullptr;
    }
    SceneObject* FindObject(const std::string& name) const;  // first active object of that name
    std::vector<SceneObject*> FindObjectsWithTag(const std::string& tag) const;
    size_t componentCount() const { return _components.size(); }

    // Building: objects created between BeginBuild and EndBuild are created and enabled together,
    // in execution order, when the outermost EndBuild runs.
    void BeginBuild();
    void EndBuild();
    Scene& sceneForNewObjects() { return *_active; }

    // Routines.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutines(const Component& owner);

    // Component bookkeeping (called by SceneObject and Component).
    void ComponentAttached(Component& component);
    void ObjectActivationChanged(SceneObject& object);
    void ComponentEnabledChanged(Component& component);

private:
    Runtime();
    // Components whose type is T or derives from it, in execution order then attach order.
    template <class T>
    const std::vector<Component*>& CandidatesOf() const {
        TypeCacheEntry& entry = _typeCache[std::type_index(typeid(T))];
        if (entry.generation != _componentGeneration) {
            entry.components.clear();
            for (const auto* list : {&_components, &_added})
                for (Component* c : *list)
                    if (dynamic_cast<T*>(c)) entry.components.push_back(c);
            entry.generation = _componentGeneration;
        }
        return entry.components;
    }
    struct TypeCacheEntry {
        long generation = -1;
        std::vector<Component*> components;
    };
    struct RoutineEntry {
        Component* owner;
        std::shared_ptr<bool> ownerAlive;
        Routine::Handle handle;
        std::shared_ptr<bool> running;
    };
    static bool Qualifies(const Component& c, bool includeInactive);
    void Awaken(Component& c);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void MergeAdded();
    void RunStarts();
    // Where in _components the components are that a per-frame callback reaches now: started,
    // enabled, not destroyed, and not of a type known to leave the callback empty. Made again when
    // components come or go or any of that changes.
    struct CallbackList {
        long generation = -1;
        long changes = -1;
        std::vector<size_t> positions;
    };
    void RunPhase(void (Component::*callback)(), CallbackList& list, unsigned char callbackBit);
    void ResumeRoutines(bool endOfFrame);
    void DropFinishedRoutines();
    void MarkForDestruction(SceneObject& object);
    void FlushDestructions();
    void DestroyDueDelayed();
    void LoadPendingScene();
    // The frame's phases (RuntimeFrame.cpp).
    struct PhaseStep { FramePhase phase; void (Runtime::*run)(); };
    static const PhaseStep kFramePhases[];
    void RunSystems(FramePhase phase);
    void RunFixedSteps();
    void RunUpdates();
    void RunLateUpdates();
    void RunEndOfFrameRoutines();
    void RunDestruction();
    void RunSceneLoad();
    void ReplaceScenes(int buildIndex);
    void ClearScene(Scene& scene);

    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    long _scenesReplaced = 0;               // scene replacements so far
    std::vector<Component*> _components;     // every component, in execution order
    std::vector<Component*> _added;          // attached since the last merge
    std::vector<Component*> _toStart;
    std::vector<Component*> _toAwaken;       // during a build
    std::vector<std::unique_ptr<RoutineEntry>> _routines;
    struct DelayedDestroy { SceneObject* object; std::shared_ptr<bool> alive; double at; };
    std::vector<DelayedDestroy> _delayed;
    std::vector<SceneObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    struct System { RuntimeSystem* system; std::vector<FramePhase> phases; };
    std::vector<System> _systems;
    // The same, by phase, in the order they were added: what each phase walks, without a copy.
    static constexpr int kPhaseCount = int(FramePhase::Audio) + 1;
    std::vector<RuntimeSystem*> _phaseSystems[kPhaseCount];
    void IndexSystems();
    int _pendingLoad = -1;
    long _pendingLoadFrame = 0;
    std::shared_ptr<AsyncOperation> _pendingAsync;
    float _accumulator = 0.0f;
    int _buildDepth = 0;
    int _busy = 0;                           // inside a frame, a build or a scene change
    long _sequence = 0;
    bool _inFrame = false;
    bool _resumingRoutines = false;
    long _componentGeneration = 0;           // bumped whenever the set or order of components changes
    long _callbackChanges = 0;               // bumped when whom a per-frame callback reaches changes
    void CallbackReachChanged() { ++_callbackChanges; }
    CallbackList _physicsStepList, _frameList, _lateFrameList;
    mutable std::unordered_map<std::type_index, TypeCacheEntry> _typeCache;
};

// Shorthands used throughout the game's code.
inline void Destroy(SceneObject& object, float delay = 0.0f) { Runtime::Get().Destroy(object, delay); }
inline void Destroy(Component& component) { Runtime::Get().Destroy(component); }
inline void DontDestroyOnLoad(SceneObject& object) { Runtime::Get().DontDestroyOnLoad(object); }
template <class T>
T* FindFirstObjectOfType(bool includeInactive = false) { return Runtime::Get().FindFirst<T>(includeInactive); }

}  // namespace engine
