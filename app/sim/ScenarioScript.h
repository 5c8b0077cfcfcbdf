#pragma once
// A scenario: a JSON-lines script of steps for `skarvelo-sim scenario`. Each non-blank line not
// starting with '#' is one JSON object with exactly one verb (see tests/scenarios/README.md).
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sim {

struct ScenarioStep {
    int line = 0;             // 1-based, for messages
    std::string verb;         // "load", "set", "press", "hold", "release", "tilt", "advance", ...
    nlohmann::json argument;  // the verb's value
    nlohmann::json options;   // the other members of the line ("timeout" of "until")
};

struct ScenarioScript {
    std::vector<ScenarioStep> steps;

    // Parses the whole script; on a bad line returns nothing and sets `error` to
    // "FILE:LINE: what is wrong".
    static std::optional<ScenarioScript> Parse(const std::string& text, const std::string& file, std::string& error);
    static std::optional<ScenarioScript> Load(const std::string& path, std::string& error);
};

// The names `until` and `expect` accept, for messages and the README.
extern const char* const kUntilConditions[];

}  // namespace sim
