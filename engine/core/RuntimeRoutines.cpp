// Waiting routines: started on a component, resumed once per frame, stopped with their owner.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {


RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    // Only the object has to be active here. A routine started on a disabled component runs to its
    // first wait, and ResumeRoutines stops it if the component is still disabled.
    if (!owner.IsLive() || !owner._owner->activeInHierarchy()) {
        Log::Error("routine not started: its component's object \"" + owner._owner->name() + "\" is inactive or gone");
        handle.destroy();
        return {};
    }
    auto running = std::make_shared<bool>(true);
    // Registered before the first resume, so that StopRoutines called from the body finds it.
    _routines.push_back(std::make_unique<RoutineEntry>(RoutineEntry{&owner, owner.LivenessToken(), handle, running}));
    // Runs synchronously up to its first wait.
    handle.resume();
    if (handle.done()) *running = false;
    if (!_resumingRoutines && _busy == 0) DropFinishedRoutines();
    return RoutineHandle(running);
}

void Runtime::StopRoutine(const RoutineHandle& handle) {
    // Only the flag is cleared; the coroutine frame is destroyed later by DropFinishedRoutines,
    // which lets a routine being resumed stop itself.
    if (handle.Token()) *handle.Token() = false;
}

void Runtime::StopRoutines(const Component& owner) {
    for (auto& e : _routines)
        if (e->owner == &owner) *e->running = false;
}

void Runtime::ResumeRoutines(bool endOfFrame) {
    _resumingRoutines = true;
    const long frame = Time::frameCount();
    const double gameTime = Time::time();
    const double realTime = Time::Now();
    const size_t count = _routines.size();  // routines started now wait for the next pass
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *_routines[i];
        if (!*e.running) continue;
        if (!*e.ownerAlive || !e.owner->isActiveAndEnabled()) {
            *e.running = false;
            continue;
        }
        RoutineWait& wait = e.handle.promise().wait;
        bool ready = false;
        // Waits other than EndOfFrame need a later frame than the one they recorded, so a
        // NextFrame wait from frame 10 is ready in 11. An EndOfFrame wait recorded in frame 10 can
        // finish in that same frame.
        switch (wait.kind) {
            case WaitKind::None: ready = true; break;
            case WaitKind::NextFrame: ready = !endOfFrame && frame > wait.frame; break;
            case WaitKind::EndOfFrame: ready = endOfFrame && frame >= wait.frame; break;
            case WaitKind::GameSeconds: ready = !endOfFrame && frame > wait.frame && gameTime >= wait.until; break;
            case WaitKind::RealSeconds: ready = !endOfFrame && frame > wait.frame && realTime >= wait.until; break;
            case WaitKind::Until: ready = !endOfFrame && frame > wait.frame && wait.condition && wait.condition(); break;
        }
        if (!ready) continue;
        // Cleared before resuming, since the body's next wait is stored in the same promise.
        wait = RoutineWait{};
        e.handle.resume();
        // The vector may have grown during resume; re-fetch through the index.
        RoutineEntry& after = *_routines[i];
        if (after.handle.done()) *after.running = false;
    }
    _resumingRoutines = false;
    DropFinishedRoutines();
}

void Runtime::DropFinishedRoutines() {
    // Dropping entries during the resume loop would shift its indices and could destroy the
    // coroutine that is running.
    if (_resumingRoutines) return;
    std::erase_if(_routines, [](const std::unique_ptr<RoutineEntry>& e) {
        if (*e->running) return false;
        e->handle.destroy();
        return true;
    });
}

}  // namespace engine
