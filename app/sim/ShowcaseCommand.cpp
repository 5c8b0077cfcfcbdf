// `skarvelo-sim showcase`: the renderer's showcase scene in a window.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "app/AppLoop.h"
#include "app/sim/showcase/ShowcaseScene.h"
#include "sim/Subcommand.h"

namespace {

// Accepts only text that is a number from end to end: "60" gives 60, while "60x" fails because
// stoi used 2 of 3 characters. Text without digits and numbers too large for an int make stoi
// throw, which also counts as false. On failure `out` keeps its value.
bool ParsePositive(const std::string& text, int& out) {
    try {
        size_t used = 0;
        int value = std::stoi(text, &used);
        if (used != text.size() || value <= 0) return false;
        out = value;
        return true;
    } catch (...) {
        return false;
    }
}

int RunShowcase(const std::vector<std::string>& args) {
    engine::AppOptions options;
    options.title = "Skarvelo showcase";
    engine::LookTheme theme = engine::LookTheme::Meadow;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option that stands last without its value matches none of the branches that need one
        // and ends in the final else.
        const bool hasValue = i + 1 < args.size();
        if (a == "--frames" && hasValue) {
            // The index moves on inside the condition, so args[i] in the message is already the
            // value, not the option.
            if (!ParsePositive(args[++i], options.frames))
                return sim::BadArguments("showcase", "--frames needs a whole number above 0, not \"" + args[i] + "\"");
        } else if (a == "--screenshot" && hasValue) {
            options.screenshotPath = args[++i];
        } else if (a == "--size" && hasValue) {
            const std::string& s = args[++i];
            // "1280x720" splits into "1280" and "720". With a second x, as in "1280x720x2", the
            // height part "720x2" is refused by ParsePositive.
            size_t x = s.find('x');
            if (x == std::string::npos || !ParsePositive(s.substr(0, x), options.width) ||
                !ParsePositive(s.substr(x + 1), options.height))
                return sim::BadArguments("showcase", "--size needs WIDTHxHEIGHT, not \"" + s + "\"");
        } else if (a == "--theme" && hasValue) {
            if (!engine::LookThemes::Parse(args[++i], theme))
                return sim::BadArguments("showcase", "--theme is meadow, winter, desert or evening, not \"" + args[i] + "\"");
        } else if (a == "--no-vsync") {
            options.vsync = false;
        } else {
            return sim::BadArguments("showcase", "unknown or incomplete option \"" + a + "\"");
        }
    }
    // Checked after the loop so that the two options may come in either order. ParsePositive
    // refuses 0, so --frames itself cannot have set it.
    if (!options.screenshotPath.empty() && options.frames == 0)
        return sim::BadArguments("showcase", "--screenshot needs --frames N (the shot is of the last frame)");
    // A fixed frame length makes a counted run the same picture every time.
    if (options.frames > 0) options.fixedDelta = 1.0f / 60.0f;
    options.onStarted = [theme] { engine::showcase::BuildShowcaseScene(theme); };
    int code = engine::AppLoop::Run(options);
    // The exit code is kept first, and the runtime is reset whether or not the loop succeeded.
    engine::Runtime::Reset();
    return code;
}

// The name has to stay equal to the "showcase" passed to BadArguments, which looks the usage text
// up by it.
sim::Subcommand showcase{"showcase", "[--frames N --screenshot FILE.png] [--size WxH] [--theme meadow|winter|desert|evening] [--no-vsync]",
                         "renders the showcase scene in a window (N frames, then saves the last one)", RunShowcase};

}  // namespace
