// Writes grouped into one commit, and writes the disk refused kept until it takes them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/store/PrefsStore.h"
#include "game/composition/ProcessState.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::PrefsProblem;
using engine::PrefsStore;

class PrefsTransactionTest : public testing::Test {
protected:
    void SetUp() override { game::ResetProcessState(); }
    void TearDown() override { game::ResetProcessState(); }

    std::string DbPath() const { return folder.File("skarvelo/prefs.db"); }
    int LogLines(std::string_view text) const {
        int n = 0;
        for (const auto& line : engine::Log::Captured()) n += line.text.find(text) != std::string::npos;
        return n;
    }

    testing_support::TempFolder folder;
};

// A second connection that holds the write lock, as another program on the file would.
class WriteLockHolder {
public:
    explicit WriteLockHolder(const std::string& path) {
        sqlite3_open(path.c_str(), &_db);
        EXPECT_EQ(sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void Release() {
        if (_db) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(_db);
        _db = nullptr;
    }
    ~WriteLockHolder() { Release(); }

private:
    sqlite3* _db = nullptr;
};

TEST_F(PrefsTransactionTest, WritesInsideATransactionCommitOnceWhenTheOutermostEnds) {
    PrefsStore store(DbPath());
    {
        PrefsStore::Transaction outer(store);
        store.SetInt("TotalCoins", 100);
        {
            PrefsStore::Transaction inner(store);
            store.SetInt("VehicleStatus_3", 1);
            store.DeleteKey("TotalCoins");
            store.SetInt("TotalCoins", 50);
        }
        EXPECT_EQ(store.Commits(), 0) << "an inner transaction must not commit";
        EXPECT_EQ(store.GetInt("TotalCoins"), 50) << "reads see writes at once";
        PrefsStore peek(DbPath());
        EXPECT_FALSE(peek.HasKey("VehicleStatus_3")) << "nothing reaches the file before the end";
    }
    EXPECT_EQ(store.Commits(), 1);
    EXPECT_EQ(store.PendingWrites(), 0u);
    PrefsStore reopened(DbPath());
    EXPECT_EQ(reopened.GetInt("TotalCoins"), 50);
    EXPECT_EQ(reopened.GetInt("VehicleStatus_3"), 1);
}

TEST_F(PrefsTransactionTest, DeleteAllInsideATransactionKeepsTheWritesAfterIt) {
    PrefsStore store(DbPath());
    store.SetInt("LevelStatus_4", 1);
    store.SetInt("LevelStatus_5", 1);
    {
        PrefsStore::Transaction sweep(store);
        store.DeleteAll();
        store.SetInt("LevelStatus_0", 1);
    }
    PrefsStore reopened(DbPath());
    EXPECT_EQ(reopened.keyCount(), 1u);
    EXPECT_EQ(reopened.GetInt("LevelStatus_0"), 1);
}

TEST_F(PrefsTransactionTest, AWriteRefusedByABusyFileIsKeptAndRetried) {
    PrefsStore store(DbPath());
    store.SetInt("TotalCoins", 10);
    {
        WriteLockHolder other(DbPath());
        store.SetInt("TotalCoins", 20);
        EXPECT_EQ(store.Problem(), PrefsProblem::Busy);
        EXPECT_EQ(store.PendingWrites(), 1u);
        store.RetryPendingWrites();
        EXPECT_EQ(store.PendingWrites(), 1u);
        other.Release();
        // The same value again: the file still holds 10, so it must be written, not skipped.
        store.SetInt("TotalCoins", 20);
    }
    EXPECT_EQ(store.Problem(), PrefsProblem::None);
    EXPECT_EQ(store.PendingWrites(), 0u);
    {
        PrefsStore peek(DbPath());
        EXPECT_EQ(peek.GetInt("TotalCoins"), 20);
    }

    // A second episode is reported again; retries within one episode are not.
    {
        WriteLockHolder other(DbPath());
        store.SetInt("TotalWins", 1);
        store.SetInt("TotalWins", 2);
        store.RetryPendingWrites();
    }
    store.RetryPendingWrites();
    EXPECT_EQ(store.ProblemEpisodes(), 2);
    EXPECT_EQ(LogLines("cannot write to"), 2);
    PrefsStore peek(DbPath());
    EXPECT_EQ(peek.GetInt("TotalWins"), 2);
}

TEST_F(PrefsTransactionTest, TheStoreInMemoryKeepsNothingPending) {
    PrefsStore store;
    {
        PrefsStore::Transaction batch(store);
        store.SetInt("a", 1);
    }
    store.DeleteAll();
    EXPECT_EQ(store.PendingWrites(), 0u);
    EXPECT_EQ(store.Problem(), PrefsProblem::None);
    EXPECT_FALSE(store.IsReadOnly());
}

}  // namespace
