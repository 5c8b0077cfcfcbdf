// Best times and medals: kept in the store across a reopen, beaten only by a faster run, and the
// medal of a time from the level's medal times.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/locale/Culture.h"
#include "engine/store/PrefsStore.h"
#include "game/composition/ProcessState.h"
#include "game/localisation/Localisation.h"
#include "game/records/RunRecords.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

TEST(RunRecordsTest, TheBestTimeIsKeptAcrossAReopenAndOnlyAFasterRunBeatsIt) {
    testing_support::TempFolder folder;
    ResetProcessState();
    engine::PrefsStore::OpenShared(folder.File("prefs.db"));
    EXPECT_EQ(RunRecords::BestTime(2), 0u);
    FinishRecord first = RunRecords::NoteFinish(2, 1500);
    EXPECT_TRUE(first.newBest);
    EXPECT_EQ(first.previousBest, 0u);

    ResetProcessState();
    engine::PrefsStore::OpenShared(folder.File("prefs.db"));
    EXPECT_EQ(RunRecords::BestTime(2), 1500u);
    FinishRecord slower = RunRecords::NoteFinish(2, 1600);
    EXPECT_FALSE(slower.newBest);
    FinishRecord equal = RunRecords::NoteFinish(2, 1500);
    EXPECT_FALSE(equal.newBest);
    EXPECT_EQ(RunRecords::BestTime(2), 1500u);
    FinishRecord faster = RunRecords::NoteFinish(2, 1400);
    EXPECT_TRUE(faster.newBest);
    EXPECT_EQ(faster.previousBest, 1500u);
    EXPECT_EQ(RunRecords::BestTime(2), 1400u);
    EXPECT_EQ(RunRecords::BestTime(3), 0u);  // per level
    ResetProcessState();
}

TEST(RunRecordsTest, AMedalIsWonAtOrUnderItsTime) {
    ResetProcessState();
    auto medals = RunRecords::MedalSteps(0);
    ASSERT_TRUE(medals) << "level 1's file has medal times";
    auto [gold, silver, bronze] = *medals;
    ASSERT_LT(gold, silver);
    ASSERT_LT(silver, bronze);
    const std::pair<uint32_t, Medal> cases[] = {
        {gold - 1, Medal::Gold},   {gold, Medal::Gold},     {gold + 1, Medal::Silver}, {silver, Medal::Silver},
        {bronze, Medal::Bronze},   {bronze + 1, Medal::None}, {0, Medal::None},
    };
    for (auto [steps, medal] : cases) EXPECT_EQ(RunRecords::MedalFor(0, steps), medal) << steps;
}

TEST(RunRecordsTest, TimesShowInHundredths) {
    const std::pair<int64_t, const char*> times[] = {{0, "0:00.00"}, {1, "0:00.02"}, {1519, "0:30.38"},
                                                     {3000, "1:00.00"}, {30049, "10:00.98"}};
    for (auto [steps, text] : times) EXPECT_EQ(RunRecords::FormatTime(static_cast<uint32_t>(steps)), text);
    EXPECT_EQ(RunRecords::FormatDifference(-18), "-0.36");
    EXPECT_EQ(RunRecords::FormatDifference(62), "+1.24");
    EXPECT_EQ(RunRecords::FormatDifference(0), "+0.00");
}

// What the player reads is in the digits of the game's language, like every other number on
// the screen; the plain form stays for files and the command line.
TEST(RunRecordsTest, ShownTimesUseTheLanguagesDigits) {
    using Localisationw::Scripts::GameLanguage;
    using Localisationw::Scripts::Localisation;
    engine::Culture::SetCurrent("en_US");
    const std::tuple<GameLanguage, const char*, const char*> cases[] = {
        {GameLanguage::English, "0:30.38", "-0.36"},
        {GameLanguage::Arabic, "\u0660:\u0663\u0660.\u0663\u0668", "-\u0660.\u0663\u0666"},
    };
    for (auto [language, time, difference] : cases) {
        Localisation::CurrentLanguage = language;
        Localisation::LoadLanguage();
        EXPECT_EQ(RunRecords::ShownTime(1519), time);
        EXPECT_EQ(RunRecords::ShownDifference(-18), difference);
        EXPECT_EQ(RunRecords::FormatTime(1519), "0:30.38");
    }
    Localisation::Reset();
    engine::Culture::Reset();
}

}  // namespace
}  // namespace game
