#include "game/persistence/ControlBindings.h"

#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/ActionMap.h"
#include "engine/input/InputState.h"
#include "engine/store/PrefsStore.h"
#include "game/persistence/PrefsKeys.h"

namespace game {

namespace {

using engine::InputBinding;
using engine::KeyCode;
using Key = KeyCode;

constexpr int PadA = 0, PadB = 1, PadX = 2, PadY = 3, PadStart = 6, PadLeftShoulder = 9, PadRightShoulder = 10;
constexpr int DpadLeft = 13, DpadRight = 14;

struct Defaults {
    const char* action;
    InputBinding slots[ControlBindings::Slots];
};

// The default of every action: two keys and a pad button.
const std::array<Defaults, 9>& DefaultTable() {
    static const std::array<Defaults, 9> table = {{
        {GameActions::Throttle, {InputBinding::Key(Key::UpArrow), InputBinding::Key(Key::W), InputBinding::Pad(PadA)}},
        {GameActions::Brake, {InputBinding::Key(Key::DownArrow), InputBinding::Key(Key::S), InputBinding::Pad(PadB)}},
        {GameActions::LeanBack, {InputBinding::Key(Key::LeftArrow), InputBinding::Key(Key::A), InputBinding::Pad(DpadLeft)}},
        {GameActions::LeanForward,
         {InputBinding::Key(Key::RightArrow), InputBinding::Key(Key::D), InputBinding::Pad(DpadRight)}},
        {GameActions::TiltLeft, {InputBinding::Key(Key::Q), {}, InputBinding::Pad(PadLeftShoulder)}},
        {GameActions::TiltRight, {InputBinding::Key(Key::E), {}, InputBinding::Pad(PadRightShoulder)}},
        {GameActions::Back, {InputBinding::Key(Key::Escape), InputBinding::Key(Key::P), InputBinding::Pad(PadStart)}},
        {GameActions::Retry, {InputBinding::Key(Key::R), {}, InputBinding::Pad(PadY)}},
        {GameActions::Unstick, {InputBinding::Key(Key::U), {}, InputBinding::Pad(PadX)}},
    }};
    return table;
}

std::string StoreKey(size_t row) { return PrefsKeys::Indexed(PrefsKeys::ControlBinding, int(row)); }

std::optional<size_t> RowOf(const std::string& action) {
    const auto& table = ControlBindings::Table();
    for (size_t i = 0; i < table.size(); ++i)
        if (action == table[i].action) return i;
    return std::nullopt;
}

std::optional<std::vector<InputBinding>> ParseSlots(const std::string& text) {
    std::istringstream words(text);
    std::vector<InputBinding> slots;
    for (std::string word; words >> word;) {
        auto binding = InputBinding::Parse(word);
        if (!binding) return std::nullopt;
        slots.push_back(*binding);
    }
    if (slots.size() != ControlBindings::Slots) return std::nullopt;
    // Keys in key slots and a pad button in the pad slot, or the set is not ours.
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto wanted = i == ControlBindings::PadSlot ? InputBinding::Device::Pad : InputBinding::Device::Key;
        if (!slots[i].empty() && slots[i].device != wanted) return std::nullopt;
    }
    return slots;
}

}  // namespace

const std::array<ControlAction, 9>& ControlBindings::Table() {
    static const std::array<ControlAction, 9> table = {{
        {GameActions::Throttle, "THROTTLE"},
        {GameActions::Brake, "BRAKE"},
        {GameActions::LeanBack, "LEAN BACK"},
        {GameActions::LeanForward, "LEAN FORWARD"},
        {GameActions::TiltLeft, "TILT LEFT"},
        {GameActions::TiltRight, "TILT RIGHT"},
        {GameActions::Back, "PAUSE / BACK"},
        {GameActions::Retry, "RETRY"},
        {GameActions::Unstick, "UNSTICK"},
    }};
    return table;
}

void ControlBindings::Install() {
    auto& map = engine::ActionMap::Get();
    map.Clear();
    for (const Defaults& row : DefaultTable())
        map.Define(row.action, std::vector<InputBinding>(std::begin(row.slots), std::end(row.slots)));
    using engine::AnalogSource;
    using engine::GamepadAxis;
    map.DefineAxis("Horizontal", GameActions::LeanBack, GameActions::LeanForward, {{GamepadAxis::LeftX, 1.0f}});
    // Pads report the stick's y down; the triggers throttle and brake as in racing games.
    map.DefineAxis("Vertical", GameActions::Brake, GameActions::Throttle,
                   {{GamepadAxis::LeftY, -1.0f}, {GamepadAxis::TriggerRight, 1.0f}, {GamepadAxis::TriggerLeft, -1.0f}});
    map.DefineAxis(engine::kTiltAxis, GameActions::TiltLeft, GameActions::TiltRight, {{GamepadAxis::RightX, 1.0f}});
}

void ControlBindings::LoadStored() {
    auto& store = engine::PrefsStore::Shared();
    auto& map = engine::ActionMap::Get();
    const auto& table = Table();
    for (size_t row = 0; row < table.size(); ++row) {
        const std::string key = StoreKey(row);
        if (!store.HasKey(key)) continue;
        const std::string text = store.GetString(key);
        auto slots = ParseSlots(text);
        if (!slots || !map.SetBindings(table[row].action, *slots)) {
            engine::Log::Error(std::string("Controls: the stored keys of ") + table[row].action + " (\"" + text +
                               "\") are unreadable; using the defaults");
            map.SetBindings(table[row].action, map.Defaults(table[row].action));
        }
    }
}

std::string ControlBindings::Format(const std::string& action) {
    std::string out;
    for (const InputBinding& b : engine::ActionMap::Get().Bindings(action)) {
        if (!out.empty()) out += ' ';
        out += b.ToString();
    }
    return out;
}

void ControlBindings::Store(const std::string& action) {
    if (auto row = RowOf(action)) engine::PrefsStore::Shared().SetString(StoreKey(*row), Format(action));
}

void ControlBindings::Bind(const std::string& action, size_t slot, InputBinding binding) {
    engine::PrefsStore::Transaction batch;   // the bound action and the one it swapped with, together
    auto swapped = engine::ActionMap::Get().Bind(action, slot, binding);
    Store(action);
    if (swapped) Store(swapped->action);
}

void ControlBindings::ResetToDefaults() {
    engine::ActionMap::Get().ResetToDefaults();
    auto& store = engine::PrefsStore::Shared();
    engine::PrefsStore::Transaction batch;
    for (size_t row = 0; row < Table().size(); ++row) store.DeleteKey(StoreKey(row));
}

}  // namespace game
