#include "game/localisation/LocalNumbers.h"

#include <string_view>

#include "engine/locale/Culture.h"
#include "game/localisation/DeviceLanguage.h"
#include "game/localisation/Localisation.h"

namespace Localisationw::Scripts {

namespace {

struct LanguageCulture {
    GameLanguage language;
    std::string_view iso;      // the language part of a culture id
    std::string_view culture;  // the culture to use when the device speaks another language
};

// The shipped languages; any other language writes numbers in the device's culture.
constexpr LanguageCulture kCultures[] = {
    {GameLanguage::English, "en", "en_US"},    {GameLanguage::Arabic, "ar", "ar_EG"},
    {GameLanguage::Russian, "ru", "ru_RU"},    {GameLanguage::Spanish, "es", "es_ES"},
    {GameLanguage::French, "fr", "fr_FR"},     {GameLanguage::German, "de", "de_DE"},
    {GameLanguage::Portuguese, "pt", "pt_BR"}, {GameLanguage::Turkish, "tr", "tr_TR"},
};

// Before the first word is looked up the language is not loaded yet; numbers then follow the
// language it is going to be.
GameLanguage Language() {
    return Localisation::IsLanguageLoaded() ? Localisation::CurrentLanguage : DeviceLanguage();
}

}  // namespace

std::string LocalNumbers::Culture() {
    const GameLanguage language = Language();
    const std::string device = engine::Culture::Current();
    for (const LanguageCulture& entry : kCultures) {
        if (entry.language != language) continue;
        const bool deviceSpeaksIt = device.compare(0, entry.iso.size(), entry.iso) == 0 &&
                                    (device.size() == entry.iso.size() || device[entry.iso.size()] == '_');
        return deviceSpeaksIt ? device : std::string(entry.culture);
    }
    return device;
}

std::string LocalNumbers::Integer(int64_t value) { return engine::Culture::FormatInteger(value, Culture()); }

std::string LocalNumbers::Grouped(int64_t value) { return engine::Culture::FormatGroupedInteger(value, Culture()); }

std::string LocalNumbers::Digits(const std::string& text) { return engine::Culture::LocaliseDigits(text, Culture()); }

int64_t LocalNumbers::Read(const std::string& text, int64_t fallback) {
    return engine::Culture::ParseInteger(text).value_or(fallback);
}

}  // namespace Localisationw::Scripts
