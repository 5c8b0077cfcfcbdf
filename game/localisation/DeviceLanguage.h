#pragma once
// The device's language in the game's list. The game's numbering mirrors the platform's list
// member for member, so the platform's answer converts as it is.
#include "engine/device/SystemLanguage.h"
#include "game/localisation/GameLanguage.h"

namespace Localisationw::Scripts {

GameLanguage ToGameLanguage(engine::SystemLanguage language);

// The system locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, then the desktop's preferred locales)
// as a language; a language outside the list is Unknown.
GameLanguage DeviceLanguage();

}  // namespace Localisationw::Scripts
