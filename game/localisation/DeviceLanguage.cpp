#include "game/localisation/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace Localisationw::Scripts {

namespace {

struct CodeToLanguage {
    std::string_view code;  // ISO 639-1, plus the older and three-letter codes still in use
    GameLanguage language;
};

constexpr CodeToLanguage kCodes[] = {
    {"af", GameLanguage::Afrikaans},     {"ar", GameLanguage::Arabic},        {"eu", GameLanguage::Basque},
    {"be", GameLanguage::Belarusian},    {"bg", GameLanguage::Bulgarian},     {"ca", GameLanguage::Catalan},
    {"cs", GameLanguage::Czech},         {"da", GameLanguage::Danish},        {"nl", GameLanguage::Dutch},
    {"en", GameLanguage::English},       {"et", GameLanguage::Estonian},      {"fo", GameLanguage::Faroese},
    {"fi", GameLanguage::Finnish},       {"fr", GameLanguage::French},        {"de", GameLanguage::German},
    {"el", GameLanguage::Greek},         {"he", GameLanguage::Hebrew},        {"iw", GameLanguage::Hebrew},
    {"hu", GameLanguage::Hungarian},     {"is", GameLanguage::Icelandic},     {"id", GameLanguage::Indonesian},
    {"in", GameLanguage::Indonesian},    {"it", GameLanguage::Italian},       {"ja", GameLanguage::Japanese},
    {"ko", GameLanguage::Korean},        {"lv", GameLanguage::Latvian},       {"lt", GameLanguage::Lithuanian},
    {"no", GameLanguage::Norwegian},     {"nb", GameLanguage::Norwegian},     {"nn", GameLanguage::Norwegian},
    {"pl", GameLanguage::Polish},        {"pt", GameLanguage::Portuguese},    {"ro", GameLanguage::Romanian},
    {"mo", GameLanguage::Romanian},      {"ru", GameLanguage::Russian},       {"sh", GameLanguage::SerboCroatian},
    {"sr", GameLanguage::SerboCroatian}, {"hr", GameLanguage::SerboCroatian}, {"bs", GameLanguage::SerboCroatian},
    {"sk", GameLanguage::Slovak},        {"sl", GameLanguage::Slovenian},     {"es", GameLanguage::Spanish},
    {"sv", GameLanguage::Swedish},       {"th", GameLanguage::Thai},          {"tr", GameLanguage::Turkish},
    {"uk", GameLanguage::Ukrainian},     {"vi", GameLanguage::Vietnamese},    {"hi", GameLanguage::Hindi},
    {"c", GameLanguage::English},        {"posix", GameLanguage::English},    {"eng", GameLanguage::English},
    {"ara", GameLanguage::Arabic},       {"rus", GameLanguage::Russian},      {"spa", GameLanguage::Spanish},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Script or region subtags after the language decide between the two written forms.
GameLanguage ChineseFrom(std::string_view rest) {
    std::string tags = Lower(rest);
    auto has = [&](std::string_view tag) {
        for (size_t pos = 0; (pos = tags.find(tag, pos)) != std::string::npos; pos += tag.size()) {
            bool startOk = pos == 0 || tags[pos - 1] == '_' || tags[pos - 1] == '-';
            size_t end = pos + tag.size();
            bool endOk = end == tags.size() || tags[end] == '_' || tags[end] == '-';
            if (startOk && endOk) return true;
        }
        return false;
    };
    if (has("hans")) return GameLanguage::ChineseSimplified;
    if (has("hant")) return GameLanguage::ChineseTraditional;
    if (has("cn") || has("sg")) return GameLanguage::ChineseSimplified;
    if (has("tw") || has("hk") || has("mo")) return GameLanguage::ChineseTraditional;
    return GameLanguage::Chinese;
}

}  // namespace

GameLanguage LanguageFromLocale(std::string_view locale) {
    // "pt_BR.UTF-8@euro" -> "pt_BR"
    locale = locale.substr(0, locale.find_first_of(".@"));
    size_t split = locale.find_first_of("_-");
    std::string code = Lower(locale.substr(0, split));
    std::string_view rest = split == std::string_view::npos ? std::string_view() : locale.substr(split + 1);
    if (code.empty()) return GameLanguage::Unknown;
    if (code == "zh" || code == "zho" || code == "chi") return ChineseFrom(rest);
    for (const auto& entry : kCodes)
        if (entry.code == code) return entry.language;
    return GameLanguage::Unknown;
}

std::string SystemLocaleName() {
    // The order gettext uses to pick the language of messages.
    if (const char* list = std::getenv("LANGUAGE"); list && *list) {
        std::string_view first(list);
        first = first.substr(0, first.find(':'));
        if (!first.empty()) return std::string(first);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

GameLanguage DeviceLanguage() {
    std::string locale = SystemLocaleName();
    // No locale set at all means the C locale, whose messages are English.
    if (locale.empty()) return GameLanguage::English;
    return LanguageFromLocale(locale);
}

}  // namespace Localisationw::Scripts
