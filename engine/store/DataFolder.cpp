#include "engine/store/DataFolder.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {

std::string& Override() {
    static std::string folder;
    return folder;
}

}  // namespace

std::string DataFolder::Path() {
    if (!Override().empty()) return Override();
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !home[0]) {
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : "/tmp";
        }
        base = std::filesystem::path(home) / ".local" / "share";
    }
    return (base / "skarvelo").string();
}

void DataFolder::Use(std::string folder) {
    Override() = std::move(folder);
}

bool DataFolder::IsOverridden() {
    return !Override().empty();
}

}  // namespace engine
