#pragma once
// The folder of what the game can make again but keeps to start faster (the compiled shader
// programs): `$XDG_CACHE_HOME/skarvelo`, or `~/.cache/skarvelo` when unset. Nothing in it is
// the player's: deleting it only makes the next start slower.
#include <string>

namespace engine {

class CacheFolder {
public:
    static std::string Path();
};

}  // namespace engine
