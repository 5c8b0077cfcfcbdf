#include "game/cheats/CheatLocalization.h"

#include "engine/store/ResourceStore.h"
#include "game/localisation/GameLanguage.h"

namespace game::cheats {

// Only files named after a language of the game count: the folder also holds the translators'
// notes (README.md) and may hold strays a switch could not load.
void CheatLocalization::LoadLanguages() {
    Languages.clear();
    for (const engine::ResourceEntry& entry : engine::ResourceStore::List(LokiPath)) {
        std::string name = entry.fileName;
        for (size_t at = name.find(".xml"); at != std::string::npos; at = name.find(".xml")) name.erase(at, 4);
        if (Localisationw::Scripts::GameLanguageFromName(name)) Languages.push_back(name);
    }
}

}  // namespace game::cheats
