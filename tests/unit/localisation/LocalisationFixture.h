#pragma once
// Shared set-up for the language service's tests: a fresh process state and language files held
// in memory, so each test says exactly which files exist.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "game/composition/ProcessState.h"
#include "game/localisation/Localisation.h"

namespace localisation_test {

class MemoryTextSource : public Localisationw::Scripts::TextResourceSource {
public:
    std::map<std::string, std::string> files;  // "Loki/English" -> XML text
    // Counts requests, including those for files that do not exist.
    int reads = 0;

    std::optional<std::string> LoadText(const std::string& name) override {
        ++reads;
        auto it = files.find(name);
        // No value means a missing file, while an empty string is a file that exists and fails to
        // parse.
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
};

// A subscriber that counts LanguageChanged notifications.
struct ChangeCounter {
    int count = 0;
    void OnLanguageChanged() { ++count; }
};

class LocalisationFixture : public ::testing::Test {
protected:
    using Localisation = Localisationw::Scripts::Localisation;
    using GameLanguage = Localisationw::Scripts::GameLanguage;

    void SetUp() override {
        game::ResetProcessState();
        engine::Log::SetEchoToStderr(false);
        engine::Log::ClearCaptured();
        _source = std::make_shared<MemoryTextSource>();
        Localisation::SetSource(_source);
    }
    void TearDown() override {
        game::ResetProcessState();
        engine::Log::SetEchoToStderr(true);
    }

    // Replaces an earlier file of the same language.
    void AddFile(const std::string& language, const std::string& xml) { _source->files["Loki/" + language] = xml; }

    static size_t ErrorCount() {
        size_t n = 0;
        for (const auto& line : engine::Log::Captured()) n += line.level == engine::LogLevel::Error;
        return n;
    }
    // Counts lines of every level, and a line once however often it holds the fragment.
    static size_t LinesContaining(std::string_view fragment) {
        size_t n = 0;
        for (const auto& line : engine::Log::Captured()) n += line.text.find(fragment) != std::string::npos;
        return n;
    }

    std::shared_ptr<MemoryTextSource> _source;
};

}  // namespace localisation_test
