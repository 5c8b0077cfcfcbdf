#include "game/level/LevelFile.h"

#include <map>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/store/ResourceStore.h"
#include "game/infrastructure/JsonSchemaReader.h"
#include "game/level/platforms/PlatformFile.h"
#include "BuildPaths.h"

namespace game {

namespace {

using nlohmann::json;
using R = JsonSchemaReader;

// Bounds a strip's bottom in both directions, from -100000 to 100000.
constexpr float kFar = 100000.0f;

// Maps a string field to an enum through a table of accepted spellings, matched exactly and with
// case. The fallback comes back for an optional field left out, and also after a fault, so a
// caller can't tell a good value from a bad one by the result and has to rely on r.ok().
template <class Enum>
Enum Choice(R& r, const json& object, const std::string& path, const char* key,
            std::initializer_list<std::pair<const char*, Enum>> choices, bool required, Enum fallback) {
    std::string value = required ? r.String(object, path, key) : r.OptionalString(object, path, key, "");
    if (!r.ok() || (!required && value.empty())) return fallback;
    // The accepted names are gathered while searching, so the message follows the table by itself.
    // For a look of "mud" it reads: one of "water", "pit", got "mud".
    std::string names;
    for (auto& [name, e] : choices) {
        if (value == name) return e;
        names += (names.empty() ? "" : ", ") + std::string("\"") + name + "\"";
    }
    r.Fail(R::Join(path, key), "one of " + names + ", got \"" + value + "\"");
    return fallback;
}

void ReadGround(R& r, const json& root, LevelDefinition& level) {
    const json& strips = r.Array(root, "", "ground", 1);
    for (size_t i = 0; i < strips.size() && r.ok(); ++i) {
        std::string path = R::Index("ground", i);
        if (!r.IsObject(strips[i], path)) return;
        r.OnlyKeys(strips[i], path, {"points", "bottom", "depth"});
        TerrainStripDefinition strip;
        const json& points = r.Array(strips[i], path, "points", 2);
        for (size_t p = 0; p < points.size() && r.ok(); ++p) {
            std::string pointPath = R::Index(R::Join(path, "points"), p);
            glm::vec2 point = r.Vec2At(points[p], pointPath);
            // Leaves before the comparison below, which would otherwise judge a point that was not
            // read properly.
            if (!r.ok()) return;
            // x must strictly grow, so a strip can't hold a vertical wall or an overhang. With x
            // values 0, 5, 5 the third point is refused; a cliff needs a small step in x, or a
            // second strip.
            if (!strip.points.empty() && point.x <= strip.points.back().x) {
                r.Fail(pointPath, "an x greater than the previous point's (points run left to right)");
                return;
            }
            strip.points.push_back(point);
        }
        strip.bottom = r.OptionalNumber(strips[i], path, "bottom", -30.0f, -kFar, kFar);
        strip.depth = r.OptionalNumber(strips[i], path, "depth", 6.0f, 0.5f, 100.0f);
        // Runs after the points and the bottom are both known, since the default of -30 can also
        // be too high for a deep valley: a point at y = -32 needs an explicit lower bottom.
        // Equality is refused too, as the strip would have no height there. The ok() test keeps
        // later points from reporting again.
        for (const auto& point : strip.points)
            if (r.ok() && point.y <= strip.bottom) r.Fail(R::Join(path, "bottom"), "a value below every point");
        level.ground.push_back(std::move(strip));
    }
}

// Shared by obstacles, death zones and the finish. Zero counts as a fault just like a negative
// number, and the size is returned even then, so the caller carries on until its next ok() test.
glm::vec2 PositiveSize(R& r, const json& object, const std::string& path) {
    glm::vec2 size = r.Vec2(object, path, "size");
    if (r.ok() && (size.x <= 0.0f || size.y <= 0.0f)) r.Fail(R::Join(path, "size"), "two positive numbers");
    return size;
}

void ReadObstacles(R& r, const json& root, LevelDefinition& level) {
    const json& list = r.OptionalArray(root, "", "obstacles");
    for (size_t i = 0; i < list.size() && r.ok(); ++i) {
        std::string path = R::Index("obstacles", i);
        if (!r.IsObject(list[i], path)) return;
        r.OnlyKeys(list[i], path, {"shape", "position", "size", "rotation"});
        ObstacleDefinition o;
        // The shape is required, so the Box fallback only appears together with a fault.
        o.shape = Choice<ObstacleShape>(r, list[i], path, "shape",
                                        {{"box", ObstacleShape::Box}, {"log", ObstacleShape::Log},
                                         {"spikes", ObstacleShape::Spikes}},
                                        true, ObstacleShape::Box);
        o.position = r.Vec2(list[i], path, "position");
        o.size = PositiveSize(r, list[i], path);
        o.rotation = r.OptionalNumber(list[i], path, "rotation", 0.0f, -360.0f, 360.0f);
        level.obstacles.push_back(o);
    }
}

void ReadDeathZones(R& r, const json& root, LevelDefinition& level) {
    const json& list = r.Array(root, "", "deathZones", 1);
    for (size_t i = 0; i < list.size() && r.ok(); ++i) {
        std::string path = R::Index("deathZones", i);
        if (!r.IsObject(list[i], path)) return;
        r.OnlyKeys(list[i], path, {"position", "size", "look"});
        DeathZoneDefinition d;
        d.position = r.Vec2(list[i], path, "position");
        d.size = PositiveSize(r, list[i], path);
        // The look may be left out and is then Pit, but a misspelt one is still a fault and does
        // not quietly become Pit.
        d.look = Choice<DeathZoneLook>(r, list[i], path, "look",
                                       {{"water", DeathZoneLook::Water}, {"pit", DeathZoneLook::Pit}}, false,
                                       DeathZoneLook::Pit);
        level.deathZones.push_back(d);
    }
}

void ReadCheckpoints(R& r, const json& root, LevelDefinition& level) {
    const json& list = r.Array(root, "", "checkpoints", 2);
    // Lives for one call, so ids have to be unique within a level, while two levels may use the
    // same id.
    std::set<std::string> ids;
    for (size_t i = 0; i < list.size() && r.ok(); ++i) {
        std::string path = R::Index("checkpoints", i);
        if (!r.IsObject(list[i], path)) return;
        r.OnlyKeys(list[i], path, {"id", "position", "saveHeight"});
        CheckpointDefinition c;
        c.id = r.String(list[i], path, "id");
        // insert reports false when the id is already in the set: for ids a, b, a the third
        // checkpoint is refused.
        if (r.ok() && !ids.insert(c.id).second) r.Fail(R::Join(path, "id"), "an id no other checkpoint has");
        c.position = r.Vec2(list[i], path, "position");
        c.saveHeight = r.OptionalNumber(list[i], path, "saveHeight", 1.0f, 0.0f, 20.0f);
        level.checkpoints.push_back(c);
    }
}

void ReadProps(R& r, const json& root, LevelDefinition& level) {
    const json& list = r.OptionalArray(root, "", "props");
    for (size_t i = 0; i < list.size() && r.ok(); ++i) {
        std::string path = R::Index("props", i);
        if (!r.IsObject(list[i], path)) return;
        r.OnlyKeys(list[i], path, {"kind", "position", "scale"});
        PropDefinition p;
        p.kind = Choice<PropKind>(r, list[i], path, "kind",
                                  {{"tree", PropKind::Tree}, {"palm", PropKind::Palm}, {"rock", PropKind::Rock},
                                   {"bush", PropKind::Bush}, {"fern", PropKind::Fern}},
                                  true, PropKind::Tree);
        p.position = r.Vec3(list[i], path, "position");
        p.scale = r.OptionalNumber(list[i], path, "scale", 1.0f, 0.05f, 50.0f);
        level.props.push_back(p);
    }
}

void ReadFireworks(R& r, const json& root, LevelDefinition& level) {
    const json& list = r.Array(root, "", "fireworks", 1);
    for (size_t i = 0; i < list.size() && r.ok(); ++i) {
        glm::vec3 at = r.Vec3At(list[i], R::Index("fireworks", i));
        if (r.ok()) level.fireworks.push_back(at);
    }
}

// Medal times in seconds: gold under silver under bronze, all inside the countdown.
void ReadMedals(R& r, const json& root, LevelDefinition& level) {
    if (!root.is_object() || !root.contains("medals") || !r.ok()) return;
    const json& medals = r.Object(root, "", "medals");
    r.OnlyKeys(medals, "medals", {"gold", "silver", "bronze"});
    MedalTimes times;
    times.gold = r.Number(medals, "medals", "gold", 1.0f, level.countdown);
    times.silver = r.Number(medals, "medals", "silver", 1.0f, level.countdown);
    times.bronze = r.Number(medals, "medals", "bronze", 1.0f, level.countdown);
    if (r.ok() && !(times.gold < times.silver && times.silver < times.bronze))
        r.Fail("medals", "gold < silver < bronze");
    if (r.ok()) level.medals = times;
}

void ReadLevel(R& r, const json& root, LevelDefinition& level) {
    if (!r.IsObject(root, "")) return;
    r.OnlyKeys(root, "", {"name", "theme", "music", "countdown", "start", "sky", "ground", "obstacles",
                          "deathZones", "checkpoints", "finish", "fireworks", "props", "platforms", "medals"});
    level.name = r.String(root, "", "name");
    level.theme = r.String(root, "", "theme");
    std::string music = r.String(root, "", "music");
    if (r.ok()) {
        if (auto type = ParseLevelAudioType(music)) level.music = *type;
        else r.Fail("music", "a level music name (Jungle_birds, LakeAndWater, SnowWind, nature003, RevensLoop)");
    }
    level.countdown = r.Number(root, "", "countdown", 5.0f, 3600.0f);

    const json& start = r.Object(root, "", "start");
    r.OnlyKeys(start, "start", {"position", "rotation"});
    glm::vec2 startAt = r.Vec2(start, "start", "position");
    level.startPosition = glm::vec3(startAt, 0.0f);
    level.startRotation = r.OptionalNumber(start, "start", "rotation", 0.0f, -360.0f, 360.0f);

    const json& sky = r.Object(root, "", "sky");
    r.OnlyKeys(sky, "sky", {"top", "horizon", "bottom"});
    level.sky.top = r.Colour(sky, "sky", "top");
    level.sky.horizon = r.Colour(sky, "sky", "horizon");
    level.sky.bottom = r.Colour(sky, "sky", "bottom");

    ReadGround(r, root, level);
    ReadObstacles(r, root, level);
    ReadDeathZones(r, root, level);
    ReadCheckpoints(r, root, level);

    const json& finish = r.Object(root, "", "finish");
    r.OnlyKeys(finish, "finish", {"position", "size"});
    level.finish.position = r.Vec2(finish, "finish", "position");
    level.finish.size = PositiveSize(r, finish, "finish");

    ReadMedals(r, root, level);
    ReadFireworks(r, root, level);
    ReadProps(r, root, level);
    PlatformFile::Read(r, root, level);
}

}  // namespace

// All or nothing: the level is returned only if no check failed. On success `error` is left as it
// was, so a caller must judge by the returned optional and not by the text.
std::optional<LevelDefinition> LevelFile::Parse(const std::string& text, const std::string& file,
                                                std::string* error) {
    R reader(file);
    LevelDefinition level;
    level.file = file;
    // With exceptions off, a syntax error yields a discarded value, which has to be tested before
    // anything reads from it. Comments are accepted in level files, though standard JSON has none.
    json root = json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (root.is_discarded()) reader.Fail("", "valid JSON (the file does not parse)");
    else ReadLevel(reader, root, level);
    if (!reader.ok()) {
        if (error) *error = reader.error();
        return std::nullopt;
    }
    return level;
}

std::optional<LevelDefinition> LevelFile::Load(const std::string& path, std::string* error) {
    // Binary mode passes the bytes on unchanged on platforms that translate line ends. An empty
    // file opens normally and is then refused by Parse as invalid JSON.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": cannot be read (missing or not readable)";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

// Pads to two digits without cutting longer numbers: 7 gives level_07 and 123 gives level_123. The
// longest int takes 11 characters, making 30 with the terminator, which fits the buffer.
std::string LevelFile::ResourceName(int levelIndex) {
    char name[32];
    std::snprintf(name, sizeof name, "levels/level_%02d.json", levelIndex);
    return name;
}

// Joins the content directory fixed at compile time with the resource name. LoadLevel does not use
// this path; it asks the resource store by name.
std::string LevelFile::PathOf(int levelIndex) {
    return std::string(SKARVELO_CONTENT_DIR) + "/" + ResourceName(levelIndex);
}

namespace {

// The texts refused in this run, by resource name: the same text is not parsed or logged again.
// Kept by text, so a file mended (or a test's other content folder) is read afresh.
std::map<std::string, std::optional<std::string>>& Refusals() {
    static std::map<std::string, std::optional<std::string>> refused;
    return refused;
}

}  // namespace

std::optional<LevelDefinition> LevelFile::LoadLevel(int levelIndex) {
    std::string name = ResourceName(levelIndex);
    std::optional<std::string> text = engine::ResourceStore::LoadText(name);
    auto known = Refusals().find(name);
    if (known != Refusals().end() && known->second == text) return std::nullopt;
    std::string error = name + ": missing from the content folder";
    std::optional<LevelDefinition> level;
    if (text) level = Parse(*text, name, &error);
    if (level) {
        Refusals().erase(name);
        return level;
    }
    engine::Log::Error("Level " + std::to_string(levelIndex) + " refused: " + error);
    Refusals()[name] = text;
    return std::nullopt;
}

bool LevelFile::WasRefused(int levelIndex) {
    auto known = Refusals().find(ResourceName(levelIndex));
    return known != Refusals().end() && known->second == engine::ResourceStore::LoadText(ResourceName(levelIndex));
}

}  // namespace game
