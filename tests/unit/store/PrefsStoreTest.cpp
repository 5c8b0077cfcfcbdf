#include "engine/store/PrefsStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/store/PrefsStoreFiles.h"
#include "game/composition/ProcessState.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::PrefsStore;

class PrefsStoreTest : public testing::Test {
protected:
    void SetUp() override { game::ResetProcessState(); }
    void TearDown() override { game::ResetProcessState(); }

    // The temporary folder starts without this subfolder. The store creates it on opening, but a
    // test that writes the file by itself has to make it first.
    std::string DbPath() const { return folder.File("skarvelo/prefs.db"); }
    int ErrorCount() const {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of error lines.
        for (const auto& line : engine::Log::Captured()) n += line.level == engine::LogLevel::Error;
        return n;
    }
    // Skips the -wal and -shm files that SQLite keeps beside a database, so one damaged database
    // counts once. The folder has to exist, or the iterator throws.
    std::vector<std::filesystem::path> SetAsideFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "skarvelo"))
            if (entry.path().filename().string().starts_with("prefs.db.damaged-") &&
                !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm"))
                found.push_back(entry.path());
        return found;
    }

    testing_support::TempFolder folder;
};

TEST_F(PrefsStoreTest, ValuesOfEveryTypeSurviveAReopen) {
    // A quote followed by SQL has to come back as an ordinary key. It would break a statement put
    // together by joining strings.
    const std::string awkwardKey = "x'); DROP TABLE prefs; --";
    {
        PrefsStore store(DbPath());
        ASSERT_TRUE(store.IsPersistent());
        store.SetInt("min", INT32_MIN);
        store.SetInt("max", INT32_MAX);
        store.SetFloat("volume", 0.3f);
        store.SetString("date", "2024-03-01 17:05:09");
        store.SetString("empty", "");
        // Text outside ASCII, given as escaped bytes so that it does not depend on the encoding of
        // the source.
        store.SetString("arabic", "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7");
        store.SetInt(awkwardKey, 7);
        store.SetInt("overwritten", 1);
        store.SetInt("overwritten", 2);
    }
    PrefsStore store(DbPath());
    EXPECT_EQ(store.GetInt("min"), INT32_MIN);
    EXPECT_EQ(store.GetInt("max"), INT32_MAX);
    EXPECT_EQ(store.GetFloat("volume"), 0.3f);  // exact: a 32-bit float round-trips through the file
    EXPECT_EQ(store.GetString("date"), "2024-03-01 17:05:09");
    // Together with the next check this separates a stored empty string from a missing key, which
    // would return the default.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("arabic"), "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7");
    EXPECT_EQ(store.GetInt(awkwardKey), 7);
    EXPECT_EQ(store.GetInt("overwritten"), 2);
    // Nine writes but eight keys, because the second write to one key replaces the first.
    EXPECT_EQ(store.keyCount(), 8u);
}

TEST_F(PrefsStoreTest, MissingKeysAndOtherTypesReadAsTheDefault) {
    PrefsStore store(DbPath());
    store.SetInt("int", 5);
    store.SetFloat("float", 2.5f);
    store.SetString("string", "7");

    EXPECT_EQ(store.GetInt("missing", -1), -1);
    EXPECT_EQ(store.GetFloat("missing", 1.0f), 1.0f);
    EXPECT_EQ(store.GetString("missing", "Menu"), "Menu");
    EXPECT_FALSE(store.HasKey("missing"));

    // A value is not converted to another type: even the string "7" does not read as the integer
    // 7. The defaults differ from the stored values, so a conversion would be noticed.
    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetString("float", "d"), "d");
    EXPECT_EQ(store.GetInt("string", -1), -1);
    EXPECT_EQ(store.GetFloat("string", -1.0f), -1.0f);
    // Reading with the wrong type neither removes nor replaces the value.
    EXPECT_TRUE(store.HasKey("int") && store.HasKey("float") && store.HasKey("string"));
}

TEST_F(PrefsStoreTest, RewritingAKeyWithAnotherTypeReplacesIt) {
    {
        PrefsStore store(DbPath());
        store.SetInt("k", 3);
        // A key has one value whatever its type, so the integer must not survive next to the
        // string in the file.
        store.SetString("k", "three");
    }
    PrefsStore store(DbPath());
    EXPECT_EQ(store.GetString("k"), "three");
    EXPECT_EQ(store.GetInt("k", -1), -1);
}

TEST_F(PrefsStoreTest, DeletionsAreStoredToo) {
    {
        PrefsStore store(DbPath());
        store.SetInt("kept", 1);
        store.SetInt("gone", 2);
        store.DeleteKey("gone");
        // Deleting a key that does not exist is allowed and leaves the others alone.
        store.DeleteKey("never there");
    }
    {
        PrefsStore store(DbPath());
        EXPECT_TRUE(store.HasKey("kept"));
        EXPECT_FALSE(store.HasKey("gone"));
        // Checked through a third store, to show that the clearing reached the file and not just
        // memory.
        store.DeleteAll();
    }
    PrefsStore store(DbPath());
    EXPECT_EQ(store.keyCount(), 0u);
}

TEST_F(PrefsStoreTest, AFileThatIsNoDatabaseIsSetAsideAndPlayStartsFromDefaults) {
    std::filesystem::create_directories(folder.path() / "skarvelo");
    {
        std::ofstream junk(DbPath(), std::ios::binary);
        // The cast keeps the low byte of i * 37, which fills the file with varied bytes that are
        // no database header.
        for (int i = 0; i < 4096; ++i) junk.put(static_cast<char>(i * 37));
    }
    {
        PrefsStore store(DbPath());
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.keyCount(), 0u);
        EXPECT_TRUE(engine::Log::Contains("is damaged"));
        // Written to the replacement file and read back at the end, which proves that the new
        // database really stores values.
        store.SetInt("TotalCoins", 500);
    }
    auto aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The name says why and when: prefs.db.damaged-<reason>-<YYYYMMDD-HHMMSS>.
    EXPECT_TRUE(aside[0].filename().string().find("not-a-database") != std::string::npos) << aside[0];
    // The full size shows that the old file was kept whole, not shortened or rewritten.
    EXPECT_EQ(std::filesystem::file_size(aside[0]), 4096u);

    PrefsStore reopened(DbPath());
    EXPECT_EQ(reopened.GetInt("TotalCoins"), 500);
}

TEST_F(PrefsStoreTest, ADatabaseWithDamagedPagesIsSetAside) {
    {
        PrefsStore store(DbPath());
        // 500 values of 300 bytes make about 150,000 bytes, enough for the middle of the file to
        // fall among the table's pages.
        for (int i = 0; i < 500; ++i) store.SetString("key" + std::to_string(i), std::string(300, 'v'));
    }
    std::string why;
    // Confirms a sound file first, so that the failure found later can come from the overwriting
    // alone.
    ASSERT_TRUE(engine::PassesIntegrityCheck(DbPath(), why)) << why;
    {
        // Scribble over the middle of the file: pages of the table's tree.
        std::fstream file(DbPath(), std::ios::in | std::ios::out | std::ios::binary);
        // Opening with both in and out keeps the existing content, so this overwrites in place.
        // The start of the file stays intact, and the damage has to be found by the integrity
        // check and not by the header.
        file.seekp(static_cast<std::streamoff>(std::filesystem::file_size(DbPath()) / 2));
        for (int i = 0; i < 8192; ++i) file.put(static_cast<char>(0xA5 ^ i));
    }
    PrefsStore store(DbPath());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.keyCount(), 0u);
    auto aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(aside[0].filename().string().starts_with("prefs.db.damaged-integrity-check-failed-")) << aside[0];
    store.SetInt("after", 1);
    // The replacement must itself be a sound database after a write.
    EXPECT_TRUE(engine::PassesIntegrityCheck(DbPath(), why)) << why;
}

TEST_F(PrefsStoreTest, AFolderThatCannotBeWrittenIsReportedOnceAndValuesLastTheRun) {
    // A folder under a regular file cannot be made, whoever runs the test.
    { std::ofstream blocker(folder.File("blocker")); }
    PrefsStore store(folder.File("blocker/skarvelo/prefs.db"));
    EXPECT_FALSE(store.IsPersistent());
    for (int i = 0; i < 5; ++i) store.SetInt("TotalCoins", i * 100);
    store.SetString("PlayDate", "today");
    store.DeleteKey("PlayDate");
    EXPECT_EQ(store.GetInt("TotalCoins"), 400);
    EXPECT_FALSE(store.HasKey("PlayDate"));
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_EQ(store.ProblemEpisodes(), 1);
    EXPECT_GT(store.PendingWrites(), 0u);
    EXPECT_TRUE(engine::Log::Contains("changes are kept until they can be written"));
}

TEST_F(PrefsStoreTest, DefaultPathFollowsTheDataHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied before any setenv, which may invalidate the pointers that getenv returned. The
    // pointers are used later just to tell whether a variable was set.
    std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";

    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(PrefsStore::DefaultPath(), "/data/home/skarvelo/prefs.db");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);  // the base-directory rules ignore relative paths
    setenv("HOME", "/home/rider", 1);
    EXPECT_EQ(PrefsStore::DefaultPath(), "/home/rider/.local/share/skarvelo/prefs.db");
    // With the variable missing, the path falls back to HOME just as it does for a relative value.
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PrefsStore::DefaultPath(), "/home/rider/.local/share/skarvelo/prefs.db");

    // No else is needed here, since the variable is already unset at this point. HOME was changed
    // above, so it has to be unset if it did not exist before.
    if (savedXdg) setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    if (savedHome)
        setenv("HOME", home.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST_F(PrefsStoreTest, TheSharedStoreLivesInMemoryUntilTheAppOpensAFile) {
    // An empty path marks a store that has no file behind it.
    EXPECT_TRUE(PrefsStore::Shared().path().empty());
    PrefsStore::Shared().SetInt("a", 1);
    // Nothing was written to disk, so the reset discards the value for good.
    game::ResetProcessState();
    EXPECT_FALSE(PrefsStore::Shared().HasKey("a"));

    PrefsStore::OpenShared(DbPath());
    PrefsStore::Shared().SetInt("a", 2);
    PrefsStore::OpenShared(DbPath());  // reopening the same file sees what was written
    EXPECT_EQ(PrefsStore::Shared().GetInt("a"), 2);
}

}  // namespace
