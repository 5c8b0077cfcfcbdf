#pragma once
// Waiting routines: C++20 coroutines started on a component and resumed by the runtime once per
// frame (or at the end of the frame). A routine body returns `Routine` and waits with
//   co_await NextFrame{};  co_await EndOfFrame{};  co_await WaitSeconds{1.5f};
//   co_await WaitRealSeconds{0.7f};  co_await WaitUntil{[&] { return done; }};
//   co_await WaitRoutine{handle};
// It runs synchronously up to its first wait when started.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0.0;                 // game or real time at which the wait ends
    long frame = 0;                     // frame in which the wait began
    std::function<bool()> condition;    // for Until
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Destroy(); _handle = o._handle; o._handle = {}; }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Destroy(); }

    // The scheduler takes ownership of the coroutine frame.
    Handle Release() { auto h = _handle; _handle = {}; return h; }

private:
    void Destroy() { if (_handle) { _handle.destroy(); _handle = {}; } }
    Handle _handle;
};

// A handle to a started routine; reads as not running once it has finished or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<bool> running) : _running(std::move(running)) {}
    bool IsRunning() const { return _running && *_running; }
    explicit operator bool() const { return _running != nullptr; }
    const std::shared_ptr<bool>& Token() const { return _running; }

private:
    std::shared_ptr<bool> _running;
};

namespace detail {
RoutineWait& CurrentWait(std::coroutine_handle<Routine::promise_type> h);
long CurrentFrame();
double CurrentGameTime();
double CurrentRealTime();
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitKind::NextFrame, 0.0, detail::CurrentFrame(), {}};
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitKind::EndOfFrame, 0.0, detail::CurrentFrame(), {}};
    }
    void await_resume() const noexcept {}
};

// Waits in game time; stands still while the time scale is 0.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitKind::GameSeconds, detail::CurrentGameTime() + seconds, detail::CurrentFrame(), {}};
    }
    void await_resume() const noexcept {}
};

// Waits in real time, whatever the time scale.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitKind::RealSeconds, detail::CurrentRealTime() + seconds, detail::CurrentFrame(), {}};
    }
    void await_resume() const noexcept {}
};

// Checked once per frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitKind::Until, 0.0, detail::CurrentFrame(), condition};
    }
    void await_resume() const noexcept {}
};

struct WaitRoutine {
    RoutineHandle routine;
    bool await_ready() const { return !routine.IsRunning(); }
    void await_suspend(Routine::Handle h) const {
        auto token = routine.Token();
        h.promise().wait = {WaitKind::Until, 0.0, detail::CurrentFrame(), [token] { return !(token && *token); }};
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
