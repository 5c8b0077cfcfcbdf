#include "engine/text/Font.h"


#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Started by the first font to open and shared by later ones, so a failed start is logged once,
// not per font.
FT_Library FreeTypeLibrary() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) Log::Error("FreeType could not start; text will not draw");
        return lib;
    }();
    return library;
}

uint32_t NextFontId() {
    static uint32_t next = 1;
    return next++;
}

}  // namespace

std::shared_ptr<Font> Font::LoadFile(const std::string& path, const std::string& name) {
    // HarfBuzz maps the file read-only (or reads it where it cannot map); a missing or unreadable
    // file gives none.
    hb_blob_t* bytes = hb_blob_create_from_file_or_fail(path.c_str());
    if (!bytes) {
        Log::Error("Font '" + name + "' is missing (" + path + ")");
        return nullptr;
    }
    return FromBlob(bytes, name);
}

std::shared_ptr<Font> Font::LoadMemory(std::vector<uint8_t> bytes, const std::string& name) {
    auto* owned = new std::vector<uint8_t>(std::move(bytes));
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(owned->data()), static_cast<unsigned>(owned->size()),
                                     HB_MEMORY_MODE_READONLY, owned,
                                     [](void* data) { delete static_cast<std::vector<uint8_t>*>(data); });
    return FromBlob(blob, name);
}

std::shared_ptr<Font> Font::FromBlob(hb_blob_t* bytes, const std::string& name) {
    std::shared_ptr<Font> font(new Font());
    font->_name = name;
    if (!font->Open(bytes)) {
        Log::Error("Font '" + name + "' is damaged or not a font file");
        return nullptr;
    }
    return font;
}

bool Font::Open(hb_blob_t* bytes) {
    _bytes = bytes;
    FT_Library library = FreeTypeLibrary();
    unsigned length = 0;
    const char* data = hb_blob_get_data(_bytes, &length);
    if (!library || !data || length == 0) return false;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data), static_cast<FT_Long>(length), 0, &_face) != 0) {
        _face = nullptr;
        return false;
    }
    if (!FT_IS_SCALABLE(_face) || _face->units_per_EM == 0) return false;
    _id = NextFontId();
    _unitsPerEm = static_cast<float>(_face->units_per_EM);
    _ascender = _face->ascender / _unitsPerEm;
    _descender = _face->descender / _unitsPerEm;
    _lineHeight = _face->height / _unitsPerEm;
    if (_lineHeight <= 0.0f) _lineHeight = _ascender - _descender;

    hb_face_t* face = hb_face_create(_bytes, 0);
    _hbFont = hb_font_create(face);
    hb_ot_font_set_funcs(_hbFont);
    hb_font_set_scale(_hbFont, _face->units_per_EM, _face->units_per_EM);
    hb_face_destroy(face);
    return true;
}

Font::~Font() {
    if (_hbFont) hb_font_destroy(_hbFont);
    if (_face) FT_Done_Face(_face);
    if (_bytes) hb_blob_destroy(_bytes);  // after the face that reads it
}

uint32_t Font::GlyphIndex(char32_t codepoint) const {
    return _face ? FT_Get_Char_Index(_face, codepoint) : 0;
}

bool Font::HasGlyph(char32_t codepoint) const { return GlyphIndex(codepoint) != 0; }

}  // namespace engine
