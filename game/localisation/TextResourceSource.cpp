/*
 * Supplies localisation texts either through the engine's resource store or from a plain folder of
 * XML files. For the folder, loading and describing both go through PathOf, so a message names the
 * same file that was tried.
 */
#include "game/localisation/TextResourceSource.h"

#include <fstream>
#include <sstream>

#include "engine/store/ResourceStore.h"

namespace Localisationw::Scripts {

std::optional<std::string> ResourceStoreTextSource::LoadText(const std::string& name) {
    return engine::ResourceStore::LoadText(name);
}

std::string ResourceStoreTextSource::Describe(const std::string& name) const {
    std::optional<std::filesystem::path> path = engine::ResourceStore::FindPath(name);
    return path ? path->string() : name;
}

std::filesystem::path FolderTextSource::PathOf(const std::string& name) const {
    return _folder / (name + ".xml");
}

std::optional<std::string> FolderTextSource::LoadText(const std::string& name) {
    // Binary mode keeps line endings as stored, also on Windows.
    std::ifstream file(PathOf(name), std::ios::binary);
    // A file that cannot be opened gives nullopt, while an empty one gives an empty string.
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::string FolderTextSource::Describe(const std::string& name) const {
    return PathOf(name).string();
}

}  // namespace Localisationw::Scripts
