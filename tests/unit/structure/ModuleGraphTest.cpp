// The code's layers hold: every #include of engine/, game/ and app/ is an edge that
// cmake/ModuleGraph.txt allows, and the table itself runs in one direction.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "BuildPaths.h"
#include "support/TempFolder.h"
#include "unit/structure/IncludeGraph.h"

namespace {

using structure::CheckIncludes;
using structure::FindCycle;
using structure::ModuleTable;
using structure::ParseModuleTable;
using structure::ReadIncludes;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ModuleTable RealTable() {
    std::vector<std::string> problems;
    ModuleTable table = ParseModuleTable(ReadText(std::filesystem::path(SKARVELO_SOURCE_DIR) / "cmake/ModuleGraph.txt"), problems);
    for (const std::string& problem : problems) ADD_FAILURE() << "cmake/ModuleGraph.txt " << problem;
    return table;
}

std::string Describe(const std::vector<structure::Finding>& findings) {
    std::string text;
    for (const auto& f : findings) text += "\n  " + f.where + ": " + f.what;
    return text;
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(ModuleGraphTest, EveryIncludeOfTheTreeIsAnAllowedEdge) {
    const ModuleTable table = RealTable();
    const auto includes = ReadIncludes(SKARVELO_SOURCE_DIR);
    ASSERT_GT(includes.size(), 1000u) << "the source tree was not found at " << SKARVELO_SOURCE_DIR;
    const auto findings = CheckIncludes(table, includes);
    EXPECT_TRUE(findings.empty()) << findings.size() << " includes break the module table:" << Describe(findings);
    for (const std::string& edge : structure::ToleratedEdgesInUse(table, includes))
        std::cout << "cycle edge still to take apart: " << edge << "\n";
}

TEST(ModuleGraphTest, TheTableRunsInOneDirection) {
    const ModuleTable table = RealTable();
    EXPECT_EQ(FindCycle(table), "");
    ASSERT_TRUE(table.count("engine/core"));
    EXPECT_TRUE(table.at("engine/core").uses.empty()) << "the core reaches no other module";
    for (const auto& [module, rules] : table) {
        if (module.rfind("engine/", 0) != 0) continue;
        EXPECT_TRUE(rules.tolerated.empty()) << module << ": the engine has no cycle edges left to tolerate";
        for (const std::string& used : rules.uses)
            EXPECT_EQ(used.rfind("engine/", 0), 0u) << module << " may not reach " << used;
    }
}

// The checker itself, on a small tree: it must catch what the real tree is kept free of.
TEST(ModuleGraphTest, CatchesForbiddenEdgesLibrariesAndCycles) {
    std::vector<std::string> problems;
    const ModuleTable table = ParseModuleTable(
        "# fixture\n"
        "engine/core:\n"
        "engine/ui: engine/core\n"
        "game/menu: engine/* game/level\n"
        "game/level: engine/* ~game/menu\n"
        "not a line\n",
        problems);
    ASSERT_EQ(problems.size(), 1u);

    testing_support::TempFolder tree;
    Write(tree.path() / "engine/core/Ok.h", "#include <vector>\n#include \"engine/core/Other.h\"\n");
    Write(tree.path() / "engine/core/Up.cpp", "#include \"engine/ui/Button.h\"\n");          // core reaches up
    Write(tree.path() / "engine/core/Sdl.cpp", "  #  include <SDL.h>\n");                    // library in core
    Write(tree.path() / "engine/ui/Game.cpp", "#include \"game/menu/MainMenu.h\"\n");         // engine reaches game
    Write(tree.path() / "game/menu/Ok.cpp", "#include \"engine/ui/Button.h\"\n#include \"game/level/GameManager.h\"\n");
    Write(tree.path() / "game/menu/Gl.cpp", "#include <epoxy/gl.h>\n");                       // library in game
    Write(tree.path() / "game/level/Back.cpp", "#include \"game/menu/MenuSnapshot.h\"\n");    // tolerated
    Write(tree.path() / "game/records/New.cpp", "#include \"game/level/LevelFile.h\"\n");     // not in the table
    Write(tree.path() / "app/main.cpp", "#include <SDL.h>\n#include \"game/menu/MainMenu.h\"\n");

    const auto includes = ReadIncludes(tree.path());
    std::set<std::string> flagged;
    for (const auto& finding : CheckIncludes(table, includes)) flagged.insert(finding.where);
    EXPECT_EQ(flagged, (std::set<std::string>{"engine/core/Up.cpp:1", "engine/core/Sdl.cpp:1", "engine/ui/Game.cpp:1",
                                              "game/menu/Gl.cpp:1", "game/records/New.cpp:1", "app/main.cpp:2"}));
    EXPECT_EQ(structure::ToleratedEdgesInUse(table, includes), (std::set<std::string>{"game/level -> game/menu"}));

    EXPECT_EQ(FindCycle(table), "");
    const ModuleTable cyclic = ParseModuleTable("game/a: game/b\ngame/b: game/c\ngame/c: game/a\n", problems);
    EXPECT_EQ(FindCycle(cyclic), "game/a -> game/b -> game/c -> game/a");
}

}  // namespace
