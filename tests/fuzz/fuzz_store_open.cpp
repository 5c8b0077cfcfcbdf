// The progress file, damaged in any way: the input's first two bytes pick a place in a sound
// database and the rest is written over it there (past its end, the file grows), so any page
// can be hit. Opening it never crashes or hangs: the store reads it or sets it aside, and then
// takes a write that a reopening reads back.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/PrefsStore.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::string g_folder;
std::string g_sound;  // the bytes of a small sound database

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SilenceLog();
    char pattern[] = "/tmp/skarvelo-fuzz-store-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    g_folder = pattern;
    {
        engine::PrefsStore store(g_folder + "/seed.db");
        store.SetInt("TotalCoins", 12345);
        store.SetFloat("MasterVolume", 0.5f);
        store.SetString("PlayDate", "2026-03-01T10:00:00Z");
        for (int i = 0; i < 15; ++i) store.SetInt("LevelStatus_" + std::to_string(i), 1);
    }
    g_sound = ReadAll(g_folder + "/seed.db");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(g_folder, ec))
        if (entry.path().filename() != "seed.db") fs::remove(entry.path(), ec);
    const std::string path = g_folder + "/prefs.db";
    std::string bytes = g_sound;
    const size_t at = size >= 2 ? (static_cast<size_t>(data[0]) << 8 | data[1]) % (bytes.size() + 1) : 0;
    const char* patch = reinterpret_cast<const char*>(data) + std::min<size_t>(size, 2);
    const size_t length = size - std::min<size_t>(size, 2);
    if (at + length > bytes.size()) bytes.resize(at + length);
    bytes.replace(at, length, patch, length);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    {
        engine::PrefsStore store(path);
        (void)store.GetInt("TotalCoins");
        (void)store.GetFloat("MasterVolume");
        (void)store.GetString("PlayDate");
        store.SetInt("AfterOpen", 7);
        if (store.IsPersistent() && store.PendingWrites() != 0) std::abort();
    }
    engine::PrefsStore reopened(path);
    if (reopened.IsPersistent() && reopened.GetInt("AfterOpen") != 7) std::abort();
    return 0;
}
