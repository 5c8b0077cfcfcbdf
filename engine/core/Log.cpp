/*
 * Sends each line, under one lock, to a capped list in memory, to standard error unless echo is
 * off, and to a file if one is open. The file is chosen late: the first write opens the default
 * path unless SetFile has already named another or turned it off. If the file can't be opened, the
 * other two outputs carry on.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kMaxCaptured = 2000;
constexpr std::uintmax_t kMaxFileBytes = 512 * 1024;  // the log is rotated past this size

struct LogState {
    std::mutex mutex;
    std::vector<LogLine> captured;
    std::string filePath;
    bool fileChosen = false;
    bool echo = true;
    std::ofstream file;
};

LogState& State() {
    static LogState state;
    return state;
}

void OpenFile(LogState& s) {
    // Set before anything can fail, so a path that won't open is not tried again on every line.
    s.fileChosen = true;
    if (s.filePath.empty()) return;
    std::error_code ec;
    std::filesystem::path path(s.filePath);
    std::filesystem::create_directories(path.parent_path(), ec);
    // Size is checked at opening only, so a long session can grow past the limit until the next
    // one moves the file to ".old".
    if (std::filesystem::exists(path, ec) && std::filesystem::file_size(path, ec) > kMaxFileBytes)
        std::filesystem::rename(path, path.string() + ".old", ec);
    s.file.open(path, std::ios::app);
}

void Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.captured.size() >= kMaxCaptured) s.captured.erase(s.captured.begin(), s.captured.begin() + kMaxCaptured / 2);
    s.captured.push_back({level, std::string(text)});
    const char* prefix = level == LogLevel::Error ? "error: " : "info: ";
    // A string_view need not end in a zero byte, so the length is passed as the precision.
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    if (!s.fileChosen) {
        if (s.filePath.empty()) s.filePath = Log::DefaultFilePath();
        OpenFile(s);
    }
    if (s.file.is_open()) {
        s.file << prefix << text << '\n';
        // Flushed per line so that the last lines survive a crash.
        s.file.flush();
    }
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

const std::vector<LogLine>& Log::Captured() { return State().captured; }

void Log::ClearCaptured() {
    std::lock_guard lock(State().mutex);
    State().captured.clear();
}

bool Log::Contains(std::string_view fragment) {
    for (auto& line : State().captured)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.file.close();
    s.filePath = path;
    if (path.empty()) {
        // Without this, the next Write would find an empty path and fall back to the default file.
        s.fileChosen = true;  // explicitly off
        return;
    }
    OpenFile(s);
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

// A variable set to an empty string counts as unset; with neither usable, the empty result means
// no file.
std::string Log::DefaultFilePath() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && *state) return std::string(state) + "/skarvelo/skarvelo.log";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/state/skarvelo/skarvelo.log";
    return {};
}

}  // namespace engine
