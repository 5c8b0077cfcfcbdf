#pragma once
// Level data files: JSON with a checked schema. A file with a bad or missing field is refused
// with one log line naming the file and the field; the caller carries on without that level.
#include <optional>
#include <string>

#include "game/level/LevelDefinition.h"

namespace game {

class LevelFile {
public:
    // Parses `text`; `file` names it in messages. On a fault `error` (if given) gets the message.
    static std::optional<LevelDefinition> Parse(const std::string& text, const std::string& file,
                                                std::string* error = nullptr);
    // Reads and parses a file; a missing or unreadable file is a fault like any other.
    static std::optional<LevelDefinition> Load(const std::string& path, std::string* error = nullptr);
    // Level `index`'s resource name ("levels/level_00.json") and its file in the source tree.
    static std::string ResourceName(int levelIndex);
    static std::string PathOf(int levelIndex);
    // Loads level `index` from the resource store, logging a refusal with engine::Log::Error.
    static std::optional<LevelDefinition> LoadLevel(int levelIndex);
    // Whether LoadLevel refused that level's file in this run. A refusal is logged once: asking
    // again for the same text answers at once and says nothing more.
    static bool WasRefused(int levelIndex);
};

}  // namespace game
