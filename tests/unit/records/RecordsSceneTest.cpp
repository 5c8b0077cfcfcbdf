// The records in the level scene and on disk: the ghost rides the best run (and is gone when
// switched off), the split banner compares against the best run's checkpoints, and saved replays
// are listed, damaged ones as unreadable, a folder that cannot be written keeps them in memory.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/store/PrefsStore.h"
#include "game/composition/ProcessState.h"
#include "game/persistence/GameData.h"
#include "game/records/GhostRider.h"
#include "game/records/RecordsHud.h"
#include "game/records/ReplayFile.h"
#include "game/records/ReplayLibrary.h"
#include "game/records/RunRecords.h"
#include "tests/support/TempFolder.h"
#include "tests/unit/level/LevelTestSupport.h"

namespace game {
namespace {

// A best run standing still at x = 7 (its poses are all the ghost needs), taking checkpoint 0
// at 10.00 s and finishing at 30.00 s.
Replay BestRun() {
    Replay run;
    run.level = 0;
    run.date = 12345;
    run.outcome = ReplayOutcome::Finished;
    run.timeSteps = 1500;
    run.bodyCount = 16;
    run.splits = {{0, 500}, {1, 1000}};
    run.steps.resize(50);
    BodyPose pose;
    pose.position = {7.0f, 1.0f, 0.0f};
    run.poses.assign(run.steps.size() * run.bodyCount, pose);
    return run;
}

void EnterLevel(int level) {
    GameData::CurrentLevel = level;
    engine::SceneManager::LoadScene("Game");
    engine::Runtime::Get().FlushDeferred();
    Step(3);
}

class RecordsSceneTest : public ::testing::Test {
protected:
    void SetUp() override { ResetForTest(); }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(RecordsSceneTest, TheGhostRidesTheBestRunAndIsGoneWhenSwitchedOff) {
    ReplayLibrary::SetBestRun(BestRun());
    EnterLevel(0);
    GhostRider* ghost = GhostRider::Agent.Get();
    ASSERT_TRUE(ghost);
    EXPECT_TRUE(ghost->shown());
    ASSERT_TRUE(ghost->run());
    EXPECT_EQ(ghost->run()->date, 12345);  // the best run, not the level's recorded ride
    EXPECT_NEAR(ghost->position().x, 7.0f, 1e-3f);

    RunRecords::SetGhostShown(false);
    EnterLevel(0);
    ASSERT_TRUE(GhostRider::Agent.Get());
    EXPECT_FALSE(GhostRider::Agent->shown());
    EXPECT_FALSE(GhostRider::Agent->run());
}

TEST_F(RecordsSceneTest, ARunACheatChangedNeverBecomesTheGhost) {
    Replay run = BestRun();
    RunRecords::NoteFinish(0, run.timeSteps);
    run.cheated = true;
    RunRecords::RunComplete(run);
    EXPECT_FALSE(ReplayLibrary::BestRun(0));
    run.cheated = false;
    RunRecords::RunComplete(run);
    EXPECT_TRUE(ReplayLibrary::BestRun(0));
}

TEST_F(RecordsSceneTest, BeforeAnyBestTheGhostIsTheLevelsRecordedRide) {
    EnterLevel(0);
    ASSERT_TRUE(GhostRider::Agent.Get());
    ASSERT_TRUE(GhostRider::Agent->run()) << "the build makes content/ghosts/level_00.skr";
    EXPECT_EQ(GhostRider::Agent->run()->outcome, ReplayOutcome::Finished);
    // Headless the ride is read as far as its header; its poses are read when its place is asked.
    EXPECT_TRUE(GhostRider::Agent->run()->poses.empty());
    std::optional<Replay> ride = ReplayLibrary::BundledRun(0);
    ASSERT_TRUE(ride);
    glm::vec3 start = ride->PosesAt(0)[0].position, soon = ride->PosesAt(3)[0].position;
    glm::vec3 at = GhostRider::Agent->position();
    EXPECT_GE(at.x, std::min(start.x, soon.x) - 1e-4f);
    EXPECT_LE(at.x, std::max(start.x, soon.x) + 1e-4f);
    EXPECT_NEAR(at.y, start.y, 0.05f);
}

TEST_F(RecordsSceneTest, SplitsShowTheTimeAndTheDifferenceFromTheBestRunThere) {
    ReplayLibrary::SetBestRun(BestRun());
    EnterLevel(0);
    RecordsHud* hud = RecordsHud::Agent.Get();
    ASSERT_TRUE(hud);
    struct Case {
        int checkpoint;
        uint32_t steps;
        const char* time;
        const char* difference;
    };
    const Case cases[] = {
        {0, 450, "0:09.00", "-1.00"},   // ahead at the first checkpoint
        {1, 1060, "0:21.20", "+1.20"},  // behind at the second
        {-1, 1500, "0:30.00", "+0.00"}, // level at the finish
    };
    for (const Case& c : cases) {
        hud->ShowSplit(c.checkpoint, c.steps);
        EXPECT_TRUE(hud->bannerShown());
        EXPECT_EQ(hud->bannerTime(), c.time);
        EXPECT_EQ(hud->bannerDifference(), c.difference);
    }
    Step(static_cast<int>(RecordsHud::kBannerSeconds * 60) + 2);
    EXPECT_FALSE(hud->bannerShown());
}

TEST_F(RecordsSceneTest, SavedReplaysAreListedAndDamagedOnesAreUnreadable) {
    testing_support::TempFolder folder;
    engine::PrefsStore::OpenShared(folder.File("prefs.db"));
    std::string message;
    ASSERT_TRUE(ReplayLibrary::Save(BestRun(), message)) << message;
    std::filesystem::path replays = ReplayLibrary::Folder();
    std::ofstream(replays / "junk.skr") << std::string(300, 'x');  // not ours
    std::vector<ReplayEntry> entries = ReplayLibrary::List();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].header);
    EXPECT_EQ(entries[0].header->timeSteps, 1500u);
    EXPECT_FALSE(entries[1].header);
    EXPECT_NE(entries[1].error.find("not a replay"), std::string::npos);
    EXPECT_TRUE(ReplayLibrary::Delete(entries[1]));
    EXPECT_EQ(ReplayLibrary::List().size(), 1u);
}

TEST_F(RecordsSceneTest, AFolderThatCannotBeWrittenKeepsTheReplayInMemory) {
    testing_support::TempFolder folder;
    engine::PrefsStore::OpenShared(folder.File("prefs.db"));
    // A file where the replays folder belongs: it can never be made, even by root.
    std::ofstream(folder.File("replays")) << "in the way";
    std::string message;
    EXPECT_FALSE(ReplayLibrary::Save(BestRun(), message));
    std::vector<ReplayEntry> entries = ReplayLibrary::List();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].path.empty());
    std::string error;
    std::optional<Replay> kept = ReplayLibrary::Open(entries[0], error);
    ASSERT_TRUE(kept) << error;
    EXPECT_EQ(kept->stepCount(), 50u);
}

}  // namespace
}  // namespace game
