#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/composition/ProcessState.h"
#include "game/level/LevelFile.h"

namespace game {
namespace {

using nlohmann::json;

class PlatformFileTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }

    static json Level(json platforms) {
        json level = json::parse(R"({
          "name": "Fixture", "theme": "lake", "music": "LakeAndWater", "countdown": 60,
          "start": {"position": [0, 1]},
          "sky": {"top": [0.2, 0.5, 0.9], "horizon": [0.8, 0.9, 1], "bottom": [0.3, 0.5, 0.3]},
          "ground": [{"points": [[-10, 0], [60, 0]], "bottom": -20}],
          "deathZones": [{"position": [30, -10], "size": [10, 4]}],
          "checkpoints": [{"id": "Game_a", "position": [15, 0]}, {"id": "Game_b", "position": [40, 0]}],
          "finish": {"position": [55, 0], "size": [1, 5]},
          "fireworks": [[55, 6, 2]]
        })");
        level["platforms"] = std::move(platforms);
        return level;
    }
    // A path key is [time, x, y], so [3, 20, 2] means the point (20, 2) at 3 s. The last key falls
    // at 6, equal to the period, which is still accepted.
    static json Move() {
        return json::parse(R"({"kind": "move", "size": [5, 0.5], "path": [[0, 10, 0], [3, 20, 2], [6, 10, 0]], "period": 6})");
    }
    // The path ends at 2 s, and pushAt is that same moment; the remaining 2 s of the period have
    // no key.
    static json Push() {
        return json::parse(R"({"kind": "push", "size": [4, 0.4], "path": [[0, 30, 0], [2, 30, 1.5]], "period": 4,
                               "push": [5, 9], "pushAt": 2})");
    }
};

TEST_F(PlatformFileTest, ReadsMovingAndPushPlatforms) {
    std::string error;
    auto level = LevelFile::Parse(Level({Move(), Push()}).dump(), "fixture.json", &error);
    ASSERT_TRUE(level) << error;
    ASSERT_EQ(level->platforms.size(), 2u);
    const PlatformDefinition& move = level->platforms[0];
    EXPECT_EQ(move.kind, PlatformKind::Move);
    ASSERT_EQ(move.path.size(), 3u);
    EXPECT_FLOAT_EQ(move.path[1].time, 3.0f);
    EXPECT_EQ(move.path[1].position, glm::vec2(20, 2));
    EXPECT_FLOAT_EQ(move.period, 6.0f);
    const PlatformDefinition& push = level->platforms[1];
    EXPECT_EQ(push.kind, PlatformKind::Push);
    EXPECT_EQ(push.push, glm::vec2(5, 9));
    EXPECT_FLOAT_EQ(push.pushAt, 2.0f);
}

TEST_F(PlatformFileTest, ALevelWithoutPlatformsHasNone) {
    json level = Level(json::array());
    // Removes the key altogether, which is a different input from an empty array: the field has to
    // be optional.
    level.erase("platforms");
    auto parsed = LevelFile::Parse(level.dump(), "fixture.json");
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->platforms.empty());
}

TEST_F(PlatformFileTest, RefusesABadPlatformNamingTheField) {
    struct Case {
        const char* what;
        json platform;
        const char* field;
    };
    // Takes the platform by value and returns the changed copy, so cases do not affect one
    // another. Assigning to an absent key adds it, which is how the misspelt field and the stray
    // push get in.
    auto with = [](json p, const char* key, json value) {
        p[key] = std::move(value);
        return p;
    };
    // The helper can only set fields, so the case with a missing one is prepared by hand.
    json noPush = Push();
    noPush.erase("push");
    // Several cases sit right at a limit: two keys at the same time 2 are refused, so times must
    // strictly rise, and a deck height of 0 is too flat. A period of 2 is shorter than a path
    // ending at 6, and a pushAt of 4 lies beyond the last key at 2.
    const std::vector<Case> cases = {
        {"unknown kind", with(Move(), "kind", "slide"), "platforms[0].kind"},
        {"misspelt field", with(Move(), "perod", 3), "platforms[0]"},
        {"first key late", with(Move(), "path", json::parse("[[1, 0, 0], [2, 1, 0]]")), "platforms[0].path[0]"},
        {"times not rising", with(Move(), "path", json::parse("[[0, 0, 0], [2, 1, 0], [2, 3, 0]]")), "platforms[0].path[2]"},
        {"one key", with(Move(), "path", json::parse("[[0, 0, 0]]")), "platforms[0].path"},
        {"short period", with(Move(), "period", 2), "platforms[0].period"},
        {"flat deck", with(Move(), "size", json::parse("[5, 0]")), "platforms[0].size"},
        {"push past the pass", with(Push(), "pushAt", 4), "platforms[0].pushAt"},
        {"push without a vector", noPush, "platforms[0].push"},
        {"moving platform that pushes", with(Move(), "push", json::parse("[1, 1]")), "platforms[0]"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The braces wrap the single platform in an array, which is why the expected paths begin
        // with platforms[0].
        EXPECT_FALSE(LevelFile::Parse(Level({c.platform}).dump(), "fixture.json", &error)) << c.what;
        EXPECT_NE(error.find("fixture.json"), std::string::npos) << c.what << ": " << error;
        // Searches for the path as a substring, so an expected platforms[0] also matches a message
        // that names a field inside that platform.
        EXPECT_NE(error.find(c.field), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace game
