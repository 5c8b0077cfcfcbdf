#pragma once
// One key or one pad button that works an action. Written to the save as short text
// ("key:Return", "pad:3"), read back with Parse, which refuses anything it does not understand.
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine {

struct InputBinding {
    enum class Device : unsigned char { None, Key, Pad };
    Device device = Device::None;
    int code = 0;   // a KeyCode, or a pad button (Gamepad.h numbering)

    static InputBinding Key(KeyCode key) { return {Device::Key, int(key)}; }
    static InputBinding Pad(int button) { return {Device::Pad, button}; }
    bool empty() const { return device == Device::None; }
    bool operator==(const InputBinding&) const = default;

    std::string ToString() const;                                  // "key:UpArrow", "pad:0", "none"
    static std::optional<InputBinding> Parse(std::string_view text);
    // What a player reads for it: the key's name (arrows as arrows), or the pad button's label.
    std::string DisplayName() const;
};

// The pad button's usual label: "A", "B", "X", "Y", "Back", "Start", "LB", "D-pad left"...
std::string_view PadButtonName(int button);

}  // namespace engine
