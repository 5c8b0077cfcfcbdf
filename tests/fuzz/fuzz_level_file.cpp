// A level file, as any bytes: it loads or is refused with the file named, and a level it accepts
// holds only numbers physics can work with.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/fuzz/FuzzSupport.h"
#include "game/infrastructure/JsonSchemaReader.h"
#include "game/level/LevelFile.h"

namespace {

void CheckPoint(glm::vec2 p) {
    const float limit = static_cast<float>(game::JsonSchemaReader::kCoordinateLimit);
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > limit || std::abs(p.y) > limit) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return SilenceLog();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto level = game::LevelFile::Parse(text, "levels/fuzz.json", &error);
    if (!level) {
        if (error.find("levels/fuzz.json") == std::string::npos) std::abort();
        return 0;
    }
    for (const auto& strip : level->ground)
        for (glm::vec2 p : strip.points) CheckPoint(p);
    CheckPoint(level->finish.position);
    for (const auto& o : level->obstacles) CheckPoint(o.position);
    if (!std::isfinite(level->countdown) || level->countdown <= 0.0f) std::abort();
    return 0;
}
