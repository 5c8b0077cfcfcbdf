#pragma once
// Whether a GL context is current, and which one: GPU objects remember the generation they were
// made in, so a mesh that outlives its context never deletes names that belong to a newer one.
#include <cstdint>

namespace engine {

class GpuContext {
public:
    static bool alive();
    static uint64_t generation();
    static void Created();    // the renderer made a context current
    static void Destroying(); // the renderer is about to destroy it
};

}  // namespace engine
