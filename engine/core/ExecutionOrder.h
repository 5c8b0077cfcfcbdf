#pragma once
// Per-type priorities that order components within one phase (lower first; default 0).
// The game fills the table once, in one place.
#include <typeindex>

namespace engine {

class ExecutionOrder {
public:
    static void Set(std::type_index type, int priority);
    template <class T> static void Set(int priority) { Set(std::type_index(typeid(T)), priority); }
    static int Get(std::type_index type);
    static void Clear();
};

}  // namespace engine
