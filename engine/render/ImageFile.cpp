/*
 * PNG files are read and written through libpng's simplified API, with pixels held as tightly
 * packed 8-bit channels. Loading asks libpng to convert to RGBA whatever the file holds, and falls
 * back to a generated checker if either read step fails. Saving checks the buffer against its
 * dimensions before libpng touches it.
 */
#include "engine/render/ImageFile.h"

#include <png.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

ImageData ImageFile::Fallback() {
    ImageData image{8, 8, 4, std::vector<uint8_t>(8 * 8 * 4)};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = &image.pixels[(y * 8 + x) * 4];
            // Cells are 4 pixels wide: (5, 1) sums to 1 and is black, (5, 6) sums to 2 and is
            // magenta.
            bool on = ((x / 4) + (y / 4)) % 2 == 0;
            p[0] = on ? 255 : 0; p[1] = 0; p[2] = on ? 255 : 0; p[3] = 255;
        }
    return image;
}

ImageData ImageFile::LoadPng(const std::string& path, bool* ok) {
    if (ok) *ok = false;
    png_image png;
    // libpng requires a zeroed struct with the version set before the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        Log::Error("Image '" + path + "' cannot be read (" + png.message + "); using a fallback");
        png_image_free(&png);
        return Fallback();
    }
    // The format must be set before PNG_IMAGE_SIZE, which works out the buffer size from it.
    png.format = PNG_FORMAT_RGBA;
    ImageData image{static_cast<int>(png.width), static_cast<int>(png.height), 4,
                    std::vector<uint8_t>(PNG_IMAGE_SIZE(png))};
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        Log::Error("Image '" + path + "' is damaged (" + png.message + "); using a fallback");
        png_image_free(&png);
        return Fallback();
    }
    if (ok) *ok = true;
    return image;
}

bool ImageFile::SavePng(const std::string& path, const ImageData& image) {
    // libpng trusts the dimensions when reading the buffer, so the size must match exactly: 2x2
    // RGB needs 12 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != size_t(image.width) * image.height * image.channels ||
        (image.channels != 1 && image.channels != 3 && image.channels != 4)) {
        Log::Error("Cannot save '" + path + "': bad image data");
        return false;
    }
    std::error_code ignored;
    auto parent = std::filesystem::path(path).parent_path();
    // A failure here is not reported separately; the write below then fails and logs.
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = image.channels == 4 ? PNG_FORMAT_RGBA : image.channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_GRAY;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        Log::Error("Cannot save '" + path + "': " + png.message);
        return false;
    }
    return true;
}

}  // namespace engine
