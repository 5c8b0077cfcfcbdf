// skarvelo-sim: the headless runner (levels, bots, rides, benchmarks). `skarvelo-sim` alone lists
// the subcommands.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/MemoryPolicy.h"
#include "game/cheats/CheatsInstall.h"
#include "game/records/RecordsFacts.h"
#include "sim/Subcommand.h"

namespace sim {

namespace {
// Static objects in different files are constructed in no fixed order. A static inside a function
// is built on the first call, so the list exists whichever subcommand registers first.
std::vector<const Subcommand*>& Registry() {
    static std::vector<const Subcommand*> registry;
    return registry;
}

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: skarvelo-sim <subcommand> [options]\n\nsubcommands:\n");
    // A copy is sorted, which leaves the registry in the order of registration.
    auto list = Registry();
    std::sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->name < b->name; });
    for (auto* s : list) std::fprintf(out, "  %-10s %s\n  %-10s   %s\n", s->name.c_str(), s->usage.c_str(), "", s->summary.c_str());
    if (list.empty()) std::fprintf(out, "  (none built)\n");
}
}  // namespace

Subcommand::Subcommand(std::string name_, std::string usage_, std::string summary_, SubcommandMain run_)
    : name(std::move(name_)), usage(std::move(usage_)), summary(std::move(summary_)), run(run_) {
    // The registry keeps the address, so a Subcommand has to live as long as the program, as a
    // static object does.
    Registry().push_back(this);
}

const std::vector<const Subcommand*>& AllSubcommands() { return Registry(); }

// A name that is not registered gets the error line without a usage line.
int BadArguments(const std::string& subcommand, const std::string& message) {
    std::fprintf(stderr, "error: %s\n", message.c_str());
    for (auto* s : Registry())
        if (s->name == subcommand) std::fprintf(stderr, "usage: skarvelo-sim %s %s\n", s->name.c_str(), s->usage.c_str());
    return 2;
}

}  // namespace sim

int main(int argc, char** argv) {
    engine::UseCompactHeap();
    if (argc < 2) {
        sim::PrintUsage(stderr);
        return 2;
    }
    std::string name = argv[1];
    // The sim is a developer's tool: its scenes carry the cheat panel.
    game::cheats::InstallCheats();
    game::InstallRecordsFacts();  // best times, the ghost and replays in the scenario facts
    if (name == "--help" || name == "-h" || name == "help") {
        sim::PrintUsage(stdout);
        return 0;
    }
    for (auto* s : sim::AllSubcommands()) {
        if (s->name == name) return s->run(std::vector<std::string>(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "error: unknown subcommand \"%s\"\n\n", name.c_str());
    sim::PrintUsage(stderr);
    return 2;
}
