/*
 * Reads and writes single values in the shared progress store through four small templates, two
 * for integers and two for flags. Each public getter or setter binds a template to a key row
 * copied from the key table, so the key text and the missing-value default come from one place.
 * Nothing is cached here: a getter asks the store again on each call. Flags travel as text, and
 * FlagText and ParseFlag are the two halves of that conversion.
 */
#include "game/persistence/Preferences.h"

#include <cctype>

#include "engine/store/PrefsStore.h"
#include "game/persistence/PrefsKeys.h"

namespace game {

namespace {

engine::PrefsStore& Store() {
    return engine::PrefsStore::Shared();
}

// The row is a template argument by reference, which needs an object with static storage; the
// constants below meet that.
template <const PrefsKey& K>
int ReadInt() {
    return Store().GetInt(K.key, K.intDefault);
}
template <const PrefsKey& K>
void WriteInt(int value) {
    Store().SetInt(K.key, value);
}
template <const PrefsKey& K>
bool ReadFlag() {
    // An absent key goes through the parser too, as the row's text default, "False" for both flags
    // here.
    return Preferences::ParseFlag(Store().GetString(K.key, K.stringDefault));
}
template <const PrefsKey& K>
void WriteFlag(bool value) {
    Store().SetString(K.key, Preferences::FlagText(value));
}

constexpr PrefsKey kShowStatus = PrefsKeys::Lookup(PrefsKeys::ShowStatus);
// Reads as -1 when nothing is stored, so an absent value differs from a stored 0.
constexpr PrefsKey kLastMissionFailed = PrefsKeys::Lookup(PrefsKeys::LastMissionFailed);
constexpr PrefsKey kShowInterstitial = PrefsKeys::Lookup(PrefsKeys::ShowInterstitial);
constexpr PrefsKey kDefaultRateCounter = PrefsKeys::Lookup(PrefsKeys::DefaultRateCounter);
constexpr PrefsKey kLevelCompleteCounter = PrefsKeys::Lookup(PrefsKeys::LevelCompleteCounter);
constexpr PrefsKey kIAPCounter = PrefsKeys::Lookup(PrefsKeys::IAPCounter);
// Starts from 2 when nothing is stored; the other counters here start from 0.
constexpr PrefsKey kRateUSCounter = PrefsKeys::Lookup(PrefsKeys::RateUSCounter);
constexpr PrefsKey kAppOpenCounter = PrefsKeys::Lookup(PrefsKeys::AppOpenCounter);
constexpr PrefsKey kAppOpen = PrefsKeys::Lookup(PrefsKeys::AppOpen);

}  // namespace

int Preferences::ShowStatus() {
    return ReadInt<kShowStatus>();
}
void Preferences::SetShowStatus(int value) {
    WriteInt<kShowStatus>(value);
}
int Preferences::LastMissionFailed() {
    return ReadInt<kLastMissionFailed>();
}
void Preferences::SetLastMissionFailed(int value) {
    WriteInt<kLastMissionFailed>(value);
}
bool Preferences::ShowInterstitial() {
    return ReadFlag<kShowInterstitial>();
}
void Preferences::SetShowInterstitial(bool value) {
    WriteFlag<kShowInterstitial>(value);
}
int Preferences::DefaultRateCounter() {
    return ReadInt<kDefaultRateCounter>();
}
void Preferences::SetDefaultRateCounter(int value) {
    WriteInt<kDefaultRateCounter>(value);
}
int Preferences::LevelCompleteCounter() {
    return ReadInt<kLevelCompleteCounter>();
}
void Preferences::SetLevelCompleteCounter(int value) {
    WriteInt<kLevelCompleteCounter>(value);
}
int Preferences::IAPPopupCounter() {
    return ReadInt<kIAPCounter>();
}
void Preferences::SetIAPPopupCounter(int value) {
    WriteInt<kIAPCounter>(value);
}
int Preferences::RateUSCounter() {
    return ReadInt<kRateUSCounter>();
}
void Preferences::SetRateUSCounter(int value) {
    WriteInt<kRateUSCounter>(value);
}
int Preferences::AppOpenCounter() {
    return ReadInt<kAppOpenCounter>();
}
void Preferences::SetAppOpenCounter(int value) {
    WriteInt<kAppOpenCounter>(value);
}
bool Preferences::AppOpen() {
    return ReadFlag<kAppOpen>();
}
void Preferences::SetAppOpen(bool value) {
    WriteFlag<kAppOpen>(value);
}

const char* Preferences::FlagText(bool value) {
    return value ? "True" : "False";
}

bool Preferences::ParseFlag(const std::string& text) {
    // [first, last) is the text without its outer white space: " True\n" ends with 1 and 5. The
    // casts matter because isspace and tolower accept only unsigned char values or EOF.
    size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    static constexpr char kTrue[] = "true";
    // Settles empty and all-blank text, where first equals last, and keeps the loop below inside
    // the trimmed range.
    if (last - first != 4) return false;
    for (size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(text[first + i])) != kTrue[i]) return false;
    return true;
}

}  // namespace game
