// A save holding what the game could never have written: each value is mended to its key's
// range, logged once, and the mended value is what the file holds afterwards.
#include "game/persistence/SaveCheck.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/store/PrefsStore.h"
#include "game/composition/ProcessState.h"
#include "game/persistence/GameData.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

class SaveCheckTest : public testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
    std::string DbPath() const { return folder.File("prefs.db"); }
    // Rows as another program could leave them: (key, type code, value as SQL).
    void WriteRows(const std::vector<std::string>& rows) {
        { engine::PrefsStore make(DbPath()); }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
        for (const auto& row : rows) {
            std::string sql = "INSERT INTO prefs (key, type, value) VALUES " + row;
            ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        }
        sqlite3_close(db);
    }
    int Errors() const {
        int n = 0;
        for (const auto& line : engine::Log::Captured()) n += line.level == engine::LogLevel::Error;
        return n;
    }
    testing_support::TempFolder folder;
};

TEST_F(SaveCheckTest, ValuesOutOfRangeOrOfTheWrongKindAreMendedOnceAndWrittenBack) {
    WriteRows({
        "('MasterVolume', 1, 9e999)",                  // +infinity
        "('Ookasoksadas_sdwWeewae09', 1, -0.5)",       // a negative volume
        "('DefaultControlMode', 0, 4294967297)",       // wider than 32 bits: used to wrap to 1 (tilt)
        "('TotalCoins', 0, 'lots')",                   // text where a number belongs
        "('TotalWins', 0, '12')",                      // a number written as text
        "('LastMissionFailed', 0, 77)",                // no such level
        "('TargetHUD', 2, 'Levels')",                  // sound: left alone
        "('SessionsCount', 0, 3)",                     // sound: left alone
        "('LevelStatus_4', 0, 2.5)",                   // a fraction under an int
        "('TotalDeaths', 0, -4)",                      // a count below zero
    });
    engine::PrefsStore::OpenShared(DbPath());
    EXPECT_EQ(SaveCheck::Run(), 8);
    EXPECT_EQ(Errors(), 8);

    struct Want {
        const char* what;
        float got, expected;
    };
    const Want wants[] = {
        {"effects volume", GameData::GetFXVolume(), 1.0f},
        {"music volume", GameData::GetBackgroundSoundVolume(), 0.0f},
        {"control mode", static_cast<float>(GameData::GetDefaultControlMode()), 0.0f},
        {"coins", static_cast<float>(GameData::GetTotalCoins()), 0.0f},
        {"wins", static_cast<float>(GameData::GetTotalWins()), 12.0f},
        {"deaths", static_cast<float>(GameData::GetTotalDeaths()), 0.0f},
        {"level 4", static_cast<float>(GameData::GetLevelUnlockStatus(4)), 2.0f},
    };
    for (const auto& want : wants) EXPECT_EQ(want.got, want.expected) << want.what;
    EXPECT_FALSE(engine::PrefsStore::Shared().HasKey("LastMissionFailed"));
    EXPECT_EQ(engine::PrefsStore::Shared().GetString("TargetHUD"), "Levels");
    EXPECT_EQ(engine::PrefsStore::Shared().GetInt("SessionsCount"), 3);

    // Written back: the next open finds nothing to mend and logs nothing.
    engine::Log::ClearCaptured();
    engine::PrefsStore::OpenShared(DbPath());
    EXPECT_EQ(SaveCheck::Run(), 0);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(GameData::GetFXVolume(), 1.0f);
    EXPECT_EQ(GameData::GetTotalWins(), 12);
}

}  // namespace
}  // namespace game
