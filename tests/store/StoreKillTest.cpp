// The progress store under a killed process: a child writes values as fast as it can and reports
// each one on a pipe once the write call has returned; the parent kills it (SIGKILL) at a random
// moment, then checks that the file passes SQLite's integrity check and holds every value the
// child reported. The same file is used for every run, so earlier runs must survive later kills.
//
//   store_kill_test [--runs N] [--seed S]
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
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

[[noreturn]] void WriteUntilKilled(const std::string& path, int run, int fd) {
    engine::PrefsStore store(path);
    if (!store.IsPersistent()) _exit(2);
    for (int i = 0;; ++i) {
        std::string suffix = std::to_string(run) + "_" + std::to_string(i);
        store.SetInt("i" + suffix, i * 7 - run);
        Report(fd, 'i', "i" + suffix, std::to_string(i * 7 - run));
        float f = static_cast<float>(i) * 0.25f + static_cast<float>(run);
        store.SetFloat("f" + suffix, f);
        Report(fd, 'f', "f" + suffix, std::to_string(f));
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

void TakeLines(std::string& pending, std::map<std::string, Expected>& expected, long& counter) {
    size_t start = 0, end;
    while ((end = pending.find('\n', start)) != std::string::npos) {
        std::string line = pending.substr(start, end - start);
        start = end + 1;
        size_t space = line.find(' ', 2);
        std::string key = line.substr(2, space - 2), value = line.substr(space + 1);
        if (line[0] == 'c') {
            counter = std::stol(value);
        } else {
            expected[key] = {line[0], value};
        }
    }
    pending.erase(0, start);
}

bool Check(const std::string& path, const std::map<std::string, Expected>& expected, long counter, int run) {
    // Killed before it made the file: nothing can have been reported yet.
    if (!std::filesystem::exists(path) && expected.empty() && counter < 0) return true;
    std::string why;
    if (!engine::PassesIntegrityCheck(path, why)) {
        std::fprintf(stderr, "run %d: integrity check failed: %s\n", run, why.c_str());
        return false;
    }
    engine::PrefsStore store(path);
    if (!store.IsPersistent()) {
        std::fprintf(stderr, "run %d: the store did not open\n", run);
        return false;
    }
    for (const auto& [key, want] : expected) {
        std::string got;
        if (want.type == 'i') got = store.HasKey(key) ? std::to_string(store.GetInt(key, INT32_MIN)) : "missing";
        if (want.type == 'f') got = store.HasKey(key) ? std::to_string(store.GetFloat(key, -1e9f)) : "missing";
        if (want.type == 's') got = store.HasKey(key) ? store.GetString(key) : "missing";
        if (got != want.value) {
            std::fprintf(stderr, "run %d: %s reported as %s, stored as %s\n", run, key.c_str(), want.value.c_str(),
                         got.c_str());
            return false;
        }
    }
    // The counter only grows, and a child may have committed values it did not live to report;
    // anything below the last reported value would be a lost write.
    long stored = store.GetInt("counter", -1);
    if (stored < counter || stored > run * 1000000L + 999999) {
        std::fprintf(stderr, "run %d: counter reported as %ld, stored as %ld\n", run, counter, stored);
        return false;
    }
    return true;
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
    std::printf("store kill test: %d runs, seed %u, file %s\n", runs, seed, path.c_str());

    std::map<std::string, Expected> expected;
    long counter = -1;
    size_t lastCount = 0;
    bool ok = true;
    for (int run = 0; run < runs && ok; ++run) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return 1;
        pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            WriteUntilKilled(path, run, pipeFds[1]);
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
        if (WIFEXITED(status)) {
            std::fprintf(stderr, "run %d: the writer stopped by itself (exit %d)\n", run, WEXITSTATUS(status));
            ok = false;
            break;
        }
        TakeLines(pending, expected, counter);
        ok = Check(path, expected, counter, run);
        lastCount = expected.size();
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::printf("%s: %zu reported values checked after the last kill\n", ok ? "passed" : "FAILED", lastCount);
    return ok ? 0 : 1;
}
