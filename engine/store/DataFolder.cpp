#include "engine/store/DataFolder.h"

#include "engine/store/XdgFolder.h"

namespace engine {

namespace {

std::string& Override() {
    static std::string folder;
    return folder;
}

}  // namespace

std::string DataFolder::Path() {
    if (!Override().empty()) return Override();
    return (XdgFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share") / "skarvelo").string();
}

void DataFolder::Use(std::string folder) {
    Override() = std::move(folder);
}

bool DataFolder::IsOverridden() {
    return !Override().empty();
}

}  // namespace engine
