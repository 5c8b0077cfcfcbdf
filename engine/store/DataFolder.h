#pragma once
// The folder of the player's data (the progress file, replays): `$XDG_DATA_HOME/skarvelo`, or
// `~/.local/share/skarvelo` when unset, unless the app points it elsewhere (the scenario
// runner's --data-dir does, so tests never touch the player's own folder).
#include <string>

namespace engine {

class DataFolder {
public:
    static std::string Path();
    // An empty folder goes back to the default. Not part of the process-state reset: like a
    // command-line option, it holds for the whole process.
    static void Use(std::string folder);
    static bool IsOverridden();
};

}  // namespace engine
