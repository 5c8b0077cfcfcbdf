// The device's language as the game's list names it.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "game/localisation/DeviceLanguage.h"
#include "unit/localisation/LocalisationFixture.h"

namespace localisation_test {
namespace {

using Localisationw::Scripts::DeviceLanguage;
using Localisationw::Scripts::GameLanguageCount;
using Localisationw::Scripts::GameLanguageFromName;
using Localisationw::Scripts::GameLanguageName;

class DeviceLanguageTest : public LocalisationFixture {};

TEST_F(DeviceLanguageTest, PhoneStyleLocalesMapToTheirLanguage) {
    // The language may come alone, with a region or with a script, joined by an underscore or a
    // hyphen, and an encoding or modifier may follow. Chinese needs the second part: CN and Hans
    // give Simplified, TW and Hant Traditional, and a bare "zh" the general entry. Languages
    // absent from the list, such as "sw", give Unknown rather than English.
    const std::pair<const char*, GameLanguage> cases[] = {
        {"ar", GameLanguage::Arabic},
        {"ar_EG.UTF-8", GameLanguage::Arabic},
        {"pt", GameLanguage::Portuguese},
        {"pt_BR", GameLanguage::Portuguese},
        {"en_US", GameLanguage::English},
        {"ru_RU", GameLanguage::Russian},
        {"tr_TR", GameLanguage::Turkish},
        {"es-419", GameLanguage::Spanish},
        {"zh_CN", GameLanguage::ChineseSimplified},
        {"zh_Hans", GameLanguage::ChineseSimplified},
        {"zh_TW", GameLanguage::ChineseTraditional},
        {"zh_Hant", GameLanguage::ChineseTraditional},
        {"zh", GameLanguage::Chinese},
        {"nb_NO", GameLanguage::Norwegian},
        {"sr_RS@latin", GameLanguage::SerboCroatian},
        {"hi_IN", GameLanguage::Hindi},
        {"sw_KE", GameLanguage::Unknown},
        {"fa_IR", GameLanguage::Unknown},
    };
    for (auto [locale, language] : cases) {
        engine::Device::SetLocaleOverride(locale);
        EXPECT_EQ(DeviceLanguage(), language) << locale;
    }
}

TEST_F(DeviceLanguageTest, GameListMirrorsThePlatformsMemberForMember) {
    // Fixed numbers catch an entry inserted or moved in the game's list, which would shift all
    // that follow it.
    EXPECT_EQ(static_cast<int>(GameLanguage::Afrikaans), 0);
    EXPECT_EQ(static_cast<int>(GameLanguage::Arabic), 1);
    EXPECT_EQ(static_cast<int>(GameLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(GameLanguage::SerboCroatian), 31);
    EXPECT_EQ(static_cast<int>(GameLanguage::Unknown), 43);
    for (int i = 0; i < GameLanguageCount; ++i) {
        auto language = static_cast<GameLanguage>(i);
        // The same number is cast to both enums, so equal names at each index mean that one can be
        // converted to the other by value.
        EXPECT_EQ(GameLanguageName(language), engine::SystemLanguageName(static_cast<engine::SystemLanguage>(i))) << i;
        // Going from value to name and back must return the same value, which also rules out two
        // languages sharing a name.
        EXPECT_EQ(GameLanguageFromName(GameLanguageName(language)), language) << i;
    }
    EXPECT_EQ(GameLanguageName(GameLanguage::ChineseTraditional), "ChineseTraditional");
    // Lookup is exact: neither different case nor a file extension is accepted.
    EXPECT_FALSE(GameLanguageFromName("english"));
    EXPECT_FALSE(GameLanguageFromName("English.xml"));
}

TEST_F(DeviceLanguageTest, UnknownDeviceLanguageGetsTheEnglishWordsButStaysUnknown) {
    // Only an English file exists, so the words can come from nowhere else.
    AddFile("English", R"(<r><string name="PLAY">Play</string></r>)");
    engine::Device::SetLocaleOverride("sw_KE");
    // Nothing has loaded a language explicitly; asking for a string has to trigger detection and
    // loading.
    EXPECT_EQ(Localisation::GetString("PLAY"), "Play");
    // The fallback changes the words, not the recorded language, so code reading CurrentLanguage
    // must be ready for Unknown.
    EXPECT_EQ(Localisation::CurrentLanguage, GameLanguage::Unknown);
    EXPECT_TRUE(engine::Log::Contains("LoadLanguage: Unknown"));
    EXPECT_TRUE(engine::Log::Contains("Файл с языком Unknown не найден, загружен стандартный: English"));
}

}  // namespace
}  // namespace localisation_test
