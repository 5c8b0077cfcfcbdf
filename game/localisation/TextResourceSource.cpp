#include "game/localisation/TextResourceSource.h"

#include <fstream>
#include <sstream>

namespace Localisationw::Scripts {

std::filesystem::path FolderTextSource::PathOf(const std::string& name) const {
    return _folder / (name + ".xml");
}

std::optional<std::string> FolderTextSource::LoadText(const std::string& name) {
    std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::string FolderTextSource::Describe(const std::string& name) const { return PathOf(name).string(); }

}  // namespace Localisationw::Scripts
