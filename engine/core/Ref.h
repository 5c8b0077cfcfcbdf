#pragma once
// A weak reference to a scene object or component. `IsLive()` (or the bool conversion) answers
// "refers to a living object"; a destroyed or never-set reference reads as none.
#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _ptr(other.Raw()), _alive(other.Token()) {}

    void Reset(T* object = nullptr) {
        _ptr = object;
        _alive = object ? static_cast<const Object*>(object)->LivenessToken() : nullptr;
    }

    bool IsLive() const { return _ptr && *_alive; }
    explicit operator bool() const { return IsLive(); }

    // Null when the object is gone.
    T* Get() const { return IsLive() ? _ptr : nullptr; }
    // Reaching through a dead reference is a programmer's mistake: ask IsLive() or Get() first.
    T* operator->() const {
        assert(IsLive() && "Ref used after its object was destroyed");
        return Get();
    }
    T& operator*() const {
        assert(IsLive() && "Ref used after its object was destroyed");
        return *Get();
    }

    T* Raw() const { return _ptr; }
    const std::shared_ptr<bool>& Token() const { return _alive; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _ptr = nullptr;
    std::shared_ptr<bool> _alive;
};

template <class T>
bool IsLive(const Ref<T>& ref) { return ref.IsLive(); }

// A callback that runs `f(target, args...)` while `target` lives and does nothing once it is
// gone. Scene builders wire buttons with it: a click may come after what it acts on went.
template <class T, class F>
auto WhileLive(T& target, F f) {
    return [ref = Ref<T>(&target), f = std::move(f)](auto&&... args) {
        if (T* live = ref.Get()) f(*live, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
