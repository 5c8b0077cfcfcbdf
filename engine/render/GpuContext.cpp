/*
 * Created raises the counter and Destroying leaves it, so the first context is generation 1.
 */
#include "engine/render/GpuContext.h"

namespace engine {
namespace {
bool g_alive = false;
uint64_t g_generation = 0;
}  // namespace

bool GpuContext::alive() { return g_alive; }
uint64_t GpuContext::generation() { return g_generation; }
void GpuContext::Created() {
    g_alive = true;
    ++g_generation;
}
void GpuContext::Destroying() { g_alive = false; }

}  // namespace engine
