#include "engine/core/Presentation.h"

namespace engine {

namespace {
bool g_watched = true;
}

bool Presentation::watched() { return g_watched; }
void Presentation::SetWatched(bool watched) { g_watched = watched; }

}  // namespace engine
