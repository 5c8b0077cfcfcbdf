#pragma once
// The device's language, read the way a phone's system-language setting reports it.
#include <string>
#include <string_view>

#include "game/localisation/GameLanguage.h"

namespace Localisationw::Scripts {

// Maps a locale name, POSIX ("pt_BR.UTF-8", "sr_RS@latin") or BCP 47 ("zh-Hant-TW"), to a
// language. Languages the list does not name are Unknown; the C/POSIX locale is English.
GameLanguage LanguageFromLocale(std::string_view locale);

// The system locale's name ("" when none is set).
std::string SystemLocaleName();

// LanguageFromLocale(SystemLocaleName()).
GameLanguage DeviceLanguage();

}  // namespace Localisationw::Scripts
