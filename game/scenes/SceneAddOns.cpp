#include "game/scenes/SceneAddOns.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game {

namespace {

struct Entry {
    std::string name;
    SceneAddOns::AddOn addOn;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void SceneAddOns::Install(const std::string& name, AddOn addOn) {
    Remove(name);
    Entries().push_back({name, std::move(addOn)});
}

void SceneAddOns::Remove(const std::string& name) {
    std::erase_if(Entries(), [&](const Entry& e) { return e.name == name; });
}

bool SceneAddOns::IsInstalled(const std::string& name) {
    return std::ranges::any_of(Entries(), [&](const Entry& e) { return e.name == name; });
}

void SceneAddOns::RunFor(const std::string& sceneName) {
    // A copy: an add-on may install or remove others while it runs.
    const std::vector<Entry> entries = Entries();
    for (const Entry& e : entries) e.addOn(sceneName);
}

}  // namespace game
