#include "game/localisation/Localisation.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/localisation/CompositeFormat.h"
#include "game/localisation/DeviceLanguage.h"
#include "game/localisation/LanguageFile.h"

namespace Localisationw::Scripts {

namespace {

constexpr GameLanguage kFallbackLanguage = GameLanguage::English;

std::string ResourceNameOf(GameLanguage language) {
    return std::string(Localisation::LokiFolder) + std::string(GameLanguageName(language));
}

// Replaces the first occurrence alone; a text without the token comes back unchanged.
std::string ReplaceFirst(std::string text, std::string_view token, std::string_view value) {
    if (size_t at = text.find(token); at != std::string::npos) text.replace(at, token.size(), value);
    return text;
}

// "Canvas/Popup/Title", so the developer can find the label in the scene.
std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.name();
    // Walks up to the root, putting each parent's name in front.
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

std::shared_ptr<TextResourceSource> DefaultSource() {
    return std::make_shared<ResourceStoreTextSource>();
}

}  // namespace

void Localisation::DetectLanguage() {
    CurrentLanguage = DeviceLanguage();
    engine::Log::Info("LoadLanguage: " + std::string(GameLanguageName(CurrentLanguage)));
}

void Localisation::LoadLanguage() {
    stringsDict.clear();
    languageXMLFile.Clear();
    languageAsset.clear();
    languageAssetName.clear();
    if (!ReadLanguageAsset()) return;

    std::optional<LanguageFileFault> fault;
    if (!LoadEntries(languageAssetName.substr(LokiFolder.size()), fault)) {
        const std::string broken = languageAssetName;
        engine::Log::Error("Language file " + DescribeFault(Source().Describe(broken), *fault));
        // A broken file in another language: English stands in for this run, as for a missing
        // file, rather than half a table and raw keys on every label.
        const std::string english = ResourceNameOf(kFallbackLanguage);
        std::optional<std::string> text = broken == english ? std::nullopt : Source().LoadText(english);
        if (!text) return;  // English itself: the entries read so far stay, but this is not a finished load
        engine::Log::Error("Language file " + Source().Describe(broken) + " cannot be used; English stands in for this run");
        stringsDict.clear();
        languageXMLFile.Clear();
        languageAsset = std::move(*text);
        languageAssetName = english;
        if (!LoadEntries(std::string(GameLanguageName(kFallbackLanguage)), fault)) {
            engine::Log::Error("Language file " + DescribeFault(Source().Describe(english), *fault));
            return;
        }
    }
    isLanguageLoaded = true;
    LanguageChanged.Raise();
}

// Fills the table from the read file; false with `fault` set when the file is not sound.
bool Localisation::LoadEntries(std::string_view fileLanguage, std::optional<LanguageFileFault>& fault) {
    LanguageFileContent content = ReadLanguageFile(languageXMLFile, languageAsset);
    // Repeats are reported under the file that actually holds them (English when it stood in).
    for (LanguageFileEntry& entry : content.entries) {
        if (stringsDict.contains(entry.key)) {
            engine::Log::Error(ReplaceFirst(ReplaceFirst("Alias '{0}' уже существует в файле {1}", "{0}", entry.key),
                                            "{1}", fileLanguage));
            continue;
        }
        stringsDict.emplace(std::move(entry.key), std::move(entry.value));
    }
    fault = content.fault;
    return !fault;
}

bool Localisation::ReadLanguageAsset() {
    std::string name = ResourceNameOf(CurrentLanguage);
    std::optional<std::string> text = Source().LoadText(name);
    // English has nothing to fall back on, so a missing English file goes straight to the failure
    // below.
    if (!text && CurrentLanguage != kFallbackLanguage) {
        engine::Log::Error(ReplaceFirst("Файл с языком {0} не найден, загружен стандартный: English", "{0}",
                                        GameLanguageName(CurrentLanguage)));
        name = ResourceNameOf(kFallbackLanguage);
        text = Source().LoadText(name);
    }
    if (!text) {
        engine::Log::Error("Language file " + Source().Describe(name) +
                           ": missing; the game has no words to show without it");
        return false;
    }
    languageAsset = std::move(*text);
    // Holds the name of the file really read: with French requested but missing, this is
    // "Loki/English" while CurrentLanguage stays French.
    languageAssetName = std::move(name);
    return true;
}

std::string Localisation::GetString(std::string_view searchString, const engine::SceneObject* context) {
    if (!isLanguageLoaded && !autoLoadTried) {
        autoLoadTried = true;
        DetectLanguage();
        LoadLanguage();
    }
    if (auto it = stringsDict.find(searchString); it != stringsDict.end()) return it->second;

    if (!reportedMissing.contains(searchString)) {
        reportedMissing.emplace(searchString);
        std::string line = "Unknown string: '" + std::string(searchString) + "'";
        if (context) line += " (scene object '" + PathOf(*context) + "')";
        engine::Log::Error(line);
    }
    return "^" + std::string(searchString);
}

std::string Localisation::GetStringWithValues(std::string_view searchString, const std::vector<std::string>& values) {
    // An unknown key is formatted too, so its "^" text goes through the same placeholder handling.
    CompositeFormatResult result = FormatComposite(GetString(searchString, nullptr), values);
    if (!result.problem.empty())
        engine::Log::Error("GetStringWithValues('" + std::string(searchString) + "'): " + result.problem);
    // A member of a local object is not moved by a plain return; the explicit move saves a copy.
    return std::move(result.text);
}

void Localisation::SetSource(std::shared_ptr<TextResourceSource> newSource) {
    // Changes where later loads read from; the current table stays until LoadLanguage runs. A null
    // source brings back the default at the next Source call.
    source = std::move(newSource);
}

TextResourceSource& Localisation::Source() {
    if (!source) source = DefaultSource();
    return *source;
}

void Localisation::Reset() {
    CurrentLanguage = GameLanguage::English;
    LanguageChanged.Clear();
    stringsDict.clear();
    languageXMLFile.Clear();
    languageAsset.clear();
    languageAssetName.clear();
    isLanguageLoaded = false;
    autoLoadTried = false;
    source.reset();
    reportedMissing.clear();
}

}  // namespace Localisationw::Scripts
