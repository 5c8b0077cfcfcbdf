#pragma once
// The game's actions and their default keys and pad buttons: one table, handed to the engine's
// action map (which knows actions only by name), and the players' own bindings kept in the
// progress store. Each action has three slots: two keys and one pad button.
#include <array>
#include <string>
#include <string_view>

#include "engine/input/InputBinding.h"

namespace game {

namespace GameActions {
inline constexpr const char* Throttle = "Throttle";
inline constexpr const char* Brake = "Brake";
inline constexpr const char* LeanBack = "LeanBack";
inline constexpr const char* LeanForward = "LeanForward";
inline constexpr const char* TiltLeft = "TiltLeft";
inline constexpr const char* TiltRight = "TiltRight";
inline constexpr const char* Back = "Back";
inline constexpr const char* Retry = "Retry";
inline constexpr const char* Unstick = "Unstick";
}  // namespace GameActions

struct ControlAction {
    const char* action;
    const char* nameKey;   // language key of its name on the Controls screen
};

class ControlBindings {
public:
    static constexpr size_t KeySlots = 2;
    static constexpr size_t PadSlot = 2;
    static constexpr size_t Slots = 3;

    // In the order the Controls screen lists them. Append only: a row's place is its storage key.
    static const std::array<ControlAction, 9>& Table();

    // Defines the actions with their defaults and the axes the bike reads ("Horizontal",
    // "Vertical", and the desktop tilt). Part of the process reset.
    static void Install();
    // Replaces the defaults with the stored bindings. An unreadable stored binding keeps the
    // action's defaults and says so in one log line.
    static void LoadStored();
    // Binds one slot (swapping with whichever action held that key) and stores what changed.
    static void Bind(const std::string& action, size_t slot, engine::InputBinding binding);
    // Back to the table's defaults, stored.
    static void ResetToDefaults();
    static void Store(const std::string& action);

    // Stored form of one action's slots: "key:UpArrow key:W pad:0".
    static std::string Format(const std::string& action);
};

}  // namespace game
