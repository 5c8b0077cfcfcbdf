#include "engine/input/InputBinding.h"

#include <array>
#include <charconv>

#include "engine/input/Gamepad.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, kGamepadButtonCount> kPadNames = {
    "A", "B", "X", "Y", "Back", "Guide", "Start", "LS", "RS", "LB", "RB",
    "\u25B2", "\u25BC", "\u25C0", "\u25B6",   // the d-pad, drawn as the arrows of the UI font
    "Misc",
};

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<KeyCode> KeyFromText(std::string_view text) {
    if (auto n = Number(text)) {
        if (*n > 0 && *n < kKeyCodeCount) return KeyCode(*n);
        return std::nullopt;
    }
    for (int code = 1; code < kKeyCodeCount; ++code)
        if (KeyName(KeyCode(code)) == text) return KeyCode(code);
    return std::nullopt;
}

}  // namespace

std::string_view PadButtonName(int button) {
    if (button < 0 || button >= kGamepadButtonCount) return "?";
    return kPadNames[size_t(button)];
}

std::string InputBinding::ToString() const {
    switch (device) {
        case Device::Key: {
            const std::string_view name = KeyName(KeyCode(code));
            return "key:" + (name == "Unknown" ? std::to_string(code) : std::string(name));
        }
        case Device::Pad: return "pad:" + std::to_string(code);
        case Device::None: break;
    }
    return "none";
}

std::optional<InputBinding> InputBinding::Parse(std::string_view text) {
    if (text == "none") return InputBinding{};
    if (text.starts_with("key:")) {
        if (auto key = KeyFromText(text.substr(4))) return Key(*key);
    } else if (text.starts_with("pad:")) {
        if (auto button = Number(text.substr(4)); button && *button >= 0 && *button < kGamepadButtonCount)
            return Pad(*button);
    }
    return std::nullopt;
}

std::string InputBinding::DisplayName() const {
    switch (device) {
        case Device::Pad: return std::string(PadButtonName(code));
        case Device::Key:
            switch (KeyCode(code)) {
                case KeyCode::UpArrow: return "\u25B2";
                case KeyCode::DownArrow: return "\u25BC";
                case KeyCode::LeftArrow: return "\u25C0";
                case KeyCode::RightArrow: return "\u25B6";
                default: {
                    const std::string_view name = KeyName(KeyCode(code));
                    return name == "Unknown" ? "#" + std::to_string(code) : std::string(name);
                }
            }
        case Device::None: break;
    }
    return "-";
}

}  // namespace engine
