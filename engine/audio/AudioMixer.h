#pragma once
// A mixer asset: a tree of groups ("Master", "Master/Music", "Master/SFX") whose volumes multiply
// down the tree. Sources route to a group; the game finds groups by path.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string path, std::weak_ptr<AudioMixerGroup> parent);

    const std::string& name() const { return _name; }  // last part of the path
    const std::string& path() const { return _path; }  // "Master/Music"
    float volume() const { return _volume; }           // linear factor, 0 silent .. 1 full
    void SetVolume(float volume);
    // Volume of this group times that of every group above it.
    float effectiveVolume() const;

private:
    std::string _name, _path;
    float _volume = 1.0f;
    std::weak_ptr<AudioMixerGroup> _parent;
};

class AudioMixer {
public:
    // Groups by path, parents first; missing parents are made ("Master/Music" makes "Master").
    AudioMixer(std::string name, const std::vector<std::string>& groupPaths);
    // The usual layout: Master with Music and SFX under it.
    static std::shared_ptr<AudioMixer> CreateDefault(std::string name);
    // A mixer asset file: {"name": "...", "groups": ["Master", "Master/Music"], "volumes": {"Master/Music": 0.8}}.
    // A bad file is logged with its name and gives the default layout.
    static std::shared_ptr<AudioMixer> FromJson(const std::string& text, const std::string& assetName);

    // A mixer asset from the content folders ("audio/GameMixer" finds audio/GameMixer.json).
    // Assets are shared: every caller gets the same mixer, so a group's volume holds for all.
    // A missing asset is logged and gives the default layout under that name.
    static std::shared_ptr<AudioMixer> Load(const std::string& resourceName);
    static void ClearLoaded();

    const std::string& name() const { return _name; }
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return _groups; }
    // Groups whose path contains `subPath` as whole parts, together with the groups below them,
    // in the mixer's order: "Master" gives Master, Master/Music, Master/SFX; "Music" gives
    // Master/Music. An empty path gives every group.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(const std::string& subPath) const;
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& path) const;  // exact path

private:
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& path);
    std::string _name;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
};

}  // namespace engine
