#pragma once
// Reads the module table (cmake/ModuleGraph.txt) and the #include lines of a source tree, and
// says which includes the table does not allow. Used by the structure test on the real tree and
// on small fixture trees.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace structure {

struct ModuleRules {
    std::set<std::string> uses;        // modules, or "engine/*" / "game/*"
    std::set<std::string> tolerated;   // "~" entries: cycle edges not yet taken apart
};
using ModuleTable = std::map<std::string, ModuleRules>;

// Parses the table's text; `problems` gets one line per malformed line.
ModuleTable ParseModuleTable(const std::string& text, std::vector<std::string>& problems);

// "engine/ui/Button.h" -> "engine/ui"; "app/sim/main.cpp" -> "app"; "" for anything else.
std::string ModuleOf(const std::string& relativePath);

struct Include {
    std::string file;      // relative to the tree's root
    int line = 0;
    std::string header;    // as written between the quotes or brackets
    bool angled = false;
};
// Every #include in the .h/.cpp files under root/engine, root/game and root/app.
std::vector<Include> ReadIncludes(const std::filesystem::path& root);

struct Finding {
    std::string where;     // file:line
    std::string what;
};
// Includes that reach a module the table does not allow, or an outside library's header in a
// module that must not see it (the game and engine/core).
std::vector<Finding> CheckIncludes(const ModuleTable& table, const std::vector<Include>& includes);
// The tolerated edges that some include still uses, as "from -> to".
std::set<std::string> ToleratedEdgesInUse(const ModuleTable& table, const std::vector<Include>& includes);
// A cycle among the table's own edges (tolerated ones left out), as "a -> b -> a"; "" if none.
std::string FindCycle(const ModuleTable& table);

}  // namespace structure
