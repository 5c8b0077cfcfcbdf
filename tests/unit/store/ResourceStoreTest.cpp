#include "engine/store/ResourceStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/store/DataAssets.h"
#include "game/composition/ProcessState.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::ResourceStore;
namespace fs = std::filesystem;

class ResourceStoreTest : public testing::Test {
protected:
    void SetUp() override {
        game::ResetProcessState();
        Write(first, "Loki/English.xml", "\xEF\xBB\xBF<root>en</root>");
        Write(first, "Loki/Arabic.xml", "<root>ar</root>");
        // The same name as in the first root but with different text, so a search in the wrong
        // order would show up as "hidden".
        Write(second, "Loki/English.xml", "<root>hidden</root>");
        Write(second, "Loki/Russian.xml", "<root>ru</root>");
        Write(second, "levels/level01.json", "{}");
        Write(outside, "secret.txt", "not yours");
        ResourceStore::SetRoots({first.path(), second.path()});
    }
    void TearDown() override { game::ResetProcessState(); }

    // The parent folder is made first because an ofstream doesn't create folders. Binary mode
    // keeps the bytes exactly as given, and the temporary stream closes at the end of its
    // statement, so the file is complete before anything reads it.
    static void Write(const testing_support::TempFolder& root, const std::string& name, const std::string& text) {
        fs::create_directories((root.path() / name).parent_path());
        std::ofstream(root.path() / name, std::ios::binary) << text;
    }

    testing_support::TempFolder first, second, outside;
};

TEST_F(ResourceStoreTest, TextIsFoundByNameWithoutExtensionInTheFirstRootThatHasIt) {
    EXPECT_EQ(ResourceStore::LoadText("Loki/English"), "<root>en</root>") << "the byte-order mark is dropped";
    EXPECT_EQ(ResourceStore::LoadText("Loki/Russian"), "<root>ru</root>");
    EXPECT_EQ(ResourceStore::LoadText("levels/level01.json"), "{}");
    // Six bytes of opening tag, two of text and seven of closing tag make 15.
    EXPECT_EQ(ResourceStore::LoadBytes("Loki/Arabic")->size(), 15u);
    EXPECT_FALSE(ResourceStore::LoadText("Loki/Klingon").has_value());
    // English.xml exists, but an extension that is given must match; it isn't swapped for another.
    EXPECT_FALSE(ResourceStore::LoadText("Loki/English.json").has_value());
}

TEST_F(ResourceStoreTest, AFolderListsItsFilesAcrossRootsOnce) {
    auto entries = ResourceStore::List("Loki");
    std::vector<std::string> names;
    for (auto& e : entries) names.push_back(e.name);
    // Four files give three names, because English is in both roots. The comparison also fixes the
    // order as alphabetical, and the entry's path must be the first root's.
    EXPECT_EQ(names, (std::vector<std::string>{"Arabic", "English", "Russian"}));
    EXPECT_EQ(entries[1].path, first.path() / "Loki/English.xml");
    EXPECT_TRUE(ResourceStore::List("nowhere").empty());
}

TEST_F(ResourceStoreTest, NamesThatLeaveTheContentFoldersAreRefused) {
    std::string escape = "../" + outside.path().filename().string() + "/secret.txt";
    // "Loki/../../x" steps back to the root and then once more, out of it. The length 17 counts 12
    // characters, the null and ".xml"; without it the string would end at the null and become the
    // valid name "Loki/English".
    const std::string refused[] = {escape,
                                   "Loki/../../x",
                                   "/etc/passwd",
                                   outside.File("secret.txt"),
                                   "Loki\\English",
                                   std::string("Loki/English\0.xml", 17),
                                   ""};
    for (const auto& name : refused) {
        EXPECT_FALSE(ResourceStore::IsValidName(name)) << name;
        EXPECT_FALSE(ResourceStore::LoadText(name).has_value()) << name;
    }
    EXPECT_TRUE(engine::Log::Contains("Resource name refused"));
    EXPECT_TRUE(ResourceStore::List("..").empty());
    // Two dots are refused as a whole path part, not as the start of a longer file name.
    EXPECT_TRUE(ResourceStore::IsValidName("Loki/..English"));
}

TEST(DataAssetsTest, AnAssetIsBuiltOnceAndAskedForByNameAndType) {
    game::ResetProcessState();
    struct Table {
        int value = 0;
    };
    int builds = 0;
    // The builder keeps a reference to the local counter, so it must not run once this test has
    // returned.
    engine::DataAssets::Register<Table>("MusicTable", [&] {
        ++builds;
        return std::make_unique<Table>(Table{7});
    });
    Table* first = engine::DataAssets::Load<Table>("MusicTable");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->value, 7);
    EXPECT_EQ(engine::DataAssets::Load<Table>("MusicTable"), first);
    EXPECT_EQ(builds, 1);

    // The type is part of the lookup: the right name with the wrong type gives null, not a pointer
    // to a Table read as an int.
    EXPECT_EQ(engine::DataAssets::Load<int>("MusicTable"), nullptr);
    EXPECT_EQ(engine::DataAssets::Load<Table>("Missing"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("\"Missing\" does not exist"));

    // Drops the built asset but keeps its builder, so the next Load builds again and the count
    // goes from 1 to 2.
    engine::DataAssets::ClearLoaded();
    engine::DataAssets::Load<Table>("MusicTable");
    EXPECT_EQ(builds, 2);
    engine::DataAssets::Clear();
    game::ResetProcessState();
}

}  // namespace
