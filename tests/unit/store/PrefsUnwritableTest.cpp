// A save that cannot be written is still read: a read-only folder and a full disk show the saved
// values, keep the run's changes, and write them once the disk takes writes again.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Log.h"
#include "engine/store/PrefsStore.h"
#include "game/composition/ProcessState.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::PrefsProblem;
using engine::PrefsStore;

// ---- A disk that fills up: SQLite's own file system with writes refused on demand -----------

bool gDiskFull = false;
sqlite3_vfs* gSystemVfs = nullptr;

struct FaultFile {
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
FaultFile* F(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f); }
const sqlite3_io_methods* Real(sqlite3_file* f) { return F(f)->real()->pMethods; }

int Close(sqlite3_file* f) { return Real(f)->xClose(F(f)->real()); }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->xRead(F(f)->real(), b, n, o); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    if (gDiskFull) {
        errno = ENOSPC;
        return SQLITE_FULL;
    }
    return Real(f)->xWrite(F(f)->real(), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 s) { return Real(f)->xTruncate(F(f)->real(), s); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->xSync(F(f)->real(), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* s) { return Real(f)->xFileSize(F(f)->real(), s); }
int Lock(sqlite3_file* f, int l) { return Real(f)->xLock(F(f)->real(), l); }
int Unlock(sqlite3_file* f, int l) { return Real(f)->xUnlock(F(f)->real(), l); }
int CheckLock(sqlite3_file* f, int* r) { return Real(f)->xCheckReservedLock(F(f)->real(), r); }
int Control(sqlite3_file* f, int op, void* a) { return Real(f)->xFileControl(F(f)->real(), op, a); }
int SectorSize(sqlite3_file* f) { return Real(f)->xSectorSize(F(f)->real()); }
int Device(sqlite3_file* f) { return Real(f)->xDeviceCharacteristics(F(f)->real()); }
int ShmMap(sqlite3_file* f, int i, int s, int w, void volatile** p) { return Real(f)->xShmMap(F(f)->real(), i, s, w, p); }
int ShmLock(sqlite3_file* f, int o, int n, int fl) { return Real(f)->xShmLock(F(f)->real(), o, n, fl); }
void ShmBarrier(sqlite3_file* f) { Real(f)->xShmBarrier(F(f)->real()); }
int ShmUnmap(sqlite3_file* f, int d) { return Real(f)->xShmUnmap(F(f)->real(), d); }

const sqlite3_io_methods kFaultMethods = {2,        Close,    Read,   Write,      Truncate,  Sync,
                                           FileSize, Lock,     Unlock, CheckLock,  Control,   SectorSize,
                                           Device,   ShmMap,   ShmLock, ShmBarrier, ShmUnmap, nullptr,
                                           nullptr};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    FaultFile* f = F(file);
    f->base.pMethods = nullptr;
    int rc = gSystemVfs->xOpen(gSystemVfs, name, f->real(), flags, outFlags);
    if (rc == SQLITE_OK) f->base.pMethods = &kFaultMethods;
    return rc;
}

int LastError(sqlite3_vfs*, int, char*) { return gDiskFull ? ENOSPC : 0; }

class FaultDisk {
public:
    FaultDisk() {
        gSystemVfs = sqlite3_vfs_find(nullptr);
        _vfs = *gSystemVfs;
        _vfs.iVersion = 1;  // no memory-mapped reads: every byte goes through us
        _vfs.zName = "skarvelo-fault";
        _vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + gSystemVfs->szOsFile;
        _vfs.xOpen = Open;
        _vfs.xGetLastError = LastError;
        sqlite3_vfs_register(&_vfs, 1);
    }
    ~FaultDisk() {
        gDiskFull = false;
        sqlite3_vfs_unregister(&_vfs);
        sqlite3_vfs_register(gSystemVfs, 1);
    }

private:
    sqlite3_vfs _vfs{};
};

class PrefsUnwritableTest : public testing::Test {
protected:
    void SetUp() override { game::ResetProcessState(); }
    void TearDown() override { game::ResetProcessState(); }
    std::string Folder() const { return folder.File("skarvelo"); }
    std::string DbPath() const { return folder.File("skarvelo/prefs.db"); }
    void SaveTwelveThousand() {
        PrefsStore store(DbPath());
        store.SetInt("TotalCoins", 12345);
        store.SetInt("SessionsCount", 4);
    }
    testing_support::TempFolder folder;
};

TEST_F(PrefsUnwritableTest, AFullDiskKeepsTheSavedValuesAndTheRunsChangesUntilItHasRoom) {
    SaveTwelveThousand();
    FaultDisk disk;
    gDiskFull = true;
    {
        PrefsStore store(DbPath());
        EXPECT_EQ(store.GetInt("TotalCoins"), 12345);
        store.SetInt("TotalCoins", 12000);
        store.SetInt("VehicleStatus_2", 1);
        EXPECT_EQ(store.Problem(), PrefsProblem::DiskFull);
        EXPECT_EQ(store.PendingWrites(), 2u);
        EXPECT_EQ(store.GetInt("TotalCoins"), 12000);
        store.RetryPendingWrites();
        EXPECT_EQ(store.ProblemEpisodes(), 1);

        gDiskFull = false;
        store.RetryPendingWrites();
        EXPECT_EQ(store.Problem(), PrefsProblem::None);
        EXPECT_EQ(store.PendingWrites(), 0u);
    }
    PrefsStore reopened(DbPath());
    EXPECT_EQ(reopened.GetInt("TotalCoins"), 12000);
    EXPECT_EQ(reopened.GetInt("VehicleStatus_2"), 1);
    EXPECT_EQ(reopened.GetInt("SessionsCount"), 4);
}

// Root writes anywhere, so the reader runs as an unprivileged user when the tests run as root.
TEST_F(PrefsUnwritableTest, AReadOnlyFolderShowsTheSaveAndWritesTheRunOnceItIsWritable) {
    SaveTwelveThousand();
    const uid_t nobody = 65534;
    if (geteuid() == 0) {
        ASSERT_EQ(chown(Folder().c_str(), nobody, nobody), 0);
        ASSERT_EQ(chown(DbPath().c_str(), nobody, nobody), 0);
    }
    ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);  // the other user must reach the folder
    ASSERT_EQ(chmod(Folder().c_str(), 0555), 0);
    const std::string folderPath = Folder(), dbPath = DbPath();
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(10);
            bool ok = true;
            {
                PrefsStore store(dbPath);
                ok &= store.GetInt("TotalCoins") == 12345 && store.GetInt("SessionsCount") == 4;
                ok &= store.IsReadOnly() && store.Problem() == PrefsProblem::ReadOnly;
                store.SetInt("TotalCoins", 11000);
                ok &= store.GetInt("TotalCoins") == 11000 && store.PendingWrites() == 1;
                if (!ok) _exit(11);
                chmod(folderPath.c_str(), 0755);
                store.RetryPendingWrites();
                if (store.PendingWrites() != 0 || store.Problem() != PrefsProblem::None) _exit(12);
            }
            PrefsStore reopened(dbPath);
            _exit(reopened.GetInt("TotalCoins") == 11000 && reopened.GetInt("SessionsCount") == 4 ? 0 : 13);
        },
        testing::ExitedWithCode(0), "");
    chmod(Folder().c_str(), 0755);
}

}  // namespace
