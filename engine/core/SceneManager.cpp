/*
 * Keeps the list of loadable scenes and turns load calls by name or index into requests to the
 * runtime. Names are resolved to indices first, and indices are checked against the list before
 * Runtime::RequestLoad is called. The scene itself is replaced later by the runtime, which looks
 * the entry up again through BuildEntryAt, so the list has to be set before loading.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
std::vector<SceneManager::BuildEntry>& BuildList() {
    static std::vector<SceneManager::BuildEntry> list;
    return list;
}
}  // namespace

namespace detail {
// The pointer leads into the list itself and holds only until SetBuildList replaces it.
const SceneManager::BuildEntry* BuildEntryAt(int index) {
    auto& list = BuildList();
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}
}  // namespace detail

void SceneManager::SetBuildList(std::vector<BuildEntry> entries) { BuildList() = std::move(entries); }
int SceneManager::sceneCountInBuild() { return static_cast<int>(BuildList().size()); }

int SceneManager::BuildIndexOf(const std::string& name) {
    auto& list = BuildList();
    // With duplicate names the lowest index wins.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::LoadScene(const std::string& name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("scene \"" + name + "\" is not in the build list; load ignored");
        return;
    }
    LoadScene(index);
}

void SceneManager::LoadScene(int buildIndex) {
    if (!detail::BuildEntryAt(buildIndex)) {
        Log::Error("no scene at build index " + std::to_string(buildIndex) + "; load ignored");
        return;
    }
    Runtime::Get().RequestLoad(buildIndex, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("scene \"" + name + "\" is not in the build list; load ignored");
        // Callers get an operation even on failure, never null, but it is not handed to the
        // runtime, so no load will complete it.
        return std::make_shared<AsyncOperation>();
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!detail::BuildEntryAt(buildIndex)) {
        Log::Error("no scene at build index " + std::to_string(buildIndex) + "; load ignored");
        return op;
    }
    Runtime::Get().RequestLoad(buildIndex, op);
    return op;
}

Scene& SceneManager::GetActiveScene() { return Runtime::Get().activeScene(); }

}  // namespace engine
