#include "game/localisation/GameLanguage.h"

#include <array>

namespace Localisationw::Scripts {

namespace {

constexpr std::array<std::string_view, GameLanguageCount> kNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Hindi",      "Unknown",
};

}  // namespace

std::string_view GameLanguageName(GameLanguage language) {
    int index = static_cast<int>(language);
    if (index < 0 || index >= GameLanguageCount) return kNames[static_cast<int>(GameLanguage::Unknown)];
    return kNames[index];
}

std::optional<GameLanguage> GameLanguageFromName(std::string_view name) {
    for (int i = 0; i < GameLanguageCount; ++i)
        if (kNames[i] == name) return static_cast<GameLanguage>(i);
    return std::nullopt;
}

}  // namespace Localisationw::Scripts
