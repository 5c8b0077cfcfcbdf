#include "engine/store/CacheFolder.h"

#include "engine/store/XdgFolder.h"

namespace engine {

std::string CacheFolder::Path() { return (XdgFolder("XDG_CACHE_HOME", ".cache") / "skarvelo").string(); }

}  // namespace engine
