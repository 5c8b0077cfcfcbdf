#pragma once
// The "platforms" field of a level file.
#include <nlohmann/json.hpp>

namespace game {

class JsonSchemaReader;
struct LevelDefinition;

class PlatformFile {
public:
    // Reads the optional `platforms` array of `root` into `level`; faults go to the reader.
    static void Read(JsonSchemaReader& reader, const nlohmann::json& root, LevelDefinition& level);
};

}  // namespace game
