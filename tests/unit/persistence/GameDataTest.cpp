#include "game/persistence/GameData.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/PrefsStore.h"
#include "game/composition/ProcessState.h"
#include "game/persistence/GameConstants.h"
#include "game/persistence/Preferences.h"
#include "tests/support/TempFolder.h"

namespace {

using game::GameData;
using game::Preferences;

// Looks the shared store up at each call instead of keeping a reference, so it follows a store
// that is reopened during a test.
engine::PrefsStore& Store() {
    return engine::PrefsStore::Shared();
}

class GameDataTest : public testing::Test {
protected:
    void SetUp() override { game::ResetProcessState(); }
    void TearDown() override {
        // The callbacks hold references to locals of the finished test. If they stayed set, a coin
        // change or the end of a trial in a later test would call into variables that no longer
        // exist.
        GameData::RefreshCoinLabels = nullptr;
        GameData::RefreshGarageVehicle = nullptr;
        game::ResetProcessState();
    }
};

TEST_F(GameDataTest, AFreshInstallReadsEveryDefault) {
    struct Case {
        const char* what;
        // Reading as double lets integer, float and bool getters share one table, with false as 0
        // and true as 1.
        std::function<double()> read;
        double expected;
    };
    // Most defaults are 0. The others matter to callers: -1 stands for no bike on trial and for no
    // failed mission, both volumes start at full, and RateUSCounter starts at 2.
    const Case cases[] = {
        {"GetTotalCoins", [] { return GameData::GetTotalCoins(); }, 0},
        {"LastVehicle", [] { return GameData::LastVehicle(); }, 0},
        {"GetVehicleUnlockStatus(0)", [] { return GameData::GetVehicleUnlockStatus(0); }, 0},
        {"GetTotalVehiclesUnlocked", [] { return GameData::GetTotalVehiclesUnlocked(); }, 0},
        {"GetTryVehicle", [] { return GameData::GetTryVehicle(); }, -1},
        {"GetFXVolume", [] { return GameData::GetFXVolume(); }, 1},
        {"GetBackgroundSoundVolume", [] { return GameData::GetBackgroundSoundVolume(); }, 1},
        {"GetLevelUnlockStatus(0)", [] { return GameData::GetLevelUnlockStatus(0); }, 0},
        {"GetTotalMissionsUnlocked", [] { return GameData::GetTotalMissionsUnlocked(); }, 0},
        {"GetDefaultControlMode", [] { return GameData::GetDefaultControlMode(); }, 0},
        {"GetTotalWins", [] { return GameData::GetTotalWins(); }, 0},
        {"GetTotalLoses", [] { return GameData::GetTotalLoses(); }, 0},
        {"GetTotalDeaths", [] { return GameData::GetTotalDeaths(); }, 0},
        {"ShowStatus", [] { return Preferences::ShowStatus(); }, 0},
        {"LastMissionFailed", [] { return Preferences::LastMissionFailed(); }, -1},
        {"ShowInterstitial", [] { return Preferences::ShowInterstitial(); }, 0},
        {"DefaultRateCounter", [] { return Preferences::DefaultRateCounter(); }, 0},
        {"LevelCompleteCounter", [] { return Preferences::LevelCompleteCounter(); }, 0},
        {"IAPPopupCounter", [] { return Preferences::IAPPopupCounter(); }, 0},
        {"RateUSCounter", [] { return Preferences::RateUSCounter(); }, 2},
        {"AppOpenCounter", [] { return Preferences::AppOpenCounter(); }, 0},
        {"AppOpen", [] { return Preferences::AppOpen(); }, 0},
        {"GameRunning", [] { return GameData::GameRunning; }, 0},
        {"CurrentLevel", [] { return GameData::CurrentLevel; }, 0},
        {"CurrentVehicle", [] { return GameData::CurrentVehicle; }, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(), c.expected) << c.what;
    EXPECT_EQ(Store().keyCount(), 0u) << "reading must not write defaults";
}

TEST_F(GameDataTest, ProgressSurvivesARestart) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("prefs.db");
    // Ties the shared store to a file. After the reset the same path is opened again, so the
    // values checked below come from that file and not from memory.
    engine::PrefsStore::OpenShared(path);
    GameData::SetTotalCoins(1234);
    GameData::SetLevelUnlockStatus(3);
    GameData::SetVehicleUnlockStatus(12);
    // The setter says master and the getter says FX, but both use one value. 0.25 and 0.75 are
    // exact in binary, so they can be compared without a tolerance.
    GameData::SetMasterVolume(0.25f);
    GameData::SetBackgroundSoundVolume(0.75f);
    GameData::SetDefaultControlMode(1);
    Preferences::SetShowInterstitial(true);
    Preferences::SetLastMissionFailed(6);
    GameData::CurrentLevel = 4;

    game::ResetProcessState();  // a new launch
    engine::PrefsStore::OpenShared(path);
    EXPECT_EQ(GameData::GetTotalCoins(), 1234);
    EXPECT_EQ(GameData::GetLevelUnlockStatus(3), 1);
    EXPECT_EQ(GameData::GetVehicleUnlockStatus(12), 1);
    EXPECT_EQ(GameData::GetFXVolume(), 0.25f);
    EXPECT_EQ(GameData::GetBackgroundSoundVolume(), 0.75f);
    EXPECT_EQ(GameData::GetDefaultControlMode(), 1);
    EXPECT_TRUE(Preferences::ShowInterstitial());
    EXPECT_EQ(Preferences::LastMissionFailed(), 6);
    EXPECT_EQ(GameData::CurrentLevel, 0) << "run values are not stored";
}

// Saved progress is found by these exact keys. Changing a prefix or the way the number is written
// would make existing saves read as defaults. Values that belong to a bike or level end in its
// number, such as LevelStatus_3, while the others use one fixed key.
TEST_F(GameDataTest, KeysAreThePrefixFollowedByPlainDigits) {
    GameData::SetLevelUnlockStatus(3);
    GameData::SetVehicleUnlockStatus(12);
    GameData::SetVehicleRemainingVideos(2, 4);
    GameData::SetBackgroundSoundVolume(0.5f);
    GameData::SetLastVehicle(7);
    GameData::SetRateTimes(3);
    EXPECT_EQ(Store().GetInt("LevelStatus_3"), 1);
    EXPECT_EQ(Store().GetInt("VehicleStatus_12"), 1);
    EXPECT_EQ(Store().GetInt("VehicleRemainingVideos_2"), 4);
    EXPECT_EQ(Store().GetFloat("Ookasoksadas_sdwWeewae09"), 0.5f);
    EXPECT_EQ(Store().GetInt("LastVehiclePrefs_"), 7);
    EXPECT_EQ(Store().GetInt("RateTimes"), 3);
}

// The rows sampled from index 1 on follow index + 4 up to a top of 10: 2 gives 6, 6 gives 10 and 9
// still gives 10. Index 0 and indexes outside the table, negative ones included, give 0.
TEST_F(GameDataTest, RemainingVideosComeFromTheTableUntilAValueIsStored) {
    const std::pair<int, int> defaults[] = {{0, 0},  {1, 5},  {2, 6},  {5, 9}, {6, 10},
                                            {9, 10}, {10, 0}, {-1, 0}, {-7, 0}};
    for (auto [index, expected] : defaults) EXPECT_EQ(GameData::GetVehicleRemainingVideos(index), expected) << index;
    // Whether the key exists decides, not its value. Treating 0 as not set would bring back the
    // table's 9 and the count could never be used up.
    GameData::SetVehicleRemainingVideos(5, 0);
    EXPECT_EQ(GameData::GetVehicleRemainingVideos(5), 0) << "a stored 0 wins over the table";
}

TEST_F(GameDataTest, CoinChangesRefreshTheCoinLabelsAfterTheBalanceIsWritten) {
    int refreshes = 0;
    int shownBalance = 0;
    GameData::RefreshCoinLabels = [&] {
        ++refreshes;
        shownBalance = GameData::GetTotalCoins();
    };
    GameData::SetTotalCoins(30);
    GameData::AddTotalCoins(45);
    EXPECT_EQ(GameData::GetTotalCoins(), 75);
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(shownBalance, 75) << "labels refresh after the balance is written";

    GameData::RefreshCoinLabels = nullptr;  // a scene without a coin display
    GameData::AddTotalCoins(25);
    EXPECT_EQ(GameData::GetTotalCoins(), 100);
}

// A hand-edited save near the 32-bit limit used to wrap round to a large debt on the next gain.
TEST_F(GameDataTest, CoinGainsSaturateInsteadOfWrapping) {
    constexpr int Max = std::numeric_limits<int>::max();
    struct Case {
        int stored, gain, expected;
    };
    const Case cases[] = {
        {2147483400, 500, Max},  // the first-launch bonus on a hand-edited save
        {Max, 1, Max},
        {Max - 10, 10, Max},
        {Max, Max, Max},
        {30, -50, 0},            // a negative amount stops at an empty purse
        {100, std::numeric_limits<int>::min(), 0},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        GameData::SetTotalCoins(c.stored);
        GameData::AddTotalCoins(c.gain);
        EXPECT_EQ(GameData::GetTotalCoins(), c.expected) << c.stored << " + " << c.gain;
        EXPECT_EQ(Store().GetInt("TotalCoins"), c.expected) << "what is stored, too";
    }
}

TEST_F(GameDataTest, ANegativeSavedBalanceReadsAsZeroWithOneLogLine) {
    Store().SetInt("TotalCoins", -2147483396);
    engine::Log::ClearCaptured();
    EXPECT_EQ(GameData::GetTotalCoins(), 0);
    EXPECT_EQ(GameData::GetTotalCoins(), 0);
    int lines = 0;
    for (const auto& line : engine::Log::Captured())
        if (line.text.find("-2147483396") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    GameData::AddTotalCoins(500);
    EXPECT_EQ(GameData::GetTotalCoins(), 500) << "a gain starts again from 0";
}

TEST_F(GameDataTest, TotalsCountOnlyTheirRangeAndOnlyExactOnes) {
    // Level 15 lies just past the counted range of 0 to 14. Its status is stored all the same, but
    // the total stays at 15 and not 16.
    GameData::SetLevelUnlockStatus(15);
    for (int level = 0; level < game::GameConstants::MaxLevelCount; ++level) GameData::SetLevelUnlockStatus(level);
    EXPECT_EQ(Store().GetInt("LevelStatus_15"), 1);
    EXPECT_EQ(GameData::GetTotalMissionsUnlocked(), 15);
    // A status counts only when it is exactly 1, so a 2 takes level 4 out of the total.
    Store().SetInt("LevelStatus_4", 2);
    EXPECT_EQ(GameData::GetTotalMissionsUnlocked(), 14);

    // Bikes 0 and 9 are the ends of the counted range and bike 10 is outside it. Bike 3 holds 5,
    // which is not 1, so the total is 2.
    GameData::SetVehicleUnlockStatus(0);
    GameData::SetVehicleUnlockStatus(9);
    GameData::SetVehicleUnlockStatus(10);
    Store().SetInt("VehicleStatus_3", 5);
    EXPECT_EQ(GameData::GetTotalVehiclesUnlocked(), 2);
}

// Starting a trial writes the unlock status and remembers the bike. Passing -1 ends it: the
// remembered bike gets status 0 and the garage callback receives its number. The callback stays
// silent at the start of a trial.
TEST_F(GameDataTest, ATrialUnlocksTheBikeUntilItEnds) {
    std::vector<int> refreshed;
    GameData::RefreshGarageVehicle = [&](int bike) { refreshed.push_back(bike); };
    for (int before : {0, 1}) {
        Store().SetInt("VehicleStatus_4", before);
        refreshed.clear();
        GameData::SetTryVehicle(4);
        EXPECT_EQ(GameData::GetVehicleUnlockStatus(4), 1);
        EXPECT_EQ(GameData::GetTryVehicle(), 4);
        EXPECT_TRUE(refreshed.empty());
        GameData::SetTryVehicle(-1);
        EXPECT_EQ(GameData::GetVehicleUnlockStatus(4), 0) << "whatever it held before: " << before;
        EXPECT_EQ(GameData::GetTryVehicle(), -1);
        EXPECT_EQ(refreshed, std::vector<int>{4});
    }
}

// There is one slot for the bike on trial. Trying 5 overwrites the remembered 2, so ending the
// trial touches 5 alone.
TEST_F(GameDataTest, ASecondTrialLeavesTheFirstBikeUnlocked) {
    GameData::SetTryVehicle(2);
    GameData::SetTryVehicle(5);
    GameData::SetTryVehicle(-1);
    EXPECT_EQ(GameData::GetVehicleUnlockStatus(2), 1);
    EXPECT_EQ(GameData::GetVehicleUnlockStatus(5), 0);
}

TEST_F(GameDataTest, VolumesAndCountersUseTheirOwnKeys) {
    GameData::SetMasterVolume(0.4f);
    GameData::SetBackgroundSoundVolume(0.1f);
    EXPECT_EQ(GameData::GetFXVolume(), 0.4f) << "the music slider never moves the effects volume";
    EXPECT_EQ(Store().GetFloat("MasterVolume"), 0.4f);

    Preferences::SetIAPPopupCounter(3);
    EXPECT_EQ(Store().GetInt("IAPCounter"), 3);
    // Planted under the raw key to show that the getter reads the key the setter writes. That key
    // is shorter than the method's name, and renaming it to match would lose stored counters.
    Store().SetInt("IAPCounter", 8);
    EXPECT_EQ(Preferences::IAPPopupCounter(), 8);
    EXPECT_FALSE(Store().HasKey("IAPPopupCounter"));
}

TEST_F(GameDataTest, StringFlagsAreWrittenAsTrueOrFalseAndReadLeniently) {
    Preferences::SetAppOpen(true);
    EXPECT_EQ(Store().GetString("AppOpen"), "True");
    Preferences::SetAppOpen(false);
    EXPECT_EQ(Store().GetString("AppOpen"), "False");

    // Reading ignores case and white space around the word. Any other text counts as false,
    // including "1", "yes" and a word that merely begins with true.
    const std::pair<const char*, bool> texts[] = {
        {"True", true}, {"true", true}, {" TRUE\n", true}, {"\ttRuE ", true}, {"False", false},
        {"", false},    {"yes", false}, {"1", false},      {"truex", false},
    };
    for (auto [text, expected] : texts) {
        // Written straight to the store, because the setter would produce just the two standard
        // spellings.
        Store().SetString("ShowInterstitial", text);
        EXPECT_EQ(Preferences::ShowInterstitial(), expected) << '"' << text << '"';
    }
}

}  // namespace
