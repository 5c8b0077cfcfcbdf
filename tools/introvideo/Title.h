#pragma once
// The game's name as one coverage mask per letter, rasterised with FreeType.
#include <string>
#include <vector>

struct Letter {
    std::vector<uint8_t> mask;
    int width = 0, height = 0;
    int left = 0, top = 0;  // offset of the mask from the pen position (top is above the baseline)
    int advance = 0;
};

// Empty when the font cannot be read (the intro then shows the emblem alone).
std::vector<Letter> RasteriseTitle(const std::string& fontPath, const std::string& text, int pixelSize);
int TitleWidth(const std::vector<Letter>& letters);
