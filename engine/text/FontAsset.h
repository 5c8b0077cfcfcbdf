#pragma once
// A font asset: a loaded face plus a size scale (some faces draw small for their em and are
// scaled up to sit well beside the others). Assets are found by resource name, e.g.
// "Fonts/DejaVuSans" or "Universal Fonts/Amiri-Regular SDF".
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

struct FontAsset {
    std::string name;
    std::shared_ptr<Font> font;   // never null for assets handed out by FontLibrary, unless no font loads at all
    float sizeScale = 1.0f;
};

class FontLibrary {
public:
    static constexpr const char* kDefaultFont = "Fonts/DejaVuSans";
    static constexpr const char* kArabicFont = "Universal Fonts/Amiri-Regular SDF";

    // The asset of that name, loaded once. A missing or damaged font is logged with its name and
    // the default font is handed out in its place.
    static std::shared_ptr<const FontAsset> Load(const std::string& resourceName);
    static std::shared_ptr<const FontAsset> Default();
    // True when the named font itself loaded (not a stand-in).
    static bool IsLoaded(const std::string& resourceName);

    // A loaded font other than `primary` that has the glyph, or nullptr. The default and the
    // Arabic font always take part, so a label never draws boxes for Latin, Cyrillic or Arabic.
    static const Font* FallbackFor(char32_t codepoint, const Font* primary);

    // Forgets every loaded font (tests that swap the resource store's roots). Fonts are found
    // through the resource store by name, with or without extension.
    static void Clear();
};

}  // namespace engine
