#pragma once
// Reads fields of a JSON data file with a checked schema. The first fault is kept as one line
// that names the file, the field (as a path such as "checkpoints[1].id") and what was expected;
// every later read on a failed reader is a no-op returning a default.
#include <initializer_list>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace game {

class JsonSchemaReader {
public:
    // Every vector read (positions, sizes, offsets) lies within 100 km of the origin.
    static constexpr double kCoordinateLimit = 100000.0;

    explicit JsonSchemaReader(std::string file) : _file(std::move(file)) {}

    bool ok() const { return _error.empty(); }
    const std::string& error() const { return _error; }
    void Fail(const std::string& path, const std::string& expected);

    // Each returns the value at `object[key]`; `path` names `object` in messages ("" for the root).
    float Number(const nlohmann::json& object, const std::string& path, const char* key, float min, float max);
    float OptionalNumber(const nlohmann::json& object, const std::string& path, const char* key, float fallback,
                         float min, float max);
    std::string String(const nlohmann::json& object, const std::string& path, const char* key);
    std::string OptionalString(const nlohmann::json& object, const std::string& path, const char* key,
                               const std::string& fallback);
    glm::vec2 Vec2(const nlohmann::json& object, const std::string& path, const char* key);
    glm::vec3 Vec3(const nlohmann::json& object, const std::string& path, const char* key);
    glm::vec3 OptionalVec3(const nlohmann::json& object, const std::string& path, const char* key,
                           glm::vec3 fallback);
    // A bare value (an array entry) read as a vector; `path` names the value itself.
    glm::vec2 Vec2At(const nlohmann::json& value, const std::string& path);
    glm::vec3 Vec3At(const nlohmann::json& value, const std::string& path);
    glm::vec3 Colour(const nlohmann::json& object, const std::string& path, const char* key);
    // An array at `object[key]` (empty on failure); `minCount` entries at least.
    const nlohmann::json& Array(const nlohmann::json& object, const std::string& path, const char* key,
                                size_t minCount);
    const nlohmann::json& OptionalArray(const nlohmann::json& object, const std::string& path, const char* key);
    const nlohmann::json& Object(const nlohmann::json& object, const std::string& path, const char* key);
    // Refuses keys outside `allowed`, so a misspelt field is named instead of silently ignored.
    void OnlyKeys(const nlohmann::json& object, const std::string& path, std::initializer_list<const char*> allowed);
    bool IsObject(const nlohmann::json& value, const std::string& path);

    static std::string Join(const std::string& path, const char* key);
    static std::string Index(const std::string& path, size_t index);

private:
    const nlohmann::json* Field(const nlohmann::json& object, const std::string& path, const char* key,
                                bool required);
    std::vector<float> Numbers(const nlohmann::json& value, const std::string& path, size_t count);

    std::string _file;
    std::string _error;
};

}  // namespace game
