// The language service: time to load and index each shipped language file, and one lookup.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "game/localisation/Localisation.h"
#include "BuildPaths.h"

namespace {

using Localisationw::Scripts::GameLanguage;
using Localisationw::Scripts::Localisation;

// Reads each file once and serves it from memory, so the figure is parsing and indexing, not the disk.
class CachedSource : public Localisationw::Scripts::TextResourceSource {
public:
    // The first request for a name stores whatever the disk returned, an empty optional included,
    // so a file that could not be read is not tried again. The text is returned by value, so
    // copying it counts towards the load time.
    std::optional<std::string> LoadText(const std::string& name) override {
        auto it = _cache.find(name);
        if (it == _cache.end()) it = _cache.emplace(name, _disk.LoadText(name)).first;
        return it->second;
    }

private:
    Localisationw::Scripts::FolderTextSource _disk{SKARVELO_CONTENT_DIR};
    std::map<std::string, std::optional<std::string>> _cache;
};

// Each call installs a new, empty cache, and the source has to be in place before the load that
// reads through it. That load runs outside the timed loops and pulls the text off the disk, so the
// timed loads that follow find it in memory.
void Prepare(GameLanguage language) {
    engine::Log::SetEchoToStderr(false);
    Localisation::Reset();
    Localisation::SetSource(std::make_shared<CachedSource>());
    Localisation::CurrentLanguage = language;
    Localisation::LoadLanguage();
}

void BM_LoadLanguage(benchmark::State& state) {
    auto language = static_cast<GameLanguage>(state.range(0));
    Prepare(language);
    for (auto _ : state) {
        Localisation::LoadLanguage();
        benchmark::DoNotOptimize(Localisation::EntryCount());
    }
    state.SetLabel(std::string(Localisationw::Scripts::GameLanguageName(language)));
}
BENCHMARK(BM_LoadLanguage)
    ->Arg(static_cast<int>(GameLanguage::English))
    ->Arg(static_cast<int>(GameLanguage::Arabic))
    ->Arg(static_cast<int>(GameLanguage::Russian))
    ->Arg(static_cast<int>(GameLanguage::Spanish))
    ->Arg(static_cast<int>(GameLanguage::French))
    ->Arg(static_cast<int>(GameLanguage::German))
    ->Arg(static_cast<int>(GameLanguage::Portuguese))
    ->Arg(static_cast<int>(GameLanguage::Turkish))
    ->Unit(benchmark::kMicrosecond);

void BM_GetString(benchmark::State& state) {
    Prepare(GameLanguage::Arabic);
    const char* keys[] = {"PLAY", "LEVEL COMPLETE", "CONTINUE FROM CHECKPOINT", "NOT ENOUGH COINS"};
    size_t i = 0;
    // The mask cycles through the four keys, so lookup 5 takes keys[1]. It works because four is a
    // power of two; a fifth key would never be reached with this mask.
    for (auto _ : state) benchmark::DoNotOptimize(Localisation::GetString(keys[i++ & 3]));
}
BENCHMARK(BM_GetString);

}  // namespace

BENCHMARK_MAIN();
