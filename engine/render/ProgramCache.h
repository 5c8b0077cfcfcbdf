#pragma once
// Linked GL programs kept on disk between runs as the driver's own program binaries. A program
// found here is loaded without compiling its GLSL: the start skips the compiler's time, and a
// driver that keeps its compiler's built-in library in memory once it has run (Mesa holds about
// 6 MB) never runs it. A binary the driver refuses (another driver or version, a damaged file)
// is compiled again from source and replaced. With no folder set nothing is read or written.
#include <cstdint>
#include <string>

namespace engine {

class ProgramCache {
public:
    // Empty turns the cache off.
    static void UseFolder(std::string folder);
    static const std::string& folder();

    // The file name for a program of these two stages on the current driver, or "" when the
    // cache is off or the driver cannot hand out program binaries. Needs a current GL context.
    static std::string Key(const std::string& vertexSource, const std::string& fragmentSource);
    // Loads the binary saved under `key` into `program` (a program object with nothing attached);
    // true when the driver linked it.
    static bool Load(unsigned program, const std::string& key);
    // Saves the linked `program` under `key`; a folder that cannot be written is logged once.
    static void Save(unsigned program, const std::string& key);

    // Programs loaded from the cache and programs compiled from source since the start (benchmarks, tests).
    static int loaded();
    static int compiled();
    static void CountCompiled();
};

}  // namespace engine
