// The replay file: what is written reads back, and whatever else is handed to the reader (random
// bytes, any truncation, an altered byte, another format or level) is refused with a reason.
#include <gtest/gtest.h>

#include <random>

#include "engine/store/Deflate.h"
#include "game/records/ReplayFile.h"

namespace game {
namespace {

// A vehicle rolling along with a wobble, and input that changes now and then.
Replay MakeReplay(size_t steps, int bodies = 16) {
    Replay r;
    r.level = 3;
    r.vehicle = 2;
    r.date = 1'700'000'000;
    r.outcome = ReplayOutcome::Finished;
    r.cheated = true;
    r.timeSteps = static_cast<uint32_t>(steps - 10);
    r.bodyCount = bodies;
    r.splits = {{0, 40}, {1, 90}};
    std::mt19937 random(5);
    std::uniform_real_distribution<float> jitter(-0.002f, 0.002f);
    for (size_t s = 0; s < steps; ++s) {
        ReplayStep step;
        step.input.accelerate = (s / 37) % 3 != 0;
        step.input.left = (s / 53) % 4 == 1;
        step.input.leftOrRight = step.input.left;
        step.input.tilt = s > steps / 2 ? 0.25f : 0.0f;
        step.unstick = s == steps / 3;
        r.steps.push_back(step);
        for (int b = 0; b < bodies; ++b) {
            float t = static_cast<float>(s) * 0.02f;
            BodyPose pose;
            pose.position = {t * 8.0f + b * 0.1f, std::sin(t * 2.0f + b) * 0.5f + jitter(random), 0.0f};
            pose.rotation = glm::angleAxis(std::sin(t + b) * 0.6f, glm::vec3(0, 0, 1));
            r.poses.push_back(pose);
        }
    }
    return r;
}

// Writes a new checksum, so a test can reach the checks behind it.
void Reseal(std::vector<uint8_t>& bytes) {
    uint32_t crc = engine::Crc32({bytes.data(), bytes.size() - 4});
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
}

TEST(ReplayFileTest, WhatIsWrittenReadsBackWithPosesToTheMillimetre) {
    Replay original = MakeReplay(400);
    std::string error;
    std::optional<Replay> read = ReplayFile::Decode(ReplayFile::Encode(original), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->level, 3);
    EXPECT_EQ(read->vehicle, 2);
    EXPECT_EQ(read->date, original.date);
    EXPECT_EQ(read->outcome, ReplayOutcome::Finished);
    EXPECT_TRUE(read->cheated);
    EXPECT_EQ(read->timeSteps, original.timeSteps);
    EXPECT_EQ(read->splits, original.splits);
    EXPECT_EQ(read->steps, original.steps);
    ASSERT_EQ(read->poses.size(), original.poses.size());
    for (size_t i = 0; i < original.poses.size(); ++i) {
        EXPECT_LE(glm::length(read->poses[i].position - original.poses[i].position), 0.001f) << i;
        EXPECT_GT(std::abs(glm::dot(read->poses[i].rotation, original.poses[i].rotation)), 0.99999f) << i;
        // Reading back is exact for what the file keeps: a second round changes nothing.
        BodyPose kept = ReplayFile::Quantised(original.poses[i]);
        EXPECT_EQ(read->poses[i].position, kept.position) << i;
    }
}

TEST(ReplayFileTest, RefusesDamagedForeignAndCutFiles) {
    const std::vector<uint8_t> good = ReplayFile::Encode(MakeReplay(60, 4));
    auto with = [&](auto change, bool reseal = true) {
        std::vector<uint8_t> bytes = good;
        change(bytes);
        if (reseal) Reseal(bytes);
        return bytes;
    };
    std::mt19937 random(11);
    std::vector<uint8_t> noise(good.size());
    for (auto& b : noise) b = static_cast<uint8_t>(random());
    // Our magic, then noise: the checksum catches it.
    std::vector<uint8_t> magicThenNoise = noise;
    std::copy(good.begin(), good.begin() + 10, magicThenNoise.begin());

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "too short"},
        {"random bytes", noise, "not a replay"},
        {"our magic, then random bytes", magicThenNoise, "checksum"},
        {"one byte altered", with([](auto& b) { b[b.size() / 2] ^= 0x40; }, false), "checksum"},
        {"another format", with([](auto& b) { b[8] = 9; }), "format"},
        {"another level", with([](auto& b) { b[12] = 15; }), "level"},
        {"no parts", with([](auto& b) { b[15] = 0; }), "parts"},
        {"no steps", with([](auto& b) { b[24] = b[25] = b[26] = b[27] = 0; }), "length"},
        {"more steps than are there", with([](auto& b) { b[24] += 1; }), "steps"},
        {"bytes after the end", with([](auto& b) { b.insert(b.end() - 4, 7); }), "sizes"},
        {"the steps packed wrongly", with([](auto& b) { b[b.size() - 8] ^= 0xff; }), "steps"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReplayFile::Decode(c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    // Cut at every length: each one refused, none read past its end.
    for (size_t length = 0; length < good.size(); ++length) {
        std::string error;
        EXPECT_FALSE(ReplayFile::Decode({good.begin(), good.begin() + static_cast<long>(length)}, error)) << length;
        EXPECT_FALSE(error.empty()) << length;
    }
}

TEST(ReplayFileTest, AReplayOfOtherPhysicsStillReads) {
    Replay old = MakeReplay(30, 2);
    old.physicsVersion = kPhysicsVersion - 1;
    std::string error;
    std::optional<Replay> read = ReplayFile::Decode(ReplayFile::Encode(old), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->physicsVersion, kPhysicsVersion - 1);
}

}  // namespace
}  // namespace game
