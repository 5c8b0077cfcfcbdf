#pragma once
// The game's read-only resources: the content folders installed with the game.
//
// Names are relative to a content root and use '/' ("Loki/English", "levels/level01.json").
// A name may leave out its extension; then the first file in that folder whose name without
// extension matches is taken (in name order). Roots are searched in order: `content/` beside the
// executable, `../share/skarvelo/content` beside it (an installed game), the build's generated
// content and the source tree's content.
//
// Names never leave the roots: an absolute name, a ".." component, a backslash or a NUL byte is
// refused with a log line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ResourceEntry {
    std::string name;            // name inside the folder, without extension ("English")
    std::string fileName;        // with extension ("English.xml")
    std::filesystem::path path;  // where it is on disk
};

class ResourceStore {
public:
    static const std::vector<std::filesystem::path>& Roots();
    // Replaces the search roots (tests, tools). ResetRoots() goes back to the defaults.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static void ResetRoots();

    static bool IsValidName(std::string_view name);

    static std::optional<std::filesystem::path> FindPath(std::string_view name);
    static bool Exists(std::string_view name) { return FindPath(name).has_value(); }
    static std::optional<std::string> LoadText(std::string_view name);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name);

    // Files directly inside `folder` across every root, by name; a name found in an earlier root
    // hides the same name in a later one. Empty when the folder exists nowhere.
    static std::vector<ResourceEntry> List(std::string_view folder);
};

}  // namespace engine
