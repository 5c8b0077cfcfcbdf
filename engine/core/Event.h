#pragma once
// Callback lists: subscribe, unsubscribe by the same target and method, raise.
// Raising works on a copy, so a callback may subscribe or unsubscribe while it runs. A target
// that is a scene object or component is held with its liveness token: once it is destroyed its
// entry is skipped, even by a raise already under way.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Event {
public:
    template <class T>
    void Subscribe(T* target, void (T::*method)(Args...)) {
        std::shared_ptr<bool> alive;
        if constexpr (std::is_base_of_v<Object, T>) alive = static_cast<const Object*>(target)->LivenessToken();
        std::erase_if(_entries, [](const Entry& e) { return e.alive && !*e.alive; });
        _entries.push_back({target, KeyOf(method), [target, method](Args... a) { (target->*method)(a...); },
                            std::move(alive)});
    }
    template <class T>
    void Unsubscribe(T* target, void (T::*method)(Args...)) {
        auto key = KeyOf(method);
        auto it = std::find_if(_entries.begin(), _entries.end(),
                               [&](const Entry& e) { return e.target == target && e.method == key; });
        if (it != _entries.end()) _entries.erase(it);
    }
    // One-off callbacks that nothing unsubscribes individually.
    void Subscribe(std::function<void(Args...)> callback) {
        _entries.push_back({nullptr, {}, std::move(callback), nullptr});
    }
    // Removes every callback registered for this target.
    void UnsubscribeAll(const void* target) {
        std::erase_if(_entries, [&](const Entry& e) { return e.target == target; });
    }

    void Raise(Args... args) const {
        if (_entries.empty()) return;
        auto copy = _entries;
        for (auto& e : copy)
            if (!e.alive || *e.alive) e.callback(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    bool HasSubscribers() const { return !_entries.empty(); }
    size_t SubscriberCount() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    struct Entry {
        const void* target;
        MethodKey method;
        std::function<void(Args...)> callback;
        std::shared_ptr<bool> alive;  // the target's liveness, when it is an Object
    };
    std::vector<Entry> _entries;
};

}  // namespace engine
