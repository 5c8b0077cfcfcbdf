// The progress store: a read from the in-memory mirror, and a durable write (committed to the
// WAL file before the call returns). Besides Google Benchmark's mean, each benchmark reports the
// median and 99th percentile of single operations (reads are timed in batches of 1,000 because
// one read is shorter than the clock's resolution).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PrefsStore.h"

namespace {

using Clock = std::chrono::steady_clock;

class TempStoreFolder {
public:
    TempStoreFolder() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string that holds the final path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "skarvelo-bench-XXXXXX").string();
        _path = mkdtemp(pattern.data()) ? pattern : "/tmp";
    }
    ~TempStoreFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    std::string Db() const { return (_path / "prefs.db").string(); }

private:
    std::filesystem::path _path;
};

// The game's key set: about a hundred keys, indexed ones included.
std::vector<std::string> GameLikeKeys() {
    std::vector<std::string> keys = {"TotalCoins",         "MasterVolume", "Ookasoksadas_sdwWeewae09",
                                     "DefaultControlMode", "TryVehicle",   "TotalWins",
                                     "TotalLoses",         "TotalDeaths",  "SessionsCount"};
    for (int i = 0; i < 15; ++i) keys.push_back("LevelStatus_" + std::to_string(i));
    for (int i = 0; i < 10; ++i) keys.push_back("VehicleStatus_" + std::to_string(i));
    for (int i = 0; i < 10; ++i) keys.push_back("VehicleRemainingVideos_" + std::to_string(i));
    // The nine fixed names and 35 indexed ones make 44 keys, so this loop adds Other_0 to Other_55
    // to reach 100.
    for (int i = 0; keys.size() < 100; ++i) keys.push_back("Other_" + std::to_string(i));
    return keys;
}

void ReportPercentiles(benchmark::State& state, std::vector<double>& samplesNs, const char* unit, double scale) {
    if (samplesNs.empty()) return;
    std::sort(samplesNs.begin(), samplesNs.end());
    // The rank is rounded down: with 1,000 samples, 0.99 * 999 = 989.01 picks index 989. With five
    // samples the 99th percentile is index 3, not the largest.
    auto at = [&](double q) { return samplesNs[static_cast<size_t>(q * static_cast<double>(samplesNs.size() - 1))]; };
    state.counters[std::string("median_") + unit] = at(0.5) / scale;
    state.counters[std::string("p99_") + unit] = at(0.99) / scale;
}

void BM_PrefsStoreReadInt(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::PrefsStore store;
    auto keys = GameLikeKeys();
    for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i));
    // The views point into the strings of keys, so that vector must stay alive and unchanged while
    // they are used.
    std::vector<std::string_view> lookups(keys.begin(), keys.end());

    constexpr int kBatch = 1000;
    std::vector<double> perRead;
    size_t next = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        int sum = 0;
        // A batch of 1,000 reads makes ten full passes over the 100 keys, so next is back at 0
        // when it ends and every batch does the same lookups.
        for (int i = 0; i < kBatch; ++i) {
            sum += store.GetInt(lookups[next], -1);
            next = next + 1 == lookups.size() ? 0 : next + 1;
        }
        benchmark::DoNotOptimize(sum);
        // Each sample is the mean of one batch, so a single slow read is spread over a thousand
        // and the percentiles compare batches.
        perRead.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kBatch);
    }
    // One iteration is 1,000 reads, so the item count is what turns the library's throughput into
    // reads per second; its time column stays per batch.
    state.SetItemsProcessed(state.iterations() * kBatch);
    ReportPercentiles(state, perRead, "ns", 1.0);
}
BENCHMARK(BM_PrefsStoreReadInt);

// The stored level keys end at LevelStatus_14, so this lookup shares a prefix with real keys but
// finds none and takes the default.
void BM_PrefsStoreReadMissingKey(benchmark::State& state) {
    engine::PrefsStore store;
    for (const auto& key : GameLikeKeys()) store.SetInt(key, 1);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("LevelStatus_99", 0));
}
BENCHMARK(BM_PrefsStoreReadMissingKey);

// The value type is chosen at compile time, so no branch on it runs inside the timed section. Each
// write goes to the next of the 100 keys, and the percentiles come from timing every call on its
// own.
template <bool kString>
void DurableWrite(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    // Declared before the store so that it is destroyed after it: the database is closed before
    // its folder is removed.
    TempStoreFolder folder;
    engine::PrefsStore store(folder.Db());
    auto keys = GameLikeKeys();
    std::vector<double> perWrite;
    int value = 0;
    size_t next = 0;
    for (auto _ : state) {
        const std::string& key = keys[next];
        next = next + 1 == keys.size() ? 0 : next + 1;
        auto start = Clock::now();
        if constexpr (kString) {
            // The growing number makes each text differ from the last one stored under its key.
            // Building the string falls inside the timed section, so the string figure includes
            // it.
            store.SetString(key, "3/14/2025 5:07:09 PM #" + std::to_string(++value));
        } else {
            store.SetInt(key, ++value);  // always a new value, so every call reaches the file
        }
        perWrite.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    }
    // Marks the run as failed if the store has no file behind it, so that such timings are not
    // taken for durable writes.
    if (!store.IsPersistent()) state.SkipWithError("the store could not open its file");
    ReportPercentiles(state, perWrite, "us", 1000.0);
}

void BM_PrefsStoreDurableWriteInt(benchmark::State& state) {
    DurableWrite<false>(state);
}
void BM_PrefsStoreDurableWriteString(benchmark::State& state) {
    DurableWrite<true>(state);
}
BENCHMARK(BM_PrefsStoreDurableWriteInt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrefsStoreDurableWriteString)->Unit(benchmark::kMicrosecond);

void BM_PrefsStoreOpen(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    TempStoreFolder folder;
    {
        // The inner scope closes the seeding store before timing starts, so each timed open finds
        // a finished file with 100 keys.
        engine::PrefsStore seed(folder.Db());
        for (const auto& key : GameLikeKeys()) seed.SetInt(key, 1);
    }
    for (auto _ : state) {
        // The store is destroyed at the end of each pass, so the figure covers closing as well as
        // opening.
        engine::PrefsStore store(folder.Db());
        benchmark::DoNotOptimize(store.keyCount());
    }
}
BENCHMARK(BM_PrefsStoreOpen)->Unit(benchmark::kMicrosecond);

// A multi-key action (a purchase: coins, the bike, the last bike; a win: five keys) as one
// transaction, against the same writes committed one by one.
template <bool kTransaction>
void FiveKeyAction(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    TempStoreFolder folder;
    engine::PrefsStore store(folder.Db());
    const char* keys[] = {"TotalCoins", "TotalWins", "LevelStatus_3", "DefaultRateCounter", "LevelCompleteCounter"};
    int value = 0;
    for (auto _ : state) {
        ++value;
        if constexpr (kTransaction) {
            engine::PrefsStore::Transaction action(store);
            for (const char* key : keys) store.SetInt(key, value);
        } else {
            for (const char* key : keys) store.SetInt(key, value);
        }
    }
}
void BM_PrefsStoreFiveKeysOneTransaction(benchmark::State& state) {
    FiveKeyAction<true>(state);
}
void BM_PrefsStoreFiveKeysFiveCommits(benchmark::State& state) {
    FiveKeyAction<false>(state);
}
BENCHMARK(BM_PrefsStoreFiveKeysOneTransaction)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrefsStoreFiveKeysFiveCommits)->Unit(benchmark::kMicrosecond);

// What a frame pays for a write while another program holds the file's write lock: the write
// stays pending and the call returns after the short busy wait.
void BM_PrefsStoreWriteRefusedByABusyFile(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    TempStoreFolder folder;
    engine::PrefsStore store(folder.Db());
    store.SetInt("TotalCoins", 0);
    sqlite3* other = nullptr;
    sqlite3_open(folder.Db().c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    int value = 0;
    for (auto _ : state) store.SetInt("TotalCoins", ++value);
    if (store.PendingWrites() != 1) state.SkipWithError("the write was not refused");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}
BENCHMARK(BM_PrefsStoreWriteRefusedByABusyFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
