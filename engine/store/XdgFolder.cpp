#include "engine/store/XdgFolder.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>

namespace engine {

std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& belowHome) {
    const char* xdg = std::getenv(variable);
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : "/tmp";
    }
    return std::filesystem::path(home) / belowHome;
}

}  // namespace engine
