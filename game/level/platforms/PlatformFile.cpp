#include "game/level/platforms/PlatformFile.h"

#include <string>

#include "game/infrastructure/JsonSchemaReader.h"
#include "game/level/LevelDefinition.h"

namespace game {

namespace {

using R = JsonSchemaReader;
constexpr float kFar = 100000.0f;

PlatformKind ReadKind(R& r, const nlohmann::json& object, const std::string& path) {
    std::string kind = r.String(object, path, "kind");
    if (!r.ok() || kind == "move") return PlatformKind::Move;
    if (kind == "push") return PlatformKind::Push;
    // The Move returned after this fault is only a placeholder, since Read stops before adding the
    // platform.
    r.Fail(R::Join(path, "kind"), "one of \"move\", \"push\", got \"" + kind + "\"");
    return PlatformKind::Move;
}

// Keys are [time, x, y] with times rising from 0.
void ReadPath(R& r, const nlohmann::json& object, const std::string& path, PlatformDefinition& p) {
    const nlohmann::json& keys = r.Array(object, path, "path", 2);
    std::string keysPath = R::Join(path, "path");
    for (size_t i = 0; i < keys.size() && r.ok(); ++i) {
        std::string keyPath = R::Index(keysPath, i);
        // The first component is the time and the other two the position: [1.5, 4, 2] means 1.5
        // seconds at (4, 2).
        glm::vec3 key = r.Vec3At(keys[i], keyPath);
        if (!r.ok()) return;
        if (i == 0 && key.x != 0.0f) return r.Fail(keyPath, "a first key at time 0");
        // Equal times are refused too, so 0, 2, 2 fails at the third key. Earlier keys have all
        // been stored by now, so back() has an element.
        if (i > 0 && key.x <= p.path.back().time) return r.Fail(keyPath, "a time later than the previous key's");
        if (std::abs(key.y) > kFar || std::abs(key.z) > kFar) return r.Fail(keyPath, "a position within the level");
        p.path.push_back({key.x, {key.y, key.z}});
    }
}

}  // namespace

void PlatformFile::Read(R& r, const nlohmann::json& root, LevelDefinition& level) {
    const nlohmann::json& list = r.OptionalArray(root, "", "platforms");
    for (size_t i = 0; i < list.size() && r.ok(); ++i) {
        std::string path = R::Index("platforms", i);
        if (!r.IsObject(list[i], path)) return;
        r.OnlyKeys(list[i], path, {"kind", "size", "path", "period", "push", "pushAt"});
        PlatformDefinition p;
        p.kind = ReadKind(r, list[i], path);
        p.size = r.Vec2(list[i], path, "size");
        if (r.ok() && (p.size.x <= 0.0f || p.size.y <= 0.0f)) r.Fail(R::Join(path, "size"), "two positive numbers");
        ReadPath(r, list[i], path, p);
        // Must come before the period check, which reads the last key and needs a filled path.
        if (!r.ok()) return;
        p.period = r.Number(list[i], path, "period", 0.1f, 3600.0f);
        // A period equal to the last key's time is accepted: with a last key at 4, a period of 4
        // passes and 3.9 fails.
        if (r.ok() && p.period < p.path.back().time) r.Fail(R::Join(path, "period"), "at least the last key's time");
        if (p.kind == PlatformKind::Push) {
            p.push = r.Vec2(list[i], path, "push");
            p.pushAt = r.Number(list[i], path, "pushAt", 0.0f, 3600.0f);
            // Here equality is refused, because a moment equal to the period already belongs to
            // the next pass.
            if (r.ok() && p.pushAt >= p.period) r.Fail(R::Join(path, "pushAt"), "a moment before the end of the pass");
        } else if (r.ok() && (list[i].contains("push") || list[i].contains("pushAt"))) {
            r.Fail(path, "no \"push\" or \"pushAt\" on a moving platform (only push platforms throw)");
        }
        if (r.ok()) level.platforms.push_back(std::move(p));
    }
}

}  // namespace game
