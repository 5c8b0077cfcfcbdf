#include "sim/ScenarioScript.h"

#include "sim/ScenarioProgress.h"

#include <fstream>
#include <set>
#include <sstream>

namespace sim {

const char* const kUntilConditions[] = {"victory", "failed", "popup", "timeout", "crash", "checkpoint", "finish", nullptr};

namespace {

using nlohmann::json;

bool IsWidgetOrKey(const json& v) { return v.is_string() && !v.get<std::string>().empty(); }

// Returns an empty string when the step is well formed.
std::string Check(const ScenarioStep& s) {
    const json& a = s.argument;
    auto options = [&](std::set<std::string> allowed) -> std::string {
        for (auto it = s.options.begin(); it != s.options.end(); ++it)
            if (!allowed.count(it.key())) return "\"" + it.key() + "\" is not an option of \"" + s.verb + "\"";
        return "";
    };
    if (s.verb == "load") return a.is_string() ? options({}) : "\"load\" takes a scene name";
    if (s.verb == "set") {
        if (!a.is_object() || a.empty()) return "\"set\" takes an object such as {\"level\": 0, \"vehicle\": 1}";
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (it.key() != "level" && it.key() != "vehicle") return "\"set\" knows \"level\" and \"vehicle\", not \"" + it.key() + "\"";
            if (!it->is_number_integer()) return "\"set\": \"" + it.key() + "\" must be a whole number";
        }
        return options({});
    }
    if (s.verb == "press" || s.verb == "hold" || s.verb == "release")
        return IsWidgetOrKey(a) ? options({}) : "\"" + s.verb + "\" takes a widget name, \"key:NAME\" or \"pad:N\"";
    if (s.verb == "tilt") return a.is_number() || a.is_null() ? options({}) : "\"tilt\" takes a number (g) or null";
    if (s.verb == "advance")
        return a.is_number() && a.get<double>() >= 0 ? options({}) : "\"advance\" takes seconds (a number >= 0)";
    if (s.verb == "frames")
        return a.is_number_integer() && a.get<long>() >= 0 ? options({}) : "\"frames\" takes a whole number >= 0";
    if (s.verb == "until") {
        bool known = false;
        for (const char* const* c = kUntilConditions; *c; ++c) known |= a.is_string() && a.get<std::string>() == *c;
        if (!known) return "\"until\" takes one of victory, failed, popup, timeout, crash, checkpoint, finish";
        if (s.options.contains("timeout") && !s.options["timeout"].is_number())
            return "\"timeout\" must be seconds";
        return options({"timeout"});
    }
    if (s.verb == "bot") return a.is_boolean() ? options({}) : "\"bot\" takes true or false";
    if (s.verb == "screenshot") return a.is_string() && !a.get<std::string>().empty() ? options({}) : "\"screenshot\" takes a file name";
    if (s.verb == "snapshot") return a.is_boolean() || a == "facts" ? options({}) : "\"snapshot\" takes true or \"facts\"";
    if (s.verb == "expect") return a.is_object() && !a.empty() ? options({}) : "\"expect\" takes an object of facts";
    if (s.verb == "prefs") {
        std::string problem = CheckPrefsStep(a);
        return problem.empty() ? options({}) : problem;
    }
    if (s.verb == "clock") {
        std::string problem = CheckClockStep(a);
        return problem.empty() ? options({}) : problem;
    }
    if (s.verb == "relaunch") return a == true ? options({}) : "\"relaunch\" takes true";
    if (s.verb == "drag") {
        if (!IsWidgetOrKey(a)) return "\"drag\" takes a slider name";
        if (!s.options.contains("to") || !s.options["to"].is_number() || s.options["to"].get<double>() < 0 ||
            s.options["to"].get<double>() > 1)
            return "\"drag\" needs \"to\": a fraction of the slider from 0 to 1";
        return options({"to"});
    }
    if (s.verb == "pad") return a == "plug" || a == "unplug" ? options({}) : "\"pad\" takes \"plug\" or \"unplug\"";
    return "unknown step \"" + s.verb + "\"";
}

}  // namespace

std::optional<ScenarioScript> ScenarioScript::Parse(const std::string& text, const std::string& file,
                                                    std::string& error) {
    static const std::set<std::string> verbs = {"load", "set", "press", "hold", "release", "tilt", "advance", "frames",
                                                "until", "bot", "screenshot", "snapshot", "expect",
                                                "prefs", "clock", "relaunch", "drag", "pad"};
    ScenarioScript script;
    std::istringstream in(text);
    std::string lineText;
    for (int line = 1; std::getline(in, lineText); ++line) {
        size_t first = lineText.find_first_not_of(" \t\r");
        if (first == std::string::npos || lineText[first] == '#') continue;
        json object = json::parse(lineText, nullptr, false);
        auto fail = [&](const std::string& what) {
            error = file + ":" + std::to_string(line) + ": " + what;
            return std::nullopt;
        };
        if (object.is_discarded()) return fail("not valid JSON");
        if (!object.is_object()) return fail("a step is a JSON object");
        ScenarioStep step;
        step.line = line;
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!verbs.count(it.key())) {
                step.options[it.key()] = *it;
                continue;
            }
            if (!step.verb.empty()) return fail("two steps on one line (\"" + step.verb + "\" and \"" + it.key() + "\")");
            step.verb = it.key();
            step.argument = *it;
        }
        if (step.verb.empty())
            return fail(object.empty() ? "no step on this line" : "unknown step \"" + object.begin().key() + "\"");
        if (step.options.is_null()) step.options = json::object();
        if (std::string problem = Check(step); !problem.empty()) return fail(problem);
        script.steps.push_back(std::move(step));
    }
    return script;
}

std::optional<ScenarioScript> ScenarioScript::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

}  // namespace sim
