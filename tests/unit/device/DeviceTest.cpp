/*
 * Checks language detection, link opening, sharing and quitting, all of which go through static
 * calls and process-wide state. The fixture saves and unsets four locale variables before each
 * test, so results do not depend on the machine's own settings, and puts them back afterwards.
 * Language tests then set variables one at a time, while the link test installs an opener that
 * records links instead of launching them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/platform/EventPump.h"

using engine::Device;
using engine::SystemLanguage;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        Device::Reset();
        engine::Log::ClearCaptured();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            // A null result is kept as nullopt, so TearDown can tell a variable that was unset
            // from one set to an empty string. The text is copied before unsetenv, since the
            // pointer from getenv need not stay valid after the environment changes.
            _saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : _saved)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        Device::Reset();
        engine::EventPump::ClearQuitRequest();
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

// Sources are set in rising order of priority, so each new one must win over those before it:
// LANG, LC_ALL, LANGUAGE, then the explicit override. Dropping the override falls back to
// LANGUAGE, where the list "ru:en" yields its first entry, "ru".
TEST_F(DeviceTest, LocaleComesFromTheFirstVariableThatSaysSomething) {
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(Device::SystemLocale(), "de_DE");
    setenv("LC_MESSAGES", "C", 1);  // says nothing about a language
    EXPECT_EQ(Device::SystemLocale(), "de_DE");
    setenv("LC_ALL", "ar_EG.UTF-8", 1);
    EXPECT_EQ(Device::SystemLocale(), "ar_EG");
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Arabic);
    setenv("LANGUAGE", "ru:en", 1);
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Russian);
    Device::SetLocaleOverride("zh_TW");
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::ChineseTraditional);
    Device::SetLocaleOverride(std::nullopt);
    EXPECT_EQ(Device::SystemLocale(), "ru");
}

TEST_F(DeviceTest, LocalesMapToTheSystemLanguageList) {
    struct Case {
        const char* locale;
        SystemLanguage language;
        const char* name;
    };
    // The rows cover both separators, a script subtag (Hant selects Traditional), an @ modifier,
    // the older code iw for Hebrew and mixed case. Unrecognised and empty locales both give
    // Unknown.
    const Case cases[] = {
        {"en_US", SystemLanguage::English, "English"},
        {"ar", SystemLanguage::Arabic, "Arabic"},
        {"pt-BR", SystemLanguage::Portuguese, "Portuguese"},
        {"zh_CN", SystemLanguage::ChineseSimplified, "ChineseSimplified"},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional, "ChineseTraditional"},
        {"zh", SystemLanguage::Chinese, "Chinese"},
        {"sr@latin", SystemLanguage::SerboCroatian, "SerboCroatian"},
        {"nb_NO", SystemLanguage::Norwegian, "Norwegian"},
        {"iw_IL", SystemLanguage::Hebrew, "Hebrew"},
        {"HI_in", SystemLanguage::Hindi, "Hindi"},
        {"tlh", SystemLanguage::Unknown, "Unknown"},
        {"", SystemLanguage::Unknown, "Unknown"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::LanguageFromLocale(c.locale), c.language) << c.locale;
        EXPECT_EQ(engine::SystemLanguageName(c.language), c.name) << c.locale;
    }
    // Pins two numeric values, so inserting or reordering enumerators ahead of them is noticed
    // here.
    EXPECT_EQ(int(SystemLanguage::English), 10);
    EXPECT_EQ(int(SystemLanguage::Unknown), 43);
}

TEST_F(DeviceTest, OnlyPlainWebAndMailAddressesOpen) {
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const char* allowed[] = {"https://play.example.com/store/apps/details?id=com.quendrix.android.marovane",
                             "http://example.com", "mailto:team@example.com", "HTTPS://EXAMPLE.COM"};
    const char* refused[] = {
        "file:///etc/passwd",     "javascript:alert(1)", "https://x.com/a b", "https://x.com/$(reboot)'",
        "https://x.com/\n--flag", "-https://x.com",      "https://",          "",
        "xdg-open https://x.com"};
    for (const char* url : allowed) EXPECT_TRUE(Device::OpenURL(url)) << url;
    for (const char* url : refused) EXPECT_FALSE(Device::OpenURL(url)) << url;
    // Four accepted links give four recorded calls, so no refused string reached the opener.
    EXPECT_EQ(opened.size(), std::size(allowed));
    EXPECT_TRUE(engine::Log::Contains("refused"));
}

TEST_F(DeviceTest, ShareOnADesktopPutsTheTextOnTheClipboard) {
    Device::SetClipboardText("old");
    EXPECT_EQ(Device::GetClipboardText(), "old");
    EXPECT_TRUE(Device::ShareText("Heyy!!", "Come and ride", "Share download link"));
    EXPECT_EQ(Device::GetClipboardText(), "Come and ride");
    EXPECT_TRUE(engine::Log::Contains("Share download link"));
}

TEST_F(DeviceTest, QuitRaisesTheWindowQuitRequest) {
    bool heard = false;
    const int id = engine::EventPump::AddListener([&](const SDL_Event&) { heard = true; });
    EXPECT_FALSE(Device::quitRequested());
    Device::Quit();
    // No frame or event poll runs after Quit, so the flag and the listener must both respond
    // within that call.
    EXPECT_TRUE(Device::quitRequested());
    EXPECT_TRUE(heard);
    // The listener captures a local by reference and must be gone before the test returns.
    engine::EventPump::RemoveListener(id);
}

}  // namespace
