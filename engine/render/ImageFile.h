#pragma once
// PNG files in and out (libpng). Loading never fails the caller: a missing or damaged file is
// logged with its name and replaced by a visible fallback.
#include <string>

#include "engine/render/UIDrawList.h"

namespace engine {

class ImageFile {
public:
    // RGBA8, top row first. On failure: logs the path and the reason, sets *ok false and returns
    // an 8x8 magenta checker.
    static ImageData LoadPng(const std::string& path, bool* ok = nullptr);
    // Writes RGBA8, RGB8 or R8 data; logs and returns false on failure.
    static bool SavePng(const std::string& path, const ImageData& image);
    static ImageData Fallback();
};

}  // namespace engine
