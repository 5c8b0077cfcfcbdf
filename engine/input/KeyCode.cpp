/*
 * Turns key codes into readable names from two tables: a fixed list for single keys and a
 * generated one, indexed by code, for letters, digits, function keys and keypad digits. KeyName
 * tries the list first, then the generated table. Both have static storage, so the returned views
 * stay valid.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <string>

namespace engine {
namespace {

struct NamedKey {
    KeyCode key;
    std::string_view name;
};

constexpr std::array kNamedKeys = {
    NamedKey{KeyCode::Return, "Return"},
    NamedKey{KeyCode::Escape, "Escape"},
    NamedKey{KeyCode::Backspace, "Backspace"},
    NamedKey{KeyCode::Tab, "Tab"},
    NamedKey{KeyCode::Space, "Space"},
    NamedKey{KeyCode::Minus, "Minus"},
    NamedKey{KeyCode::Equals, "Equals"},
    NamedKey{KeyCode::BackQuote, "BackQuote"},
    NamedKey{KeyCode::Pause, "Pause"},
    NamedKey{KeyCode::Insert, "Insert"},
    NamedKey{KeyCode::Home, "Home"},
    NamedKey{KeyCode::PageUp, "PageUp"},
    NamedKey{KeyCode::Delete, "Delete"},
    NamedKey{KeyCode::End, "End"},
    NamedKey{KeyCode::PageDown, "PageDown"},
    NamedKey{KeyCode::RightArrow, "RightArrow"},
    NamedKey{KeyCode::LeftArrow, "LeftArrow"},
    NamedKey{KeyCode::DownArrow, "DownArrow"},
    NamedKey{KeyCode::UpArrow, "UpArrow"},
    NamedKey{KeyCode::KeypadEnter, "KeypadEnter"},
    NamedKey{KeyCode::LeftControl, "LeftControl"},
    NamedKey{KeyCode::LeftShift, "LeftShift"},
    NamedKey{KeyCode::LeftAlt, "LeftAlt"},
    NamedKey{KeyCode::RightControl, "RightControl"},
    NamedKey{KeyCode::RightShift, "RightShift"},
    NamedKey{KeyCode::RightAlt, "RightAlt"},
};

// Names of the generated ranges, built once.
const std::array<std::string, kKeyCodeCount>& RangeNames() {
    // Built on the first call; slots that no range fills stay empty, which KeyName takes as having
    // no name.
    static const auto names = [] {
        std::array<std::string, kKeyCodeCount> out;
        // A is 4, so i = 3 fills slot 7 with "D".
        for (int i = 0; i < 26; ++i) out[int(KeyCode::A) + i] = std::string(1, char('A' + i));
        // Codes run from 1 to 9 with 0 last: i = 8 fills slot 38 with "Alpha9", and Alpha0 at 39
        // is set separately. The keypad digits follow the same order.
        for (int i = 0; i < 9; ++i) out[int(KeyCode::Alpha1) + i] = "Alpha" + std::to_string(i + 1);
        out[int(KeyCode::Alpha0)] = "Alpha0";
        for (int i = 0; i < 12; ++i) out[int(KeyCode::F1) + i] = "F" + std::to_string(i + 1);
        for (int i = 0; i < 9; ++i) out[int(KeyCode::Keypad1) + i] = "Keypad" + std::to_string(i + 1);
        out[int(KeyCode::Keypad0)] = "Keypad0";
        return out;
    }();
    return names;
}

}  // namespace

std::string_view KeyName(KeyCode key) {
    for (const auto& named : kNamedKeys)
        if (named.key == key) return named.name;
    const int index = int(key);
    // The range check must come before the lookup, as a KeyCode cast from a number can lie outside
    // the table.
    if (index > 0 && index < kKeyCodeCount && !RangeNames()[index].empty()) return RangeNames()[index];
    return "Unknown";
}

}  // namespace engine
