#pragma once
// skarvelo-sim's subcommands. Each file in app/sim registers its own with a static object:
//   static sim::Subcommand showcase{"showcase", "[--frames N --screenshot FILE.png]",
//                                   "renders the showcase scene", RunShowcase};
#include <string>
#include <vector>

namespace sim {

using SubcommandMain = int (*)(const std::vector<std::string>& args);

struct Subcommand {
    Subcommand(std::string name, std::string usage, std::string summary, SubcommandMain run);
    std::string name, usage, summary;
    SubcommandMain run;
};

const std::vector<const Subcommand*>& AllSubcommands();

// Prints "error: <message>" and the subcommand's usage; returns the exit code for bad arguments (2).
int BadArguments(const std::string& subcommand, const std::string& message);

}  // namespace sim
