/*
 * Maps locale strings to SystemLanguage values and those values to English names.
 * LanguageFromLocale cuts the language code off the front, lowers its case and looks it up in
 * kCodes; for "zh" the remainder goes to Chinese(), which decides by region or script tags.
 * SystemLanguageName goes the other way by index, so kNames has to follow the enum's order. A
 * locale that matches nothing ends as Unknown.
 */
#include "engine/device/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

// Indexed by the enum's number: English = 10 is the eleventh name. The size is fixed at 44, so a
// missing name would still compile, shift the later ones and leave an empty view at the end.
constexpr std::array<std::string_view, 44> kNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Hindi",      "Unknown",
};

// Pairs one lower-case code with a language; several codes may share one, as "he" and "iw" do for
// Hebrew. "zh" has no row because it needs the rest of the locale.
struct Code {
    std::string_view iso;
    SystemLanguage language;
};

// ISO 639 codes (and the old ones some systems still report).
constexpr Code kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    // Going through unsigned char matters: tolower is undefined for most negative values, which
    // plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Tags are sought anywhere in the text, so "_TW.UTF-8" and "-Hant" both match without being split
// into parts. Bare "zh" names neither script and stays plain Chinese.
SystemLanguage Chinese(std::string_view rest) {
    const std::string r = Lower(rest);
    for (std::string_view traditional : {"tw", "hk", "mo", "hant"})
        if (r.find(traditional) != std::string::npos) return SystemLanguage::ChineseTraditional;
    for (std::string_view simplified : {"cn", "sg", "hans"})
        if (r.find(simplified) != std::string::npos) return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    // A negative value turns into a huge size_t, so the one bound check covers both ends.
    const auto index = size_t(language);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // "ll", then region, script, encoding or modifier in any of the usual spellings.
    const size_t end = locale.find_first_of("_-.@");
    const std::string language = Lower(locale.substr(0, end));
    // substr throws when its start is past the end, so a bare "en" needs the npos branch.
    const std::string_view rest = end == std::string_view::npos ? std::string_view{} : locale.substr(end);
    if (language == "zh") return Chinese(rest);
    for (const Code& code : kCodes)
        if (code.iso == language) return code.language;
    return SystemLanguage::Unknown;
}

}  // namespace engine
