#pragma once
// One loaded font face: the file's bytes, a FreeType face for rasterising and a HarfBuzz font for
// shaping. A font from a file is mapped, not read: only the tables and glyphs in use are paged in,
// and the pages stay the file's (shared, clean), not the heap's. Shaping works in font units (HarfBuzz's scale is the face's units per em), so a shaped
// run is independent of the size it is later drawn at.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct hb_blob_t;
struct hb_font_t;

namespace engine {

class Font {
public:
    // Nullptr, with an error line naming the font, when the file is missing or not a font.
    static std::shared_ptr<Font> LoadFile(const std::string& path, const std::string& name);
    static std::shared_ptr<Font> LoadMemory(std::vector<uint8_t> bytes, const std::string& name);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return _name; }
    uint32_t id() const { return _id; }  // unique per loaded face, for glyph caches

    bool HasGlyph(char32_t codepoint) const;
    uint32_t GlyphIndex(char32_t codepoint) const;

    // Metrics as fractions of the em (multiply by the font size in pixels or units).
    float ascender() const { return _ascender; }
    float descender() const { return _descender; }  // negative: below the baseline
    float lineHeight() const { return _lineHeight; }
    float unitsPerEm() const { return _unitsPerEm; }

    FT_FaceRec_* ftFace() const { return _face; }
    hb_font_t* hbFont() const { return _hbFont; }

private:
    Font() = default;
    // A font read from the blob (taken), or null with one log line naming it.
    static std::shared_ptr<Font> FromBlob(hb_blob_t* bytes, const std::string& name);
    bool Open(hb_blob_t* bytes);  // takes the blob

    std::string _name;
    uint32_t _id = 0;
    hb_blob_t* _bytes = nullptr;  // the face's bytes; FreeType and HarfBuzz both read them
    FT_FaceRec_* _face = nullptr;
    hb_font_t* _hbFont = nullptr;
    float _unitsPerEm = 1000.0f;
    float _ascender = 0.8f, _descender = -0.2f, _lineHeight = 1.2f;
};

}  // namespace engine
