#include "game/infrastructure/JsonSchemaReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace game {

namespace {
const nlohmann::json& EmptyArray() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}
const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}
std::string Shown(const std::string& path) { return path.empty() ? "(root)" : path; }
}  // namespace

void JsonSchemaReader::Fail(const std::string& path, const std::string& expected) {
    if (!_error.empty()) return;
    _error = _file + ": field '" + Shown(path) + "': expected " + expected;
}

std::string JsonSchemaReader::Join(const std::string& path, const char* key) {
    return path.empty() ? std::string(key) : path + "." + key;
}

std::string JsonSchemaReader::Index(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

bool JsonSchemaReader::IsObject(const nlohmann::json& value, const std::string& path) {
    if (!ok()) return false;
    if (!value.is_object()) {
        Fail(path, "an object");
        return false;
    }
    return true;
}

const nlohmann::json* JsonSchemaReader::Field(const nlohmann::json& object, const std::string& path,
                                              const char* key, bool required) {
    if (!ok() || !object.is_object()) return nullptr;
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) Fail(Join(path, key), "a value (the field is missing)");
        return nullptr;
    }
    return &*it;
}

float JsonSchemaReader::Number(const nlohmann::json& object, const std::string& path, const char* key, float min,
                               float max) {
    const auto* value = Field(object, path, key, true);
    if (!value) return 0.0f;
    if (!value->is_number()) {
        Fail(Join(path, key), "a number");
        return 0.0f;
    }
    double v = value->get<double>();
    if (!std::isfinite(v) || v < min || v > max) {
        Fail(Join(path, key), "a number from " + std::to_string(min) + " to " + std::to_string(max) + ", got " +
                                  value->dump());
        return 0.0f;
    }
    return static_cast<float>(v);
}

float JsonSchemaReader::OptionalNumber(const nlohmann::json& object, const std::string& path, const char* key,
                                       float fallback, float min, float max) {
    if (!Field(object, path, key, false)) return fallback;
    return Number(object, path, key, min, max);
}

std::string JsonSchemaReader::String(const nlohmann::json& object, const std::string& path, const char* key) {
    const auto* value = Field(object, path, key, true);
    if (!value) return {};
    if (!value->is_string() || value->get<std::string>().empty()) {
        Fail(Join(path, key), "a non-empty string");
        return {};
    }
    return value->get<std::string>();
}

std::string JsonSchemaReader::OptionalString(const nlohmann::json& object, const std::string& path,
                                             const char* key, const std::string& fallback) {
    if (!Field(object, path, key, false)) return fallback;
    return String(object, path, key);
}

std::vector<float> JsonSchemaReader::Numbers(const nlohmann::json& value, const std::string& path, size_t count) {
    std::vector<float> out;
    if (!ok()) return out;
    bool good = value.is_array() && value.size() == count &&
                std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_number(); });
    if (!good) {
        Fail(path, "an array of " + std::to_string(count) + " numbers");
        return out;
    }
    // Checked as read, before narrowing to float: 1e308 or 3.5e38 would become infinity or a
    // number physics cannot work with, and the ground would stop colliding.
    for (const auto& v : value) {
        double d = v.get<double>();
        if (!std::isfinite(d) || std::abs(d) > kCoordinateLimit) {
            Fail(path, std::to_string(count) + " numbers within " + std::to_string(static_cast<int>(kCoordinateLimit)) +
                           " of the origin (100 km), got " + value.dump());
            return out;
        }
    }
    for (const auto& v : value) out.push_back(v.get<float>());
    return out;
}

glm::vec2 JsonSchemaReader::Vec2(const nlohmann::json& object, const std::string& path, const char* key) {
    const auto* value = Field(object, path, key, true);
    if (!value) return glm::vec2(0.0f);
    auto n = Numbers(*value, Join(path, key), 2);
    return n.size() == 2 ? glm::vec2(n[0], n[1]) : glm::vec2(0.0f);
}

glm::vec3 JsonSchemaReader::Vec3(const nlohmann::json& object, const std::string& path, const char* key) {
    const auto* value = Field(object, path, key, true);
    if (!value) return glm::vec3(0.0f);
    auto n = Numbers(*value, Join(path, key), 3);
    return n.size() == 3 ? glm::vec3(n[0], n[1], n[2]) : glm::vec3(0.0f);
}

glm::vec2 JsonSchemaReader::Vec2At(const nlohmann::json& value, const std::string& path) {
    auto n = Numbers(value, path, 2);
    return n.size() == 2 ? glm::vec2(n[0], n[1]) : glm::vec2(0.0f);
}

glm::vec3 JsonSchemaReader::Vec3At(const nlohmann::json& value, const std::string& path) {
    auto n = Numbers(value, path, 3);
    return n.size() == 3 ? glm::vec3(n[0], n[1], n[2]) : glm::vec3(0.0f);
}

glm::vec3 JsonSchemaReader::OptionalVec3(const nlohmann::json& object, const std::string& path, const char* key,
                                         glm::vec3 fallback) {
    if (!Field(object, path, key, false)) return fallback;
    return Vec3(object, path, key);
}

glm::vec3 JsonSchemaReader::Colour(const nlohmann::json& object, const std::string& path, const char* key) {
    glm::vec3 c = Vec3(object, path, key);
    if (ok() && (glm::any(glm::lessThan(c, glm::vec3(0.0f))) || glm::any(glm::greaterThan(c, glm::vec3(1.0f)))))
        Fail(Join(path, key), "a colour of three numbers from 0 to 1");
    return c;
}

const nlohmann::json& JsonSchemaReader::Array(const nlohmann::json& object, const std::string& path,
                                              const char* key, size_t minCount) {
    const auto* value = Field(object, path, key, true);
    if (!value) return EmptyArray();
    if (!value->is_array() || value->size() < minCount) {
        Fail(Join(path, key), "an array of at least " + std::to_string(minCount) + " entries");
        return EmptyArray();
    }
    return *value;
}

const nlohmann::json& JsonSchemaReader::OptionalArray(const nlohmann::json& object, const std::string& path,
                                                      const char* key) {
    if (!Field(object, path, key, false)) return EmptyArray();
    return Array(object, path, key, 0);
}

const nlohmann::json& JsonSchemaReader::Object(const nlohmann::json& object, const std::string& path,
                                               const char* key) {
    const auto* value = Field(object, path, key, true);
    if (!value) return EmptyObject();
    if (!IsObject(*value, Join(path, key))) return EmptyObject();
    return *value;
}

void JsonSchemaReader::OnlyKeys(const nlohmann::json& object, const std::string& path,
                                std::initializer_list<const char*> allowed) {
    if (!ok() || !object.is_object()) return;
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = std::any_of(allowed.begin(), allowed.end(),
                                 [&](const char* k) { return it.key() == k; });
        if (!known) {
            std::string list;
            for (const char* k : allowed) list += (list.empty() ? "" : ", ") + std::string(k);
            Fail(Join(path, it.key().c_str()), "no such field (known fields: " + list + ")");
            return;
        }
    }
}

}  // namespace game
