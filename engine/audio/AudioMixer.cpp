/*
 * Builds a flat list of groups from slash-separated paths and links each group to its parent, so
 * that volumes multiply up the chain. A mixer is made directly, from JSON text or through a cache
 * of named assets, and unusable groups or a missing asset lead to the default layout. The mixer
 * owns its groups while the parent links are weak, so a group that outlives its mixer can lose the
 * factors above it. Volumes are combined when effectiveVolume is called, so SetVolume has nothing
 * to pass down.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/ResourceStore.h"

#include <map>

namespace engine {
namespace {

// Empty parts are dropped: "Master//Music/" gives Master and Music, while "" and "/" give an empty
// list.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start) parts.push_back(path.substr(start, end - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Whether `query` occurs in `parts` as a run of whole parts.
bool ContainsRun(const std::vector<std::string>& parts, const std::vector<std::string>& query) {
    if (query.empty()) return true;
    if (query.size() > parts.size()) return false;
    // Whole parts are compared, so "Mus" does not match "Master/Music" but "Music" does.
    return std::search(parts.begin(), parts.end(), query.begin(), query.end()) != parts.end();
}

}  // namespace

AudioMixerGroup::AudioMixerGroup(std::string path, std::weak_ptr<AudioMixerGroup> parent)
    : _path(std::move(path)), _parent(std::move(parent)) {
    const size_t slash = _path.rfind('/');
    _name = slash == std::string::npos ? _path : _path.substr(slash + 1);
}

void AudioMixerGroup::SetVolume(float volume) {
    // NaN would pass through std::clamp unchanged, so it is tested first; NaN and infinities
    // become full volume.
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

float AudioMixerGroup::effectiveVolume() const {
    float v = _volume;
    // Each lock keeps the parent alive while it is read, and the walk ends at the root or at a
    // parent that is gone. Master at 0.5 and Master/Music at 0.8 give 0.4 for Master/Music.
    for (auto parent = _parent.lock(); parent; parent = parent->_parent.lock()) v *= parent->_volume;
    return v;
}

AudioMixer::AudioMixer(std::string name, const std::vector<std::string>& groupPaths) : _name(std::move(name)) {
    for (const auto& path : groupPaths) AddGroup(path);
    // This also covers a list holding nothing but empty or slash-only paths, so a new mixer has at
    // least one group.
    if (_groups.empty()) AddGroup("Master");
}

// Walks down from the top, so "Master/Music/Boss" looks up "Master", then "Master/Music", then the
// full path, and makes those not found. Parents therefore come before their children in _groups,
// and a repeated path adds nothing. Returns the deepest group, or null when the path has no parts.
std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& path) {
    const auto parts = Split(path);
    std::shared_ptr<AudioMixerGroup> parent;
    std::string prefix;
    for (const auto& part : parts) {
        if (!prefix.empty()) prefix += '/';
        prefix += part;
        auto existing = FindGroup(prefix);
        if (!existing) {
            existing = std::make_shared<AudioMixerGroup>(prefix, parent);
            _groups.push_back(existing);
        }
        parent = existing;
    }
    return parent;
}

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault(std::string name) {
    return std::make_shared<AudioMixer>(std::move(name),
                                        std::vector<std::string>{"Master", "Master/Music", "Master/SFX"});
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const std::string& text, const std::string& assetName) {
    // With exceptions turned off, a syntax error gives a discarded value, which the check below
    // turns into the default layout.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    auto fail = [&](const std::string& why) {
        Log::Error("Audio: mixer asset \"" + assetName + "\": " + why + "; using Master/Music/SFX");
        return CreateDefault(assetName);
    };
    if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
    const auto groups = json.find("groups");
    if (groups == json.end() || !groups->is_array()) return fail("field \"groups\" must be an array of group paths");
    std::vector<std::string> paths;
    for (const auto& g : *groups) {
        if (!g.is_string() || g.get<std::string>().empty()) return fail("field \"groups\" must hold non-empty strings");
        paths.push_back(g.get<std::string>());
    }
    const std::string name = json.value("name", assetName);
    auto mixer = std::make_shared<AudioMixer>(name.empty() ? assetName : name, paths);
    // Volumes are applied after the groups exist. An entry whose path is not exactly that of a
    // group, or whose value is not a number, is skipped without a log line.
    if (auto volumes = json.find("volumes"); volumes != json.end() && volumes->is_object())
        for (const auto& [path, value] : volumes->items())
            if (auto group = mixer->FindGroup(path); group && value.is_number()) group->SetVolume(value.get<float>());
    return mixer;
}

namespace {
std::map<std::string, std::shared_ptr<AudioMixer>>& Loaded() {
    static std::map<std::string, std::shared_ptr<AudioMixer>> loaded;
    return loaded;
}
}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::string& resourceName) {
    auto& loaded = Loaded();
    if (auto it = loaded.find(resourceName); it != loaded.end()) return it->second;
    std::shared_ptr<AudioMixer> mixer;
    if (auto text = ResourceStore::LoadText(resourceName)) {
        mixer = FromJson(*text, resourceName);
    } else {
        Log::Error("Audio: no mixer asset \"" + resourceName + "\"; using Master/Music/SFX");
        mixer = CreateDefault(resourceName);
    }
    // A fallback mixer is stored too, so a missing asset is looked up and logged once, and its
    // callers share one set of volumes until ClearLoaded.
    loaded[resourceName] = mixer;
    return mixer;
}

// Mixers still held elsewhere live on, but the next Load of the same name builds a separate one
// whose volumes are independent of theirs.
void AudioMixer::ClearLoaded() {
    Loaded().clear();
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
    const auto query = Split(subPath);
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    // A run of whole parts anywhere in a group's path names that group or one above it.
    for (const auto& group : _groups)
        if (ContainsRun(Split(group->path()), query)) out.push_back(group);
    return out;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& path) const {
    for (const auto& group : _groups)
        if (group->path() == path) return group;
    return nullptr;
}

}  // namespace engine
