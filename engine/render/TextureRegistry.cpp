#include "engine/render/TextureRegistry.h"

#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/GL.h"

namespace engine {
namespace {

struct Entry {
    ImageData image;
    TextureSettings settings;
    unsigned glName = 0;
    bool dirty = true;
    std::function<ImageData()> draw;  // set: the pixels may be dropped once uploaded
};

struct Registry {
    std::unordered_map<TextureId, Entry> entries;
    TextureId nextId = 1;
    Registry() { entries[TextureRegistry::White] = Entry{ImageData{1, 1, 4, {255, 255, 255, 255}}, {}, 0, true, {}}; }
};

Registry& Get() {
    // Built on first use, so textures can be created even during static initialisation elsewhere.
    static Registry registry;
    return registry;
}

bool IsWellFormed(const ImageData& image) {
    if (image.width <= 0 || image.height <= 0) return false;
    if (image.channels != 1 && image.channels != 3 && image.channels != 4) return false;
    // The cast comes first so that the whole product is computed in size_t and not in int. A 2x2
    // image with 3 channels must hold exactly 12 bytes.
    return image.pixels.size() == static_cast<size_t>(image.width) * image.height * image.channels;
}

// Magenta and black squares: impossible to mistake for intended art.
ImageData CheckerFallback() {
    ImageData image{8, 8, 4, std::vector<uint8_t>(8 * 8 * 4)};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = &image.pixels[(y * 8 + x) * 4];
            // Squares are four pixels wide: pixel (5, 1) sums to 1 and is black, pixel (5, 6) sums
            // to 2 and is magenta.
            bool on = ((x / 4) + (y / 4)) % 2 == 0;
            p[0] = on ? 255 : 0; p[1] = 0; p[2] = on ? 255 : 0; p[3] = 255;
        }
    return image;
}

// Returns a copy in both cases, so the caller's image need not outlive the call. The operation
// name serves only the log message.
ImageData Checked(const ImageData& image, const char* operation) {
    if (IsWellFormed(image)) return image;
    Log::Error(std::string("TextureRegistry::") + operation + ": bad image data (" +
               std::to_string(image.width) + "x" + std::to_string(image.height) + ", " +
               std::to_string(image.channels) + " channels, " + std::to_string(image.pixels.size()) +
               " bytes); using a checker fallback");
    return CheckerFallback();
}

// A drawable texture's pixels, drawn again if an upload dropped them.
ImageData& Pixels(Entry& entry) {
    if (entry.draw && entry.image.pixels.empty()) entry.image = Checked(entry.draw(), "Create");
    return entry.image;
}

void Upload(Entry& entry) {
    Pixels(entry);
    if (entry.glName == 0) glGenTextures(1, &entry.glName);
    glBindTexture(GL_TEXTURE_2D, entry.glName);
    const ImageData& image = entry.image;
    GLenum format = image.channels == 1 ? GL_RED : image.channels == 3 ? GL_RGB : GL_RGBA;
    GLenum internal = image.channels == 1 ? GL_R8 : image.channels == 3 ? GL_RGB8 : GL_RGBA8;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internal, image.width, image.height, 0, format, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    GLint wrap = entry.settings.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    GLint mag = entry.settings.smooth ? GL_LINEAR : GL_NEAREST;
    GLint min = entry.settings.mipmaps ? (entry.settings.smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST)
                                       : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    if (entry.settings.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    entry.dirty = false;
    // The driver has its own copy now; the size stays known.
    if (entry.draw) std::vector<uint8_t>().swap(entry.image.pixels);
}

uint64_t g_changes = 0;

}  // namespace

TextureId TextureRegistry::Create(const ImageData& image, const TextureSettings& settings) {
    ++g_changes;
    Registry& r = Get();
    TextureId id = r.nextId++;
    r.entries[id] = Entry{Checked(image, "Create"), settings, 0, true, {}};
    return id;
}

TextureId TextureRegistry::Create(std::function<ImageData()> draw, const TextureSettings& settings) {
    ImageData first = draw();
    return Create(std::move(first), std::move(draw), settings);
}

TextureId TextureRegistry::Create(ImageData first, std::function<ImageData()> draw, const TextureSettings& settings) {
    ++g_changes;
    Registry& r = Get();
    TextureId id = r.nextId++;
    ImageData image = IsWellFormed(first) ? std::move(first) : Checked(first, "Create");
    r.entries[id] = Entry{std::move(image), settings, 0, true, std::move(draw)};
    return id;
}

void TextureRegistry::Update(TextureId id, const ImageData& image) {
    Registry& r = Get();
    auto it = r.entries.find(id);
    if (id == White || it == r.entries.end()) {
        Log::Error("TextureRegistry::Update: no texture with id " + std::to_string(id));
        return;
    }
    ++g_changes;
    it->second.image = Checked(image, "Update");
    it->second.draw = nullptr;
    it->second.dirty = true;
}

void TextureRegistry::Destroy(TextureId id) {
    if (id == White) return;
    Registry& r = Get();
    auto it = r.entries.find(id);
    if (it == r.entries.end()) return;
    ++g_changes;
    // A GL name exists only while a context has been current, and the renderer calls
    // ForgetGpuObjects before its context goes, so deleting here is safe.
    if (it->second.glName != 0) glDeleteTextures(1, &it->second.glName);
    r.entries.erase(it);
}

bool TextureRegistry::Exists(TextureId id) { return Get().entries.count(id) != 0; }

const ImageData* TextureRegistry::Image(TextureId id) {
    auto& entries = Get().entries;
    auto it = entries.find(id);
    return it == entries.end() ? nullptr : &Pixels(it->second);
}

bool TextureRegistry::HoldsPixels(TextureId id) {
    auto& entries = Get().entries;
    auto it = entries.find(id);
    return it != entries.end() && !it->second.image.pixels.empty();
}

ImageData* TextureRegistry::EditImage(TextureId id) {
    auto& entries = Get().entries;
    auto it = entries.find(id);
    if (id == White || it == entries.end()) return nullptr;
    ++g_changes;
    it->second.dirty = true;
    Pixels(it->second);
    it->second.draw = nullptr;  // edited: no longer what the drawing makes
    return &it->second.image;
}

int TextureRegistry::liveCount() { return static_cast<int>(Get().entries.size()) - 1; }

unsigned TextureRegistry::GLHandle(TextureId id) {
    auto& entries = Get().entries;
    auto it = entries.find(id);
    if (it == entries.end()) it = entries.find(White);
    if (it->second.dirty || it->second.glName == 0) Upload(it->second);
    return it->second.glName;
}

void TextureRegistry::ForgetGpuObjects() {
    for (auto& [id, entry] : Get().entries) {
        entry.glName = 0;
        // Every entry, white included, is uploaded again when next asked for.
        entry.dirty = true;
    }
}

uint64_t TextureRegistry::changeCount() { return g_changes; }

void TextureRegistry::Reset(bool contextCurrent) {
    ++g_changes;
    Registry& r = Get();
    for (auto& [id, entry] : r.entries)
        if (contextCurrent && entry.glName != 0) glDeleteTextures(1, &entry.glName);
    // Ids stay unique for the whole process, so a cache still holding an old id never names
    // someone else's texture after a reset.
    const TextureId nextId = r.nextId;
    r = Registry{};
    r.nextId = nextId;
}

}  // namespace engine
