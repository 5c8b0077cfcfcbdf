// The main menu's notice when progress cannot be saved: shown once for the episode, and gone by
// itself once the disk takes the kept progress again, even while the menu idles.
#include <sqlite3.h>

#include "engine/core/SceneManager.h"
#include "engine/store/PrefsStore.h"
#include "tests/support/TempFolder.h"
#include "tests/unit/menu/MenuFixture.h"

namespace {

class SaveProblemNoticeTest : public menu_testing::MenuFixture {
protected:
    static bool Shown(const std::string& name) { return engine::Runtime::Get().FindObject(name) != nullptr; }
    testing_support::TempFolder folder;
};

TEST_F(SaveProblemNoticeTest, ABusyFileShowsTheNoticeUntilTheKeptProgressIsWritten) {
    const std::string path = folder.File("prefs.db");
    engine::PrefsStore::OpenShared(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    engine::SceneManager::LoadScene("MainMenu");
    for (int i = 0; i < 3; ++i) Frame();
    auto& store = engine::PrefsStore::Shared();
    EXPECT_GT(store.PendingWrites(), 0u) << "the entry's session count and gift wait for the file";
    EXPECT_TRUE(Shown("SaveProblem"));
    EXPECT_TRUE(Shown("CannotSave"));

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    Seconds(6.0f);  // nothing else writes: the menu's own retry saves the kept progress
    EXPECT_EQ(store.PendingWrites(), 0u);
    EXPECT_FALSE(Shown("SaveProblem"));
    engine::PrefsStore reopened(path);
    EXPECT_EQ(reopened.GetInt("SessionsCount"), 1);
    EXPECT_EQ(reopened.GetInt("TotalCoins"), 500);
}

}  // namespace
