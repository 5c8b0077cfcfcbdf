#include "game/persistence/SaveCheck.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "engine/store/PrefsStore.h"
#include "game/persistence/PrefsKeys.h"

namespace game {

namespace {

// What a number under a key may be. `clamp`: a value outside goes to the nearest end (a volume of
// 7 is full volume); otherwise it is not one of the key's meanings and the key's default applies.
struct Range {
    std::string_view key;
    double low, high;
    bool clamp;
};

constexpr int kLastLevel = GameConstants::MaxLevelCount - 1;
constexpr int kLastBike = 9;
constexpr Range kRanges[] = {
    {PrefsKeys::MasterVolume, 0.0, 1.0, true},
    {PrefsKeys::BackgroundSoundVolume, 0.0, 1.0, true},
    {PrefsKeys::DefaultControlMode, 0, 1, false},
    {PrefsKeys::TryVehicle, -1, kLastBike, false},
    {PrefsKeys::LastVehicle, 0, kLastBike, false},
    {PrefsKeys::LastMissionFailed, -1, kLastLevel, false},
    // Counts never go below zero.
    {PrefsKeys::SessionsCount, 0, INT32_MAX, true},
    {PrefsKeys::TotalWins, 0, INT32_MAX, true},
    {PrefsKeys::TotalLoses, 0, INT32_MAX, true},
    {PrefsKeys::TotalDeaths, 0, INT32_MAX, true},
    {PrefsKeys::DefaultRateCounter, 0, INT32_MAX, true},
    {PrefsKeys::LevelCompleteCounter, 0, INT32_MAX, true},
    {PrefsKeys::IAPCounter, 0, INT32_MAX, true},
};

const Range* RangeOf(std::string_view key) {
    for (const auto& range : kRanges)
        if (range.key == key) return &range;
    return nullptr;
}

std::string Describe(const engine::PrefsValue& value) {
    if (auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return std::isnan(*f) ? "nan" : std::isinf(*f) ? (*f > 0 ? "inf" : "-inf") : std::to_string(*f);
    return "the text \"" + std::get<std::string>(value).substr(0, 40) + "\"";
}

// The stored value as a number, when it is one or is text that is exactly one.
std::optional<double> AsNumber(const engine::PrefsValue& value) {
    if (auto* i = std::get_if<int32_t>(&value)) return *i;
    if (auto* f = std::get_if<float>(&value)) return *f;
    const std::string& text = std::get<std::string>(value);
    double number = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

// What a check of one stored value finds.
enum class Verdict { Sound, Default, Mended };

// Whether the value is sound as it stands, means nothing (the key's default applies, the key goes),
// or is mended to `mended`, a number of the key's own type.
Verdict Judge(const PrefsKey& row, std::string_view key, const engine::PrefsValue& value, double& mended) {
    if (row.type == PrefsType::String) {
        if (std::holds_alternative<std::string>(value)) return Verdict::Sound;
        return Verdict::Default;  // a number where text belongs means nothing
    }
    const bool rightKind = row.type == PrefsType::Int ? std::holds_alternative<int32_t>(value)
                                                      : std::holds_alternative<float>(value);
    std::optional<double> number = AsNumber(value);
    if (!number || std::isnan(*number)) return Verdict::Default;
    double v = *number;
    if (row.type == PrefsType::Int) {
        if (!std::isfinite(v)) return Verdict::Default;
        v = std::clamp(std::trunc(v), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
    }
    bool inRange = true;
    if (const Range* range = RangeOf(key); range && (v < range->low || v > range->high)) {
        if (!range->clamp) return Verdict::Default;
        v = std::clamp(v, range->low, range->high);
        inRange = false;
    }
    if (rightKind && inRange && v == *number) return Verdict::Sound;
    mended = v;
    return Verdict::Mended;
}

void Check(engine::PrefsStore& store, const PrefsKey& row, const std::string& key, int& count) {
    const engine::PrefsValue* value = store.Raw(key);
    if (!value) return;
    double mended = 0.0;
    const Verdict verdict = Judge(row, key, *value, mended);
    if (verdict == Verdict::Sound) return;
    const std::string was = Describe(*value);
    if (verdict == Verdict::Mended && row.type == PrefsType::Int) {
        const auto fixed = static_cast<int32_t>(mended);
        engine::Log::Error("Saved progress: \"" + key + "\" held " + was + "; mended to " + Describe(fixed));
        store.SetInt(key, fixed);
    } else if (verdict == Verdict::Mended) {
        const auto fixed = static_cast<float>(mended);
        engine::Log::Error("Saved progress: \"" + key + "\" held " + was + "; mended to " + Describe(fixed));
        store.SetFloat(key, fixed);
    } else {
        engine::Log::Error("Saved progress: \"" + key + "\" held " + was + ", which it cannot mean; back to its default");
        store.DeleteKey(key);
    }
    ++count;
}

}  // namespace

int SaveCheck::Run() {
    auto& store = engine::PrefsStore::Shared();
    engine::PrefsStore::Transaction mending(store);
    int count = 0;
    for (const auto& row : PrefsKeys::Table) {
        if (!row.indexed) {
            Check(store, row, std::string(row.key), count);
            continue;
        }
        // The indexes the game uses; the cheat panel's sweeps reach further but store only 0 and 1.
        const int last = row.key == PrefsKeys::LevelStatus ? GameConstants::MaxLevelCount : kLastBike;
        for (int index = 0; index <= last; ++index) Check(store, row, PrefsKeys::Indexed(row.key, index), count);
    }
    return count;
}

}  // namespace game
