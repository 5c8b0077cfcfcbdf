#pragma once
#include <optional>
#include <set>
// The language service: one language file at a time turned into a table of key -> words, shared
// by every scene for the whole run. The first lookup of a run detects the device's language and
// loads its file; the developer language switcher sets CurrentLanguage and calls LoadLanguage.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/xml/XmlDocument.h"
#include "game/localisation/GameLanguage.h"
#include "game/localisation/LanguageFile.h"
#include "game/localisation/TextResourceSource.h"

namespace engine {
class SceneObject;
}

namespace Localisationw::Scripts {

class Localisation {
public:
    // The language whose file is (to be) loaded. It keeps the requested language also when its
    // file is missing and the English words stand in.
    static inline GameLanguage CurrentLanguage = GameLanguage::English;
    // Raised after every successful load, inside LoadLanguage, in subscription order.
    static inline engine::Event<> LanguageChanged;

    static void DetectLanguage();
    static void LoadLanguage();
    // The words for `searchString`; a key the table lacks gives "^" + key and an error line that
    // names `context` so the developer can find the label that asked.
    static std::string GetString(std::string_view searchString, const engine::SceneObject* context = nullptr);
    // GetString used as a composite format: {0} takes values[0], {1} values[1]...
    static std::string GetStringWithValues(std::string_view searchString, const std::vector<std::string>& values);

    static bool IsLanguageLoaded() { return isLanguageLoaded; }
    static size_t EntryCount() { return stringsDict.size(); }
    // "Loki/English" when the English file stood in for a missing one.
    static const std::string& LoadedResourceName() { return languageAssetName; }

    // Where the files come from (default: the game's content folder).
    static void SetSource(std::shared_ptr<TextResourceSource> source);
    static TextResourceSource& Source();

    // Back to the state of a fresh process: English, nothing loaded, no subscribers, default source.
    static void Reset();

    static constexpr std::string_view LokiFolder = "Loki/";

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using StringTable = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    static bool ReadLanguageAsset();
    static void IndexEntries();

    static inline StringTable stringsDict;
    static inline engine::XmlDocument languageXMLFile;
    static inline std::string languageAsset;
    static inline std::string languageAssetName;
    static inline bool isLanguageLoaded = false;
    // A run detects and loads on its own only once: a broken file is reported once, not on every lookup.
    static inline bool autoLoadTried = false;
    static inline std::shared_ptr<TextResourceSource> source;
    // Keys already reported missing: each is logged once per run, not at every menu visit.
    static inline std::set<std::string, std::less<>> reportedMissing;
    static bool LoadEntries(std::string_view fileLanguage, std::optional<LanguageFileFault>& fault);
};

}  // namespace Localisationw::Scripts
