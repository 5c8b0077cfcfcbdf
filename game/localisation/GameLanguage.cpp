#include "game/localisation/GameLanguage.h"

#include "engine/device/SystemLanguage.h"

namespace Localisationw::Scripts {

// The device layer numbers its languages exactly as the game does, so the names live there once.
static_assert(static_cast<int>(engine::SystemLanguage::Unknown) == static_cast<int>(GameLanguage::Unknown));
static_assert(static_cast<int>(engine::SystemLanguage::Hindi) == static_cast<int>(GameLanguage::Hindi));

std::string_view GameLanguageName(GameLanguage language) {
    int index = static_cast<int>(language);
    if (index < 0 || index >= GameLanguageCount) index = static_cast<int>(GameLanguage::Unknown);
    return engine::SystemLanguageName(static_cast<engine::SystemLanguage>(index));
}

std::optional<GameLanguage> GameLanguageFromName(std::string_view name) {
    for (int i = 0; i < GameLanguageCount; ++i)
        if (GameLanguageName(static_cast<GameLanguage>(i)) == name) return static_cast<GameLanguage>(i);
    return std::nullopt;
}

}  // namespace Localisationw::Scripts
