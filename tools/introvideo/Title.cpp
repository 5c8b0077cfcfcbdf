/*
 * Renders a string with FreeType into tightly packed 8-bit coverage masks, one per character, and
 * adds up their advances so that a caller can centre the line before drawing.
 */
#include "Title.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

std::vector<Letter> RasteriseTitle(const std::string& fontPath, const std::string& text, int pixelSize) {
    std::vector<Letter> letters;
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) return letters;
    FT_Face face;
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "introvideo: cannot read the font %s; the intro shows no title\n", fontPath.c_str());
        FT_Done_FreeType(library);
        return letters;
    }
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    for (char c : text) {
        // A character that fails to load is left out, mask and advance both.
        if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        Letter letter;
        letter.width = int(g->bitmap.width);
        letter.height = int(g->bitmap.rows);
        letter.left = g->bitmap_left;
        letter.top = g->bitmap_top;
        // FreeType gives the advance in 1/64 pixel: 4160 becomes 65.
        letter.advance = int(g->advance.x >> 6);
        letter.mask.resize(size_t(letter.width) * letter.height);
        // Rows in FreeType's bitmap are pitch bytes apart, which may exceed the width, so indexing
        // by pitch drops the padding.
        for (int y = 0; y < letter.height; ++y)
            for (int x = 0; x < letter.width; ++x)
                letter.mask[size_t(y) * letter.width + x] = g->bitmap.buffer[y * g->bitmap.pitch + x];
        letters.push_back(std::move(letter));
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return letters;
}

int TitleWidth(const std::vector<Letter>& letters) {
    int width = 0;
    for (const auto& l : letters) width += l.advance;
    return width;
}
