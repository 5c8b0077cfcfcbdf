#include "engine/store/ResourceStore.h"

#include <unistd.h>
#include <algorithm>
#include <fstream>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "BuildPaths.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Empty when the link cannot be read; DefaultRoots then leaves out the folders beside the
// executable.
fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

std::vector<fs::path> ExistingFolders(const std::vector<fs::path>& folders) {
    std::vector<fs::path> existing;
    for (auto& folder : folders) {
        std::error_code ec;
        if (fs::is_directory(folder, ec) && std::find(existing.begin(), existing.end(), folder) == existing.end())
            existing.push_back(folder);
    }
    return existing;
}

std::vector<fs::path> DefaultRoots() {
    // An installed game (bin/skarvelo beside share/skarvelo/content) reads only what was
    // installed with it, never the folders of the build it came from.
    if (fs::path exeFolder = ExecutableFolder(); !exeFolder.empty()) {
        std::vector<fs::path> installed = ExistingFolders(
            {exeFolder / "content", exeFolder.parent_path() / "share" / "skarvelo" / "content"});
        if (!installed.empty()) {
            static bool told = false;
            if (!std::exchange(told, true)) Log::Info("Content: " + installed.front().string());
            return installed;
        }
    }
    // Run from the build tree: the files the build made, then the source tree's content.
    return ExistingFolders({SKARVELO_GENERATED_CONTENT_DIR, SKARVELO_CONTENT_DIR});
}

std::vector<fs::path>& RootSlot() {
    static std::vector<fs::path> roots = DefaultRoots();
    return roots;
}

bool CheckName(std::string_view name) {
    if (ResourceStore::IsValidName(name)) return true;
    Log::Error("Resource name refused (it must stay inside the content folder): \"" + std::string(name) + "\"");
    return false;
}

// Files in `folder` sorted by name, so picking by stem is the same on every machine.
std::vector<fs::path> SortedFiles(const fs::path& folder) {
    // A missing folder gives an empty list, not an error, because a folder need not exist under
    // each root.
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Without an extension the stem decides: with English.json and English.xml present, "English"
// gives English.json. A dot inside the last component counts as an extension, so "v1.2" matches
// only a file of exactly that name.
std::optional<fs::path> FindIn(const fs::path& root, const fs::path& relative) {
    std::error_code ec;
    fs::path exact = root / relative;
    if (fs::is_regular_file(exact, ec)) return exact;
    if (relative.has_extension()) return std::nullopt;
    for (const auto& file : SortedFiles(exact.parent_path()))
        if (file.stem() == relative.filename()) return file;
    return std::nullopt;
}

}  // namespace

const std::vector<fs::path>& ResourceStore::Roots() {
    return RootSlot();
}
void ResourceStore::SetRoots(std::vector<fs::path> roots) {
    RootSlot() = std::move(roots);
}
void ResourceStore::ResetRoots() {
    RootSlot() = DefaultRoots();
}

bool ResourceStore::IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    // Compares whole components, so "a/../b" is refused while "a..b" passes.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> ResourceStore::FindPath(std::string_view name) {
    if (!CheckName(name)) return std::nullopt;
    fs::path relative = fs::path(std::string(name)).lexically_normal();
    // Root order outranks exactness: a stem match in an earlier root beats an exact file name in a
    // later one.
    for (const auto& root : Roots())
        if (auto found = FindIn(root, relative)) return found;
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> ResourceStore::LoadBytes(std::string_view name) {
    auto path = FindPath(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        Log::Error("Resource \"" + std::string(name) + "\" could not be read: " + path->string());
        return std::nullopt;
    }
    // Read whole at its size; a file whose size cannot be told is read to its end.
    std::vector<uint8_t> bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || !in) {
        in.clear();
        in.seekg(0, std::ios::beg);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

std::optional<std::string> ResourceStore::LoadText(std::string_view name) {
    auto bytes = LoadBytes(name);
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    // A UTF-8 byte-order mark is not part of the text.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

std::vector<ResourceEntry> ResourceStore::List(std::string_view folder) {
    // An empty name is refused for files, but here it means the root folders themselves.
    if (!folder.empty() && !CheckName(folder)) return {};
    fs::path relative = fs::path(std::string(folder)).lexically_normal();
    std::map<std::string, ResourceEntry> byFile;
    for (const auto& root : Roots()) {
        for (const auto& file : SortedFiles(root / relative)) {
            std::string fileName = file.filename().string();
            // try_emplace keeps the first entry, which is what lets earlier roots win. English.xml
            // and English.json are different keys, so both are listed.
            byFile.try_emplace(fileName, ResourceEntry{file.stem().string(), fileName, file});
        }
    }
    std::vector<ResourceEntry> entries;
    entries.reserve(byFile.size());
    for (auto& [fileName, entry] : byFile) entries.push_back(std::move(entry));
    return entries;
}

}  // namespace engine
