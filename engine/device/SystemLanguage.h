#pragma once
// The platform's list of languages, as devices report them. The numbering is fixed: the game's
// own language list mirrors it member for member.
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans = 0,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English = 10,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian = 20,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian = 30,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified = 40,
    ChineseTraditional,
    Hindi,
    Unknown,
};

// "Arabic", "ChineseSimplified", ...; "Unknown" for anything outside the list.
std::string_view SystemLanguageName(SystemLanguage language);
// From a locale such as "ar_EG.UTF-8", "pt-BR", "zh_TW" or "sr@latin"; Unknown when unrecognised.
SystemLanguage LanguageFromLocale(std::string_view locale);

}  // namespace engine
