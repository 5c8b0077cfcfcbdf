// The progress store under a killed process: a child writes values as fast as it can and reports
// each one on a pipe once the write call has returned; the parent kills it (SIGKILL) at a random
// moment. The next child, the writer itself, reopens the file with the log the kill left behind
// and checks, before writing anything, that it holds every value reported so far, exactly (floats
// by their bits). The parent never opens the file between kills; after the last one it checks
// SQLite's integrity and the values once more. The same file serves every run, so earlier runs
// must survive later kills.
//
//   store_kill_test [--runs N] [--seed S]
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/PrefsStore.h"
#include "engine/store/PrefsStoreFiles.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Expected {
    char type;  // 'i', 'f', 's'
    std::string value;
};

void Report(int fd, char type, const std::string& key, const std::string& value) {
    std::string line = std::string(1, type) + ' ' + key + ' ' + value + '\n';
    // One short write is atomic on a pipe: the parent never sees half a line as whole.
    if (write(fd, line.data(), line.size()) < 0) _exit(3);
}

// A float as its bits, so a value compares exactly, not through a printed rounding.
std::string Bits(float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    char text[16];
    std::snprintf(text, sizeof text, "%08x", bits);
    return text;
}

// What the store holds against what was reported; empty when everything is there.
std::string Compare(const engine::PrefsStore& store, const std::map<std::string, Expected>& expected, long counter) {
    for (const auto& [key, want] : expected) {
        std::string got = "missing";
        if (store.HasKey(key)) {
            if (want.type == 'i') got = std::to_string(store.GetInt(key, INT32_MIN));
            if (want.type == 'f') got = Bits(store.GetFloat(key, -1e9f));
            if (want.type == 's') got = store.GetString(key);
        }
        if (got != want.value) return key + " reported as " + want.value + ", stored as " + got;
    }
    // The counter only grows, and a child may have committed values it did not live to report;
    // anything below the last reported value would be a lost write.
    long stored = store.GetInt("counter", -1);
    if (stored < counter) return "counter reported as " + std::to_string(counter) + ", stored as " + std::to_string(stored);
    return {};
}

void SaveExpected(const std::string& file, const std::map<std::string, Expected>& expected, long counter) {
    std::ofstream out(file, std::ios::trunc);
    out << counter << '\n';
    for (const auto& [key, want] : expected) out << want.type << ' ' << key << ' ' << want.value << '\n';
}

void LoadExpected(const std::string& file, std::map<std::string, Expected>& expected, long& counter) {
    std::ifstream in(file);
    in >> counter;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        size_t space = line.find(' ', 2);
        expected[line.substr(2, space - 2)] = {line[0], line.substr(space + 1)};
    }
}

[[noreturn]] void WriteUntilKilled(const std::string& path, const std::string& expectedFile, int run, int fd) {
    engine::PrefsStore store(path);
    if (!store.IsPersistent()) _exit(2);
    // The writer reopened what the last kill left: everything reported before must be there.
    std::map<std::string, Expected> expected;
    long counter = -1;
    LoadExpected(expectedFile, expected, counter);
    if (std::string problem = Compare(store, expected, counter); !problem.empty()) {
        Report(fd, 'X', "reopened", problem);
        _exit(4);
    }
    Report(fd, 'V', "reopened", std::to_string(expected.size()));
    for (int i = 0;; ++i) {
        std::string suffix = std::to_string(run) + "_" + std::to_string(i);
        store.SetInt("i" + suffix, i * 7 - run);
        Report(fd, 'i', "i" + suffix, std::to_string(i * 7 - run));
        float f = static_cast<float>(i) * 0.1f + static_cast<float>(run) / 3.0f;
        store.SetFloat("f" + suffix, f);
        Report(fd, 'f', "f" + suffix, Bits(f));
        store.SetString("s" + suffix, "value " + suffix);
        Report(fd, 's', "s" + suffix, "value " + suffix);
        store.SetInt("counter", run * 1000000 + i);
        Report(fd, 'c', "counter", std::to_string(run * 1000000 + i));
    }
}

// Reads what the child reported until `deadline`, or until the pipe closes.
void ReadReports(int fd, std::string& pending, Clock::time_point deadline) {
    char buffer[4096];
    for (;;) {
        int wait =
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        if (wait < 0) wait = 0;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, wait) <= 0) return;
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return;
        pending.append(buffer, static_cast<size_t>(n));
        if (Clock::now() >= deadline) return;
    }
}

// Returns the writer's complaint about the file it reopened, if it made one.
std::string TakeLines(std::string& pending, std::map<std::string, Expected>& expected, long& counter) {
    std::string complaint;
    size_t start = 0, end;
    while ((end = pending.find('\n', start)) != std::string::npos) {
        std::string line = pending.substr(start, end - start);
        start = end + 1;
        size_t space = line.find(' ', 2);
        std::string key = line.substr(2, space - 2), value = line.substr(space + 1);
        if (line[0] == 'X') {
            complaint = value;
        } else if (line[0] == 'V') {
            continue;
        } else if (line[0] == 'c') {
            counter = std::stol(value);
        } else {
            expected[key] = {line[0], value};
        }
    }
    pending.erase(0, start);
    return complaint;
}

// After the last kill: the file is sound and holds everything, read by a fresh process's store.
bool FinalCheck(const std::string& path, const std::map<std::string, Expected>& expected, long counter) {
    if (!std::filesystem::exists(path) && expected.empty()) return true;
    std::string why;
    if (!engine::PassesIntegrityCheck(path, why)) {
        std::fprintf(stderr, "after the last kill: integrity check failed: %s\n", why.c_str());
        return false;
    }
    engine::PrefsStore store(path);
    std::string problem = store.IsPersistent() ? Compare(store, expected, counter) : "the store did not open";
    if (!problem.empty()) std::fprintf(stderr, "after the last kill: %s\n", problem.c_str());
    return problem.empty();
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 40;
    unsigned seed = std::random_device{}();
    for (int a = 1; a + 1 < argc; a += 2) {
        std::string flag = argv[a];
        if (flag == "--runs")
            runs = std::atoi(argv[a + 1]);
        else if (flag == "--seed")
            seed = static_cast<unsigned>(std::strtoul(argv[a + 1], nullptr, 10));
    }
    engine::Log::SetFile("");
    engine::Log::SetEchoToStderr(false);

    std::string pattern = (std::filesystem::temp_directory_path() / "skarvelo-kill-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const std::filesystem::path folder = pattern;
    const std::string path = (folder / "prefs.db").string();
    std::mt19937 random(seed);
    const std::string expectedFile = (folder / "reported.txt").string();
    std::printf("store kill test: %d runs, seed %u, file %s\n", runs, seed, path.c_str());
    std::fflush(stdout);  // not again in every child

    std::map<std::string, Expected> expected;
    long counter = -1;
    int verified = 0;
    bool ok = true;
    for (int run = 0; run < runs && ok; ++run) {
        SaveExpected(expectedFile, expected, counter);
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return 1;
        pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            WriteUntilKilled(path, expectedFile, run, pipeFds[1]);
        }
        close(pipeFds[1]);
        // Some kills land while the child is still opening the file, most while it writes.
        auto lifetime = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 25000)(random));
        std::string pending;
        ReadReports(pipeFds[0], pending, Clock::now() + lifetime);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ReadReports(pipeFds[0], pending, Clock::now() + std::chrono::milliseconds(200));
        close(pipeFds[0]);
        verified += pending.find("V reopened") != std::string::npos;
        std::string complaint = TakeLines(pending, expected, counter);
        if (!complaint.empty()) {
            std::fprintf(stderr, "run %d: the writer reopened the killed file and found %s\n", run, complaint.c_str());
            ok = false;
        } else if (WIFEXITED(status)) {
            std::fprintf(stderr, "run %d: the writer stopped by itself (exit %d)\n", run, WEXITSTATUS(status));
            ok = false;
        }
    }
    ok = ok && FinalCheck(path, expected, counter);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::printf("%s: %d reopenings by the writer checked, %zu reported values checked after the last kill\n",
                ok ? "passed" : "FAILED", verified, expected.size());
    // Many runs must get as far as checking what they reopened, or the test proves little.
    return ok && verified >= runs / 4 ? 0 : 1;
}
