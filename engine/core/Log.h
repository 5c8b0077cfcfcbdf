#pragma once
// The engine's log: information and error lines to standard error and to a small log file.
// Tests read the lines back with Log::Captured().
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);

    // Lines written since the last ClearCaptured(), oldest first (kept in memory, capped).
    static const std::vector<LogLine>& Captured();
    static void ClearCaptured();
    static bool Contains(std::string_view fragment);

    // Sends lines to this file as well; empty path turns the file off. Default: the state folder.
    static void SetFile(const std::string& path);
    static void SetEchoToStderr(bool echo);
    static std::string DefaultFilePath();
};

}  // namespace engine
