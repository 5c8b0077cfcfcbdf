#pragma once
// How the process's heap gives memory back. Called once, first thing in main.
namespace engine {

// Large blocks (decoded images, level meshes, file bytes) get pages of their own that go back to
// the system when freed, and the heap's free top is trimmed, instead of the allocator raising its
// thresholds as it sees big blocks and keeping every freed page resident for reuse.
void UseCompactHeap();

}  // namespace engine
