#include "engine/input/ActionMap.h"

#include <cmath>

#include "engine/input/InputState.h"

namespace engine {

namespace {

bool BindingHeld(const InputState& state, const InputBinding& b) {
    switch (b.device) {
        case InputBinding::Device::Key: return state.GetKey(KeyCode(b.code));
        case InputBinding::Device::Pad: return state.GetJoystickButton(b.code);
        case InputBinding::Device::None: break;
    }
    return false;
}

bool BindingDown(const InputState& state, const InputBinding& b) {
    switch (b.device) {
        case InputBinding::Device::Key: return state.GetKeyDown(KeyCode(b.code));
        case InputBinding::Device::Pad: return state.GetJoystickButtonDown(b.code);
        case InputBinding::Device::None: break;
    }
    return false;
}

const std::vector<InputBinding>& NoBindings() {
    static const std::vector<InputBinding> none;
    return none;
}

}  // namespace

ActionMap& ActionMap::Get() {
    static ActionMap map;
    return map;
}

void ActionMap::Clear() {
    _actions.clear();
    _axes.clear();
}

const ActionMap::Action* ActionMap::Find(const std::string& name) const {
    for (const Action& a : _actions)
        if (a.name == name) return &a;
    return nullptr;
}

ActionMap::Action* ActionMap::Find(const std::string& name) {
    return const_cast<Action*>(static_cast<const ActionMap*>(this)->Find(name));
}

void ActionMap::Define(const std::string& action, std::vector<InputBinding> defaults) {
    if (Action* existing = Find(action)) {
        existing->defaults = existing->bindings = std::move(defaults);
        return;
    }
    _actions.push_back({action, defaults, defaults});
}

void ActionMap::DefineAxis(const std::string& axis, const std::string& negative, const std::string& positive,
                           std::vector<AnalogSource> analog) {
    std::erase_if(_axes, [&](const AxisDefinition& a) { return a.name == axis; });
    _axes.push_back({axis, negative, positive, std::move(analog)});
}

std::vector<std::string> ActionMap::Actions() const {
    std::vector<std::string> names;
    for (const Action& a : _actions) names.push_back(a.name);
    return names;
}

const std::vector<InputBinding>& ActionMap::Bindings(const std::string& action) const {
    const Action* a = Find(action);
    return a ? a->bindings : NoBindings();
}

const std::vector<InputBinding>& ActionMap::Defaults(const std::string& action) const {
    const Action* a = Find(action);
    return a ? a->defaults : NoBindings();
}

std::optional<ActionMap::Swap> ActionMap::Owner(const InputBinding& binding) const {
    if (binding.empty()) return std::nullopt;
    for (const Action& a : _actions)
        for (size_t slot = 0; slot < a.bindings.size(); ++slot)
            if (a.bindings[slot] == binding) return Swap{a.name, slot};
    return std::nullopt;
}

std::optional<ActionMap::Swap> ActionMap::Bind(const std::string& action, size_t slot, InputBinding binding) {
    Action* target = Find(action);
    if (!target || slot >= target->bindings.size()) return std::nullopt;
    const InputBinding old = target->bindings[slot];
    if (old == binding) return std::nullopt;
    std::optional<Swap> owner = Owner(binding);
    target->bindings[slot] = binding;
    if (!owner) return std::nullopt;
    Find(owner->action)->bindings[owner->slot] = old;
    return owner;
}

bool ActionMap::SetBindings(const std::string& action, std::vector<InputBinding> bindings) {
    Action* a = Find(action);
    if (!a || bindings.size() != a->defaults.size()) return false;
    a->bindings = std::move(bindings);
    return true;
}

void ActionMap::ResetToDefaults() {
    for (Action& a : _actions) a.bindings = a.defaults;
}

bool ActionMap::Held(const InputState& state, const std::string& action) const {
    const Action* a = Find(action);
    if (!a) return false;
    for (const InputBinding& b : a->bindings)
        if (BindingHeld(state, b)) return true;
    return false;
}

bool ActionMap::Down(const InputState& state, const std::string& action) const {
    const Action* a = Find(action);
    if (!a) return false;
    for (const InputBinding& b : a->bindings)
        if (BindingDown(state, b)) return true;
    return false;
}

bool ActionMap::HeldOnPad(const InputState& state, const std::string& action) const {
    const Action* a = Find(action);
    if (!a) return false;
    for (const InputBinding& b : a->bindings)
        if (b.device == InputBinding::Device::Pad && BindingHeld(state, b)) return true;
    return false;
}

std::optional<float> ActionMap::Axis(const InputState& state, const std::string& axis) const {
    for (const AxisDefinition& a : _axes) {
        if (a.name != axis) continue;
        float value = float(Held(state, a.positive)) - float(Held(state, a.negative));
        for (const AnalogSource& source : a.analog) {
            const float reading = state.GetGamepadAxis(source.axis) * source.scale;
            if (std::fabs(reading) > std::fabs(value)) value = reading;
        }
        return value;
    }
    return std::nullopt;
}

}  // namespace engine
