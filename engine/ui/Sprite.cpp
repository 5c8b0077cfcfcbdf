#include "engine/ui/Sprite.h"

#include <map>

#include <png.h>

#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"
#include "engine/store/ResourceStore.h"
#include "engine/ui/UISpriteKit.h"

namespace engine {

Sprite::Sprite(std::string name, ImageData image, glm::vec4 border) : Sprite(std::move(name), std::move(image), border, {}) {}

Sprite::Sprite(std::string name, ImageData image, glm::vec4 border, std::function<ImageData()> draw)
    : _name(std::move(name)),
      _image(std::move(image)),
      _size(_image.width, _image.height),
      _border(border),
      _draw(std::move(draw)) {}

Sprite::Sprite(std::string name, glm::ivec2 size, glm::vec4 border, std::function<ImageData()> draw)
    : _name(std::move(name)), _size(size), _border(border), _draw(std::move(draw)) {}

TextureId Sprite::texture() const {
    if (_texture != 0 && TextureRegistry::Exists(_texture)) return _texture;
    if (!_draw) return _texture = TextureRegistry::Create(_image);
    // Not drawn yet, or drawn again after a registry reset; otherwise the first drawing moves over.
    if (_image.pixels.empty()) return _texture = TextureRegistry::Create(_draw);
    _texture = TextureRegistry::Create(std::move(_image), _draw);
    _image = ImageData{};
    return _texture;
}

const ImageData& Sprite::image() const {
    if (!_draw || !_image.pixels.empty()) return _image;
    return *TextureRegistry::Image(texture());
}

namespace {

std::map<std::string, SpriteRef>& Cache() {
    static std::map<std::string, SpriteRef> cache;
    return cache;
}

std::optional<ImageData> ReadPng(const std::string& name) {
    if (auto found = ResourceStore::FindPath(name)) {
        const std::string path = found->string();
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        ImageData image;
        if (png_image_begin_read_from_file(&png, path.c_str())) {
            // The format is chosen after the header is read, which fills in the image's
            // description, and before PNG_IMAGE_SIZE, which computes the buffer size from it.
            png.format = PNG_FORMAT_RGBA;
            image.width = static_cast<int>(png.width);
            image.height = static_cast<int>(png.height);
            image.pixels.resize(PNG_IMAGE_SIZE(png));
            if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) && image.width > 0) return image;
        }
        // Reached when either read step fails; it releases whatever libpng still holds.
        png_image_free(&png);
        Log::Error("Sprite '" + name + "' is damaged (" + path + "); drawing it blank");
        return std::nullopt;
    }
    Log::Error("Sprite '" + name + "' is missing from the resource store; drawing it blank");
    return std::nullopt;
}

}  // namespace

SpriteRef SpriteLibrary::Get(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    SpriteRef sprite;
    if (const KitRecipe* kit = FindKitRecipe(name)) {
        sprite = std::make_shared<Sprite>(name, glm::ivec2(kit->width, kit->height), kit->border,
                                          [name] { return DrawKitSprite(name)->image; });
    } else if (auto image = ReadPng(name)) {
        const glm::ivec2 size(image->width, image->height);
        sprite = std::make_shared<Sprite>(name, std::move(*image), glm::vec4(0.0f), [name, size] {
            // The file changed or went since: what it showed keeps its size, blank.
            std::optional<ImageData> again = ReadPng(name);
            if (again && again->width == size.x && again->height == size.y) return std::move(*again);
            return ImageData{size.x, size.y, 4, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4, 0)};
        });
    } else {
        sprite = Blank();
    }
    cache[name] = sprite;
    return sprite;
}

SpriteRef SpriteLibrary::Blank() {
    static const SpriteRef blank = [] {
        ImageData image;
        image.width = image.height = 1;
        image.pixels = {0, 0, 0, 0};
        return std::make_shared<const Sprite>("Blank", std::move(image));
    }();
    return blank;
}

SpriteRef SpriteLibrary::FromImage(const std::string& name, ImageData image, glm::vec4 border) {
    // The result is not entered in the cache, so Get will not find it by this name.
    return std::make_shared<const Sprite>(name, std::move(image), border);
}

// Drops just the library's references; sprites still held elsewhere stay alive.
void SpriteLibrary::Clear() { Cache().clear(); }

}  // namespace engine
