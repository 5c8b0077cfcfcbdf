#include "engine/render/ProgramCache.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/GL.h"

namespace engine {
namespace {

constexpr char kMagic[8] = {'S', 'K', 'V', 'P', 'R', 'G', '1', '\n'};

struct Header {
    char magic[8];
    uint32_t format;
    uint32_t length;
    uint64_t check;  // a hash of the file's key: a file copied under another name is never loaded
};

struct State {
    std::string folder;
    int loaded = 0;
    int compiled = 0;
    bool warned = false;
};

State& Get() {
    static State state;
    return state;
}

uint64_t Hash(const std::string& text, uint64_t seed) {
    uint64_t h = seed;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string GLString(GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "";
}

bool DriverGivesBinaries() {
    const bool core = epoxy_is_desktop_gl() ? epoxy_gl_version() >= 41 : epoxy_gl_version() >= 30;
    if (!core && !epoxy_has_gl_extension("GL_ARB_get_program_binary")) return false;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

// What the key is made of; its check hash goes into the file.
std::string KeyText(const std::string& vertexSource, const std::string& fragmentSource) {
    return GLString(GL_VENDOR) + '\n' + GLString(GL_RENDERER) + '\n' + GLString(GL_VERSION) + '\n' +
           vertexSource + '\0' + fragmentSource;
}

std::filesystem::path FileFor(const std::string& key) { return std::filesystem::path(Get().folder) / (key + ".bin"); }

uint64_t CheckOf(const std::string& key) { return Hash(key, 0x9e3779b97f4a7c15ull); }

}  // namespace

void ProgramCache::UseFolder(std::string folder) { Get().folder = std::move(folder); }

const std::string& ProgramCache::folder() { return Get().folder; }

std::string ProgramCache::Key(const std::string& vertexSource, const std::string& fragmentSource) {
    if (Get().folder.empty() || !DriverGivesBinaries()) return "";
    const std::string text = KeyText(vertexSource, fragmentSource);
    char name[40];
    std::snprintf(name, sizeof name, "%016llx%016llx", static_cast<unsigned long long>(Hash(text, 14695981039346656037ull)),
                  static_cast<unsigned long long>(CheckOf(text)));
    return name;
}

bool ProgramCache::Load(unsigned program, const std::string& key) {
    if (key.empty()) return false;
    std::ifstream in(FileFor(key), std::ios::binary);
    if (!in) return false;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Header header;
    if (bytes.size() < sizeof header) return false;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.length != bytes.size() - sizeof header ||
        header.length == 0 || header.check != CheckOf(key))
        return false;
    glProgramBinary(program, header.format, bytes.data() + sizeof header, static_cast<GLsizei>(header.length));
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) ++Get().loaded;
    return ok != 0;
}

void ProgramCache::Save(unsigned program, const std::string& key) {
    if (key.empty()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::vector<char> bytes(sizeof(Header) + static_cast<size_t>(length));
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, bytes.data() + sizeof header);
    if (written <= 0) return;
    header.format = format;
    header.length = static_cast<uint32_t>(written);
    header.check = CheckOf(key);
    std::memcpy(bytes.data(), &header, sizeof header);
    bytes.resize(sizeof header + static_cast<size_t>(written));

    State& state = Get();
    std::error_code error;
    std::filesystem::create_directories(state.folder, error);
    // Written aside and renamed: another instance starting at the same time never reads half a file.
    const std::filesystem::path target = FileFor(key);
    const std::filesystem::path aside = target.string() + ".part" + std::to_string(::getpid());
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) std::filesystem::rename(aside, target, error);
    if (error) {
        std::filesystem::remove(aside, error);
        if (!state.warned) Log::Info("Program cache: cannot write to " + state.folder + "; shaders compile at each start");
        state.warned = true;
    }
}

int ProgramCache::loaded() { return Get().loaded; }
int ProgramCache::compiled() { return Get().compiled; }
void ProgramCache::CountCompiled() { ++Get().compiled; }

}  // namespace engine
