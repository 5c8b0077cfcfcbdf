// A run replays exactly: level 1's recorded finishing ride, recorded as a replay, rides again from
// its inputs to the same finish time and the same poses, at 30, 60 and 144 frames a second.
#include <gtest/gtest.h>

#include "game/composition/ReplayCheck.h"
#include "game/records/ReplayFile.h"
#include "game/records/RunRecorder.h"
#include "game/records/RunRecords.h"
#include "game/riding/tracks/Track.h"
#include "game/composition/TrackRide.h"

namespace game {
namespace {

Replay RecordTrack(int level) {
    std::string error;
    std::optional<Track> track = Track::Load(Track::PathFor(level), error);
    EXPECT_TRUE(track) << error;
    if (!track) return {};
    long frames = static_cast<long>(track->frames.size());
    TrackRide::Run(*track, frames, {}, false, frames, false, [] {
        if (RunRecorder* recorder = RunRecorder::Agent.Get()) recorder->CompleteNow();
    });
    const std::optional<Replay>& run = RunRecords::LastRun();
    EXPECT_TRUE(run);
    return run ? *run : Replay{};
}

TEST(ReplayDeterminismTest, TheSameRunAtAnyFrameRateGivesTheSameReplay) {
    Replay recorded = RecordTrack(0);
    ASSERT_EQ(recorded.outcome, ReplayOutcome::Finished);
    ASSERT_GT(recorded.timeSteps, 0u);
    // Through the file, as a saved replay would be.
    std::string error;
    std::optional<Replay> saved = ReplayFile::Decode(ReplayFile::Encode(recorded), error);
    ASSERT_TRUE(saved) << error;

    for (float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        ReplayCheckResult check = ReplayCheck::Ride(*saved, 1.0f / fps);
        EXPECT_TRUE(check.finished);
        EXPECT_EQ(check.timeSteps, recorded.timeSteps);
        EXPECT_EQ(check.stepsRidden, recorded.stepCount());
        EXPECT_EQ(check.firstStray, -1);
        ASSERT_TRUE(check.rerun);
        ASSERT_EQ(check.rerun->stepCount(), recorded.stepCount());
        EXPECT_EQ(check.rerun->steps, recorded.steps);
        // Every pose, bit for bit as the file keeps it.
        size_t differing = 0;
        for (size_t i = 0; i < recorded.poses.size(); ++i)
            if (ReplayFile::Quantised(check.rerun->poses[i]).position != saved->poses[i].position) ++differing;
        EXPECT_EQ(differing, 0u);
    }
}

TEST(ReplayDeterminismTest, AMinuteOfRidingTakesAtMost200Kilobytes) {
    Replay recorded = RecordTrack(0);
    ASSERT_GT(recorded.stepCount(), 1000u);
    double perMinute = static_cast<double>(ReplayFile::Encode(recorded).size()) * 3000.0 /
                       static_cast<double>(recorded.stepCount());
    EXPECT_LE(perMinute, 200.0 * 1024.0);
}

}  // namespace
}  // namespace game
