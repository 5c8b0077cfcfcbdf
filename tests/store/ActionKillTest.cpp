// The game's multi-key actions under a killed process: `skarvelo-sim` plays kill_actions.jsonl on
// a fresh data folder and is killed (SIGKILL) right after each of its commits in turn, then at
// random moments. After every kill the save must hold each action whole or not at all: the coins
// agree with the gift, the claim, the purchase and the win that the save shows.
//
//   action_kill_test SKARVELO_SIM SCRIPT [--random N] [--seed S]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/PrefsStore.h"
#include "engine/store/PrefsStoreFiles.h"

namespace {

constexpr int kBase = 5000, kGift = 500, kClaim = 250, kBike = 1500, kWin = 1000;

pid_t Start(const std::string& sim, const std::string& script, const std::string& data, int killAfter) {
    pid_t child = fork();
    if (child != 0) return child;
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    std::string n = std::to_string(killAfter);
    if (killAfter > 0)
        execl(sim.c_str(), sim.c_str(), "scenario", script.c_str(), "--data-dir", data.c_str(), "--kill-after-commit",
              n.c_str(), nullptr);
    else
        execl(sim.c_str(), sim.c_str(), "scenario", script.c_str(), "--data-dir", data.c_str(), nullptr);
    _exit(127);
}

// Every action is whole or absent; returns a description of the first half-done one.
std::string Audit(const std::string& data) {
    const std::string path = data + "/prefs.db";
    if (!std::filesystem::exists(path)) return {};
    std::string why;
    if (!engine::PassesIntegrityCheck(path, why)) return "integrity check failed: " + why;
    engine::PrefsStore store(path);
    if (!store.HasKey("KillTestBase")) return store.keyCount() == 0 ? "" : "keys written before the seed";
    const bool gift = store.GetInt("SessionsCount") >= 1;
    const bool claim = store.HasKey("PlayDateUtc");
    if (claim != store.HasKey("PlayDate")) return "half a daily claim (one of its two times)";
    const bool bike = store.GetInt("VehicleStatus_1") == 1;
    const int wins = store.GetInt("TotalWins");
    if ((wins == 1) != (store.GetInt("LevelStatus_1") == 1) || (wins == 1) != (store.GetInt("LevelCompleteCounter") == 1))
        return "half a win (wins " + std::to_string(wins) + ", next level " + std::to_string(store.GetInt("LevelStatus_1")) +
               ")";
    const int expected = kBase + (gift ? kGift : 0) + (claim ? kClaim : 0) - (bike ? kBike : 0) + wins * kWin;
    const int coins = store.GetInt("TotalCoins");
    if (coins != expected)
        return "coins " + std::to_string(coins) + " where the save's actions make " + std::to_string(expected) +
               (gift ? " (gift" : " (no gift") + (claim ? ", claim" : "") + (bike ? ", bike" : "") + ")";
    return {};
}

bool Won(const std::string& data) {
    engine::PrefsStore store(data + "/prefs.db");
    return store.GetInt("TotalWins") == 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: action_kill_test SKARVELO_SIM SCRIPT [--random N] [--seed S]\n");
        return 2;
    }
    const std::string sim = argv[1], script = argv[2];
    int randomRuns = 10;
    unsigned seed = std::random_device{}();
    for (int a = 3; a + 1 < argc; a += 2) {
        std::string flag = argv[a];
        if (flag == "--random") randomRuns = std::atoi(argv[a + 1]);
        if (flag == "--seed") seed = static_cast<unsigned>(std::strtoul(argv[a + 1], nullptr, 10));
    }
    engine::Log::SetFile("");
    engine::Log::SetEchoToStderr(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "skarvelo-actions-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const std::string data = pattern + "/data";
    std::mt19937 random(seed);
    std::printf("action kill test: seed %u, folder %s\n", seed, pattern.c_str());
    std::fflush(stdout);  // not again in every child

    auto fresh = [&] {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    };
    auto fail = [&](const std::string& run, const std::string& what) {
        std::fprintf(stderr, "%s: %s\n", run.c_str(), what.c_str());
        std::error_code ec;
        std::filesystem::remove_all(pattern, ec);
        return 1;
    };

    // The whole run first: it must finish, with every action done.
    fresh();
    int status = 0;
    waitpid(Start(sim, script, data, 0), &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return fail("the whole run", "did not finish");
    if (std::string problem = Audit(data); !problem.empty()) return fail("the whole run", problem);
    if (!Won(data)) return fail("the whole run", "did not win the level");

    // Right after each commit, until a run outlives its kill point.
    int killed = 0;
    for (int n = 1;; ++n) {
        fresh();
        waitpid(Start(sim, script, data, n), &status, 0);
        if (!WIFSIGNALED(status)) break;
        ++killed;
        if (std::string problem = Audit(data); !problem.empty()) return fail("killed after commit " + std::to_string(n), problem);
    }
    // At random moments, most of them inside a commit or between the two halves of an action.
    for (int run = 0; run < randomRuns; ++run) {
        fresh();
        pid_t child = Start(sim, script, data, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 150000)(random)));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        if (std::string problem = Audit(data); !problem.empty()) return fail("random kill " + std::to_string(run), problem);
    }
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    std::printf("passed: %d kills after a commit, %d at random moments\n", killed, randomRuns);
    return killed > 5 ? 0 : 1;
}
