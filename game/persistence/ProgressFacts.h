#pragma once
// What tests and tools read about the saved progress: the stored volumes and the state of the
// progress store (is it writing, what is pending, how often it committed).
#include <nlohmann/json.hpp>

namespace game {

struct ProgressFacts {
    static nlohmann::json Volumes();
    static nlohmann::json Store();
};

}  // namespace game
