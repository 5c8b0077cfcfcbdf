#pragma once
// A list of enabled components of one kind that the renderer walks each frame, without searching
// the whole scene. Entries are weak: a component destroyed without being disabled first (a
// runtime reset) simply drops out.
#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class T>
class ComponentRegistry {
public:
    void Add(T* component) {
        for (auto& r : _entries)
            if (r.Raw() == component && r.IsLive()) return;
        _entries.emplace_back(component);
    }
    void Remove(T* component) {
        std::erase_if(_entries, [component](const Ref<T>& r) { return r.Raw() == component; });
    }
    // Live entries, in the order they were added.
    const std::vector<T*>& Live() {
        std::erase_if(_entries, [](const Ref<T>& r) { return !r.IsLive(); });
        _live.clear();
        for (auto& r : _entries) _live.push_back(r.Raw());
        return _live;
    }

private:
    std::vector<Ref<T>> _entries;
    std::vector<T*> _live;
};

}  // namespace engine
