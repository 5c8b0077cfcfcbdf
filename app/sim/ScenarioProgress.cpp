#include "sim/ScenarioProgress.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <functional>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/locale/WallClock.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/composition/ProcessState.h"
#include "game/persistence/SaveCheck.h"

namespace sim {

namespace {

using nlohmann::json;

// Set once a script moved the clock; a relaunch puts it back after the reset.
std::optional<double>& FrozenClock() {
    static std::optional<double> at;
    return at;
}

void InstallClock() {
    if (FrozenClock()) engine::WallClock::SetSource([] { return *FrozenClock(); });
}

std::optional<double> ParseUtc(const std::string& text) {
    std::tm tm{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &tm);
    if (!end || (*end != 'Z' && *end != '\0') || (*end == 'Z' && end[1] != '\0')) return std::nullopt;
    return static_cast<double>(timegm(&tm));
}

void Walk(engine::SceneObject& object, const std::function<void(engine::SceneObject&)>& visit) {
    visit(object);
    for (engine::Transform* child : object.transform().children()) Walk(child->gameObject(), visit);
}

// The object of that name: a shown one when there are several, else the first.
engine::SceneObject* FindNode(const std::string& name) {
    engine::SceneObject* found = nullptr;
    auto visit = [&](engine::SceneObject& object) {
        if (object.name() != name || object.IsMarkedForDestruction()) return;
        if (!found || (!found->activeInHierarchy() && object.activeInHierarchy())) found = &object;
    };
    for (auto* root : engine::SceneManager::GetActiveScene().GetRootObjects()) Walk(*root, visit);
    for (auto* root : engine::Runtime::Get().persistentScene().GetRootObjects()) Walk(*root, visit);
    return found;
}

std::optional<std::string> LabelText(engine::SceneObject& node) {
    if (auto* label = node.GetComponent<engine::Text>()) return label->text();
    if (auto* label = node.GetComponent<engine::AdvancedTextUI>()) return label->text();
    if (auto* label = node.GetComponent<engine::AdvancedTextWorld>()) return label->text();
    return std::nullopt;
}

}  // namespace

void StartGameState(const std::string& dataDir) {
    game::ResetProcessState();
    InstallClock();
    if (dataDir.empty()) return;
    engine::DataFolder::Use(dataDir);
    engine::PrefsStore::OpenShared(engine::PrefsStore::DefaultPath());
    game::SaveCheck::Run();
}

std::string CheckPrefsStep(const json& a) {
    if (!a.is_object() || a.empty()) return "\"prefs\" takes an object of keys, such as {\"TotalCoins\": 12345}";
    for (auto it = a.begin(); it != a.end(); ++it) {
        const json& v = *it;
        if (v.is_null() || v.is_number() || v.is_string()) continue;
        bool typed = v.is_object() && v.size() == 1 &&
                     ((v.contains("int") && v["int"].is_number_integer()) ||
                      (v.contains("float") && v["float"].is_number()) || (v.contains("string") && v["string"].is_string()));
        if (!typed) return "\"prefs\": \"" + it.key() + "\" takes a number, a text, null, or {\"int\"|\"float\"|\"string\": value}";
        if (v.contains("int")) {
            long long n = v["int"].get<long long>();
            if (n < INT32_MIN || n > INT32_MAX) return "\"prefs\": \"" + it.key() + "\" is outside 32-bit ints";
        }
    }
    return "";
}

bool SeedPrefs(const json& keys, std::string& error) {
    auto& store = engine::PrefsStore::Shared();
    engine::PrefsStore::Transaction seeding(store);
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it->is_object() ? it->begin().value() : *it;
        std::string type = it->is_object() ? it->begin().key() : "";
        if (v.is_null()) {
            store.DeleteKey(key);
        } else if (type == "string" || v.is_string()) {
            store.SetString(key, v.get<std::string>());
        } else if (type == "float" || (type.empty() && !v.is_number_integer())) {
            store.SetFloat(key, v.get<float>());
        } else {
            long long n = v.get<long long>();
            if (n < INT32_MIN || n > INT32_MAX) {
                error = "\"" + key + "\" is outside 32-bit ints";
                return false;
            }
            store.SetInt(key, static_cast<int32_t>(n));
        }
    }
    return true;
}

std::string CheckClockStep(const json& a) {
    if (a.is_number()) return "";
    if (a.is_string() && ParseUtc(a.get<std::string>())) return "";
    return "\"clock\" takes a UTC time such as \"2026-03-01T10:00:00Z\" or seconds to move it by";
}

bool MoveClock(const json& a, std::string& error) {
    if (a.is_number()) {
        FrozenClock() = (FrozenClock() ? *FrozenClock() : engine::WallClock::Now()) + a.get<double>();
    } else if (auto at = ParseUtc(a.get<std::string>())) {
        FrozenClock() = *at;
    } else {
        error = "cannot read the time " + a.dump();
        return false;
    }
    InstallClock();
    return true;
}

std::optional<json> NodeFact(const std::string& path, std::string& error) {
    std::string rest = path.substr(5);  // after "node:"
    size_t dot = rest.rfind('.');
    if (dot == std::string::npos || dot == 0) {
        error = "\"" + path + "\" wants node:NAME.PROPERTY";
        return std::nullopt;
    }
    std::string name = rest.substr(0, dot), property = rest.substr(dot + 1);
    engine::SceneObject* node = FindNode(name);
    if (!node) {
        error = "there is no object named \"" + name + "\"";
        return std::nullopt;
    }
    if (property == "active") return json(node->activeInHierarchy());
    if (property == "interactable") {
        if (auto* control = node->GetComponent<engine::Selectable>()) return json(control->IsInteractable());
    } else if (property == "text") {
        if (auto text = LabelText(*node)) return json(*text);
    } else if (property == "value") {
        if (auto* slider = node->GetComponent<engine::Slider>()) return json(slider->value());
    } else {
        error = "objects have no property \"" + property + "\" (active, interactable, text, value)";
        return std::nullopt;
    }
    error = "\"" + name + "\" has no " + property;
    return std::nullopt;
}

std::optional<glm::vec2> SliderPoint(const std::string& name, float t, float* current, std::string& error) {
    engine::SceneObject* node = FindNode(name);
    auto* slider = node && node->activeInHierarchy() ? node->GetComponent<engine::Slider>() : nullptr;
    auto* canvas = slider ? node->GetComponentInParent<engine::Canvas>() : nullptr;
    if (!slider || !canvas) {
        error = "no shown slider named \"" + name + "\"";
        return std::nullopt;
    }
    if (current) *current = slider->normalizedValue();
    // The same track the slider reads a finger against: its fill area, else itself.
    const engine::RectTransform* track = slider->fillRect ? slider->fillRect->parentRect() : nullptr;
    engine::CanvasRect rect = (track ? *track : slider->rectTransform()).WorldRect();
    // A reversed (mirrored) slider has its value t that far in from its right end.
    const float along = std::clamp(t, 0.0f, 1.0f);
    glm::vec2 at{rect.min.x + (slider->reversed ? 1.0f - along : along) * rect.size().x, rect.center().y};
    return canvas->CanvasToScreen(at);
}

}  // namespace sim
