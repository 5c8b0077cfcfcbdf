// One running copy of the game per data folder.
#include "engine/store/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/DataFolder.h"
#include "engine/store/PrefsStore.h"
#include "game/composition/ProcessState.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::DataFolderLock;

TEST(DataFolderLockTest, ASecondHolderFindsTheFolderTakenUntilTheFirstLetsGo) {
    testing_support::TempFolder folder;
    const std::string data = folder.File("skarvelo");
    auto first = std::make_unique<DataFolderLock>(data);
    EXPECT_EQ(first->state(), DataFolderLock::State::Held);
    {
        DataFolderLock second(data);
        EXPECT_EQ(second.state(), DataFolderLock::State::Taken);
    }
    // Another process sees the same.
    pid_t child = fork();
    if (child == 0) _exit(DataFolderLock(data).state() == DataFolderLock::State::Taken ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    first.reset();
    EXPECT_EQ(DataFolderLock(data).state(), DataFolderLock::State::Held);
}

TEST(DataFolderLockTest, ASecondCopyOfTheGameIsRefusedOrRunsOnAStoreOfItsOwn) {
    testing_support::TempFolder folder;
    engine::DataFolder::Use(folder.File("skarvelo"));
    DataFolderLock otherCopy(engine::DataFolder::Path());

    EXPECT_EQ(game::StartGameProcess(), game::GameStart::AlreadyRunning);
    EXPECT_TRUE(engine::PrefsStore::Shared().path().empty()) << "the held folder's file must not be opened";

    EXPECT_EQ(game::StartGameProcess(true), game::GameStart::Started);
    engine::PrefsStore::Shared().SetInt("TotalCoins", 9);
    EXPECT_TRUE(engine::PrefsStore::Shared().path().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.File("skarvelo/prefs.db")));

    game::ResetProcessState();
    engine::DataFolder::Use({});
}

}  // namespace
