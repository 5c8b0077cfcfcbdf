/*
 * Loads font assets by name, caches them and supplies faces for glyphs that another font lacks.
 * Load primes the default and Arabic fonts first, then LoadUncached returns the cached asset or
 * opens the file through ResourceStore. Each face that loads also joins fallbackOrder, which
 * FallbackFor searches. The cache, the load results and that order share one process-wide state,
 * which Clear empties together.
 */
#include "engine/text/FontAsset.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/store/ResourceStore.h"

namespace engine {

namespace {

struct LibraryState {
    std::map<std::string, std::shared_ptr<const FontAsset>> assets;  // by name; stand-ins included
    std::map<std::string, bool> loaded;                               // did the real file load
    std::vector<std::shared_ptr<Font>> fallbackOrder;                 // every face that loaded, in load order
    bool fallbacksPrimed = false;
};

LibraryState& State() {
    static LibraryState state;
    return state;
}

// Size scales of the fonts we ship: Amiri's letters are small for its em next to DejaVu's.
float DefaultSizeScale(const std::string& name) {
    return name == FontLibrary::kArabicFont ? 1.15f : 1.0f;
}

std::shared_ptr<Font> OpenByName(const std::string& name) {
    if (auto path = ResourceStore::FindPath(name)) return Font::LoadFile(path->string(), name);
    Log::Error("Font '" + name + "' is missing from the resource store");
    return nullptr;
}

std::shared_ptr<const FontAsset> LoadUncached(const std::string& name) {
    auto& state = State();
    if (auto it = state.assets.find(name); it != state.assets.end()) return it->second;
    auto font = OpenByName(name);
    state.loaded[name] = font != nullptr;
    std::shared_ptr<const FontAsset> asset;
    if (font) {
        state.fallbackOrder.push_back(font);
        asset = std::make_shared<FontAsset>(FontAsset{name, font, DefaultSizeScale(name)});
    } else if (name != FontLibrary::kDefaultFont) {
        auto fallback = LoadUncached(FontLibrary::kDefaultFont);
        Log::Error("Font '" + name + "' replaced by '" + std::string(FontLibrary::kDefaultFont) + "'");
        asset = std::make_shared<FontAsset>(FontAsset{name, fallback->font, fallback->sizeScale});
    } else {
        asset = std::make_shared<FontAsset>(FontAsset{name, nullptr, 1.0f});
    }
    state.assets[name] = asset;
    return asset;
}

// Runs before a requested font loads, so the default and then the Arabic face come first in
// fallbackOrder.
void PrimeFallbacks() {
    auto& state = State();
    if (state.fallbacksPrimed) return;
    state.fallbacksPrimed = true;
    LoadUncached(FontLibrary::kDefaultFont);
    LoadUncached(FontLibrary::kArabicFont);
}

}  // namespace

std::shared_ptr<const FontAsset> FontLibrary::Load(const std::string& resourceName) {
    PrimeFallbacks();
    return LoadUncached(resourceName);
}

std::shared_ptr<const FontAsset> FontLibrary::Default() { return Load(kDefaultFont); }

bool FontLibrary::IsLoaded(const std::string& resourceName) {
    Load(resourceName);
    // Load has just made sure this entry exists, so the lookup does not insert a new one.
    return State().loaded[resourceName];
}

// Faces are tried in load order. The library owns the returned pointer; Clear may free the font
// behind it.
const Font* FontLibrary::FallbackFor(char32_t codepoint, const Font* primary) {
    PrimeFallbacks();
    for (const auto& font : State().fallbackOrder)
        if (font.get() != primary && font->HasGlyph(codepoint)) return font.get();
    return nullptr;
}

void FontLibrary::Clear() {
    auto& state = State();
    state.assets.clear();
    state.loaded.clear();
    state.fallbackOrder.clear();
    state.fallbacksPrimed = false;
}

}  // namespace engine
