#include "unit/structure/IncludeGraph.h"

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace structure {
namespace {

// Outside libraries that belong to the engine's modules alone. The game reaches them only
// through the engine, and the core, at the bottom, uses none of them.
const char* const kEngineOnlyHeaders[] = {
    "SDL",        "epoxy/",        "GL/",      "GLES",          "btBullet",   "BulletCollision/",
    "BulletDynamics/", "LinearMath/", "AL/",   "sqlite3",       "hb.h",       "hb-",
    "harfbuzz/",  "ft2build.h",    "freetype", "fribidi",       "libavcodec/", "libavformat/",
    "libavutil/", "libswscale/",   "vorbis/",  "png.h",         "pugixml",    "unicode/",
};

bool MustNotSeeLibraries(const std::string& module) {
    return module == "engine/core" || module.rfind("game/", 0) == 0;
}

bool IsEngineOnlyHeader(const std::string& header) {
    for (const char* prefix : kEngineOnlyHeaders)
        if (header.rfind(prefix, 0) == 0) return true;
    return false;
}

bool Allows(const std::set<std::string>& entries, const std::string& to) {
    if (entries.count(to)) return true;
    for (const std::string& entry : entries)
        if (entry.size() > 2 && entry.compare(entry.size() - 2, 2, "/*") == 0 &&
            to.rfind(entry.substr(0, entry.size() - 1), 0) == 0)
            return true;
    return false;
}

std::string TargetModule(const Include& include) {
    return include.angled ? std::string() : ModuleOf(include.header);
}

}  // namespace

ModuleTable ParseModuleTable(const std::string& text, std::vector<std::string>& problems) {
    ModuleTable table;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        auto colon = line.find(':');
        std::string module = line.substr(0, colon);
        if (colon == std::string::npos || (module != "app" && ModuleOf(module + "/x.h") != module)) {
            problems.push_back("line " + std::to_string(number) + ": expected \"module: uses...\", got \"" + line + "\"");
            continue;
        }
        ModuleRules& rules = table[module];
        std::istringstream words(line.substr(colon + 1));
        for (std::string word; words >> word;) {
            if (word[0] == '~') rules.tolerated.insert(word.substr(1));
            else rules.uses.insert(word);
        }
    }
    return table;
}

std::string ModuleOf(const std::string& path) {
    if (path.rfind("app/", 0) == 0) return "app";
    for (const char* top : {"engine/", "game/"}) {
        std::string prefix = top;
        if (path.rfind(prefix, 0) != 0) continue;
        auto slash = path.find('/', prefix.size());
        // Files straight under game/ (its anchor) belong to the game as a whole.
        return slash == std::string::npos ? prefix.substr(0, prefix.size() - 1) : path.substr(0, slash);
    }
    return {};
}

std::vector<Include> ReadIncludes(const std::filesystem::path& root) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    for (const char* top : {"engine", "game", "app"}) {
        if (!std::filesystem::exists(root / top)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::string line, file = std::filesystem::relative(entry.path(), root).generic_string();
            std::smatch match;
            for (int number = 1; std::getline(in, line); ++number)
                if (std::regex_search(line, match, kInclude))
                    includes.push_back({file, number, match[2].str(), match[1].str() == "<"});
        }
    }
    return includes;
}

std::vector<Finding> CheckIncludes(const ModuleTable& table, const std::vector<Include>& includes) {
    std::vector<Finding> findings;
    for (const Include& include : includes) {
        const std::string from = ModuleOf(include.file);
        const std::string where = include.file + ":" + std::to_string(include.line);
        if (include.angled) {
            if (MustNotSeeLibraries(from) && IsEngineOnlyHeader(include.header))
                findings.push_back({where, from + " includes <" + include.header + ">, which only the engine's modules may use"});
            continue;
        }
        const std::string to = TargetModule(include);
        if (to.empty() || to == from) continue;
        auto rules = table.find(from);
        if (rules == table.end()) {
            findings.push_back({where, from + " is not in the module table: add a line saying what it may use"});
            continue;
        }
        if (!Allows(rules->second.uses, to) && !rules->second.tolerated.count(to))
            findings.push_back({where, from + " may not include " + include.header + " (" + to + " is not in its line)"});
    }
    return findings;
}

std::set<std::string> ToleratedEdgesInUse(const ModuleTable& table, const std::vector<Include>& includes) {
    std::set<std::string> edges;
    for (const Include& include : includes) {
        const std::string from = ModuleOf(include.file), to = TargetModule(include);
        auto rules = table.find(from);
        if (rules != table.end() && rules->second.tolerated.count(to) && !Allows(rules->second.uses, to))
            edges.insert(from + " -> " + to);
    }
    return edges;
}

std::string FindCycle(const ModuleTable& table) {
    // Depth-first search over the named edges; wildcards only ever point at another tree.
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::string cycle;
    std::function<bool(const std::string&)> visit = [&](const std::string& module) {
        state[module] = 1;
        path.push_back(module);
        auto rules = table.find(module);
        if (rules != table.end())
            for (const std::string& next : rules->second.uses) {
                if (next.find('*') != std::string::npos) continue;
                if (state[next] == 1) {
                    auto start = std::find(path.begin(), path.end(), next);
                    for (auto it = start; it != path.end(); ++it) cycle += *it + " -> ";
                    cycle += next;
                    return true;
                }
                if (state[next] == 0 && visit(next)) return true;
            }
        path.pop_back();
        state[module] = 2;
        return false;
    };
    for (const auto& [module, rules] : table)
        if (state[module] == 0 && visit(module)) return cycle;
    return {};
}

}  // namespace structure
