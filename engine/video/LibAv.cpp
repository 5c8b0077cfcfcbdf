#include "engine/video/LibAv.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

#define SKARVELO_STRINGIFY2(x) #x
#define SKARVELO_STRINGIFY(x) SKARVELO_STRINGIFY2(x)

namespace engine {
namespace {

// The sonames of the versions whose headers we were built against: a table of function pointers
// is only sound with the ABI it was compiled for.
constexpr const char* kLibraries[] = {
    "libavutil.so." SKARVELO_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libswscale.so." SKARVELO_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
    "libavcodec.so." SKARVELO_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." SKARVELO_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
};

struct Loaded {
    LibAv table;
    bool ok = false;
    std::string error;
};

void* Find(const char* name) {
    // The libraries are opened with RTLD_GLOBAL, so one lookup over all of them finds any function.
    return dlsym(RTLD_DEFAULT, name);
}

Loaded Load() {
    Loaded loaded;
    for (const char* library : kLibraries) {
        if (!dlopen(library, RTLD_NOW | RTLD_GLOBAL)) {
            const char* why = dlerror();
            loaded.error = std::string("cannot load ") + library + (why ? std::string(" (") + why + ")" : "");
            return loaded;
        }
    }
#define SKARVELO_LIBAV_LOOKUP(name)                                                      \
    loaded.table.name = reinterpret_cast<decltype(&::name)>(Find(#name));                \
    if (!loaded.table.name) {                                                            \
        loaded.error = "the video libraries have no function " #name;                    \
        return loaded;                                                                   \
    }
    SKARVELO_LIBAV_FUNCTIONS(SKARVELO_LIBAV_LOOKUP)
#undef SKARVELO_LIBAV_LOOKUP
    loaded.ok = true;
    return loaded;
}

}  // namespace

namespace {
std::atomic<bool> g_attempted{false};
}  // namespace

const LibAv* LibAv::Get(std::string* error) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] {
        g_attempted = true;
        loaded = Load();
    });
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.table : nullptr;
}

bool LibAv::attempted() { return g_attempted; }

}  // namespace engine
