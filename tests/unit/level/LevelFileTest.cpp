#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/level/LevelFile.h"

namespace game {
namespace {

using nlohmann::json;

// Must stay valid as a whole, because the refusal cases rely on their own change being the only
// fault. Those cases address entries by index, so removing or reordering items here changes what
// they test.
json ValidLevel() {
    return json::parse(R"({
      "name": "Fixture", "theme": "jungle", "music": "Jungle_birds", "countdown": 60,
      "start": {"position": [0, 1], "rotation": 0},
      "sky": {"top": [0.2, 0.5, 0.9], "horizon": [0.8, 0.9, 1], "bottom": [0.3, 0.5, 0.3]},
      "ground": [{"points": [[-10, 0], [50, 0], [60, 2]], "bottom": -20}],
      "obstacles": [{"shape": "log", "position": [20, 0.3], "size": [0.6, 0.6]}],
      "deathZones": [{"position": [30, -10], "size": [10, 4], "look": "water"}],
      "checkpoints": [{"id": "Game_a", "position": [15, 0]}, {"id": "Game_b", "position": [40, 0], "saveHeight": 1.5}],
      "finish": {"position": [55, 1], "size": [1, 5]},
      "fireworks": [[55, 6, 2]],
      "props": [{"kind": "palm", "position": [5, 0, 4], "scale": 1.2}]
    })");
}

TEST(LevelFile, ReadsEveryPartOfAGoodFile) {
    std::string error;
    auto level = LevelFile::Parse(ValidLevel().dump(), "fixture.json", &error);
    // An ASSERT, since the lines below dereference the level; on failure the test ends here and
    // prints the reader's message.
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->name, "Fixture");
    EXPECT_EQ(level->music, LevelAudioType::Jungle_birds);
    EXPECT_FLOAT_EQ(level->countdown, 60.0f);
    ASSERT_EQ(level->ground.size(), 1u);
    EXPECT_EQ(level->ground[0].points.size(), 3u);
    EXPECT_FLOAT_EQ(level->ground[0].bottom, -20.0f);
    EXPECT_EQ(level->obstacles.at(0).shape, ObstacleShape::Log);
    EXPECT_EQ(level->deathZones.at(0).look, DeathZoneLook::Water);
    ASSERT_EQ(level->checkpoints.size(), 2u);
    EXPECT_EQ(level->checkpoints[1].id, "Game_b");
    EXPECT_FLOAT_EQ(level->checkpoints[0].saveHeight, 1.0f);  // the default
    EXPECT_FLOAT_EQ(level->checkpoints[1].saveHeight, 1.5f);
    EXPECT_EQ(level->fireworks.at(0), glm::vec3(55, 6, 2));
    EXPECT_EQ(level->props.at(0).kind, PropKind::Palm);
}

// Each case breaks one field; the message must name the file and exactly that field.
TEST(LevelFile, RefusesABadFieldNamingFileAndField) {
    struct Case {
        const char* pointer;  // JSON pointer of the field to change
        json value;           // null removes it
        const char* field;    // as the message names it
    };
    const Case cases[] = {
        {"/countdown", nullptr, "countdown"},
        {"/countdown", "ninety", "countdown"},
        {"/countdown", -5, "countdown"},
        {"/music", "Polka", "music"},
        {"/theme", "", "theme"},
        {"/start/position", json::array({1}), "start.position"},
        {"/sky/top", json::array({2, 0, 0}), "sky.top"},
        {"/ground", json::array(), "ground"},
        {"/ground/0/points/1", json::array({-20, 0}), "ground[0].points[1]"},
        {"/ground/0/bottom", 5, "ground[0].bottom"},
        {"/obstacles/0/shape", "anvil", "obstacles[0].shape"},
        {"/obstacles/0/size", json::array({0, 1}), "obstacles[0].size"},
        {"/deathZones", nullptr, "deathZones"},
        {"/checkpoints/1", nullptr, "checkpoints"},
        {"/checkpoints/1/id", "Game_a", "checkpoints[1].id"},
        {"/checkpoints/0/position", nullptr, "checkpoints[0].position"},
        {"/finish", nullptr, "finish"},
        {"/fireworks/0", json::array({1, 2}), "fireworks[0]"},
        {"/props/0/kind", "volcano", "props[0].kind"},
        {"/checkponits", json::array(), "checkponits"},
        // Finite as doubles, but far outside any level: refused, not narrowed to float.
        {"/start/position", json::array({1e308, 1}), "start.position"},
        {"/ground/0/points/2", json::array({3.5e38, 2}), "ground[0].points[2]"},
        {"/finish/position", json::array({1e30, 1}), "finish.position"},
        {"/obstacles/0/position", json::array({20, -100001}), "obstacles[0].position"},
        {"/props/0/position", json::array({5, 0, 2e5}), "props[0].position"},
    };
    for (const auto& c : cases) {
        json doc = ValidLevel();
        json::json_pointer ptr(c.pointer);
        if (c.value.is_null()) {
            json& parent = doc[ptr.parent_pointer()];
            if (parent.is_array()) parent.erase(std::stoul(ptr.back()));
            else parent.erase(ptr.back());
        } else {
            doc[ptr] = c.value;
        }
        std::string error;
        auto level = LevelFile::Parse(doc.dump(), "levels/fixture.json", &error);
        EXPECT_FALSE(level) << c.pointer;
        EXPECT_NE(error.find("levels/fixture.json"), std::string::npos) << error;
        EXPECT_NE(error.find(std::string("'") + c.field + "'"), std::string::npos) << c.pointer << ": " << error;
    }
}

TEST(LevelFile, RefusesTextThatIsNotJsonAndAMissingFile) {
    std::string error;
    EXPECT_FALSE(LevelFile::Parse("{ \"name\": ", "broken.json", &error));
    EXPECT_NE(error.find("broken.json"), std::string::npos);
    EXPECT_FALSE(LevelFile::Load("/nonexistent/level_99.json", &error));
    EXPECT_NE(error.find("level_99.json"), std::string::npos);
}

TEST(LevelFile, TheShippedLevelsAllLoad) {
    for (int i = 0; i < 15; ++i) {
        std::string error;
        auto level = LevelFile::Load(LevelFile::PathOf(i), &error);
        // Stops at the first level that fails to load, so later ones go unchecked until it is
        // mended.
        ASSERT_TRUE(level) << error;
        EXPECT_GE(level->checkpoints.size(), 2u) << i;
        EXPECT_LT(level->startPosition.x, level->finish.position.x) << i;
        EXPECT_FALSE(level->deathZones.empty()) << i;
    }
    // The jungle set: its music, and obstacles to avoid on every level.
    for (int i = 0; i < 3; ++i) {
        auto level = LevelFile::Load(LevelFile::PathOf(i));
        ASSERT_TRUE(level);
        EXPECT_EQ(level->theme, "jungle");
        EXPECT_EQ(level->music, LevelAudioType::Jungle_birds);
        EXPECT_FALSE(level->obstacles.empty()) << i;
    }
}

}  // namespace
}  // namespace game
