#pragma once
// Named actions worked by keys and pad buttons, and the axes built from them. The game says
// which actions exist, their default bindings and how axes combine them (the engine knows them
// only by name); players rebind them. Each action has a fixed number of binding slots (the
// game's table decides: say two keys and a pad button); a slot may be empty.
//
// Axes: an axis reads +1 while its positive action is held, -1 for the negative one (0 for
// both), or a pad stick or trigger when that is stronger.
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/InputBinding.h"

namespace engine {

class InputState;

struct AnalogSource {
    GamepadAxis axis = GamepadAxis::LeftX;
    float scale = 1.0f;   // -1 for sticks whose "up" reads negative
};

class ActionMap {
public:
    static ActionMap& Get();
    void Clear();

    // Defines (or redefines) an action with its default slots; its bindings become the defaults.
    void Define(const std::string& action, std::vector<InputBinding> defaults);
    void DefineAxis(const std::string& axis, const std::string& negative, const std::string& positive,
                    std::vector<AnalogSource> analog = {});
    bool Has(const std::string& action) const { return Find(action) != nullptr; }
    std::vector<std::string> Actions() const;   // in the order they were defined

    const std::vector<InputBinding>& Bindings(const std::string& action) const;
    const std::vector<InputBinding>& Defaults(const std::string& action) const;
    // Puts `binding` in one slot. Where another slot (of any action) held the same binding, that
    // slot takes this slot's old binding instead, so no key ever works two actions. Returns the
    // action whose slot was swapped, if any.
    struct Swap {
        std::string action;
        size_t slot = 0;
    };
    std::optional<Swap> Bind(const std::string& action, size_t slot, InputBinding binding);
    // Sets every slot at once (a stored set), without swapping; false when the count is wrong.
    bool SetBindings(const std::string& action, std::vector<InputBinding> bindings);
    void ResetToDefaults();
    // The action and slot that hold a binding, if any.
    std::optional<Swap> Owner(const InputBinding& binding) const;

    // Reads, against an input state as of this frame.
    bool Held(const InputState& state, const std::string& action) const;
    bool Down(const InputState& state, const std::string& action) const;
    // Held through one of its pad-button slots only.
    bool HeldOnPad(const InputState& state, const std::string& action) const;
    std::optional<float> Axis(const InputState& state, const std::string& axis) const;

private:
    struct Action {
        std::string name;
        std::vector<InputBinding> defaults, bindings;
    };
    struct AxisDefinition {
        std::string name, negative, positive;
        std::vector<AnalogSource> analog;
    };
    const Action* Find(const std::string& name) const;
    Action* Find(const std::string& name);

    std::vector<Action> _actions;
    std::vector<AxisDefinition> _axes;
};

}  // namespace engine
