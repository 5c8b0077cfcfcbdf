// Turning the system locale into a language, the way the phone's language setting would.
#include <gtest/gtest.h>

#include "game/localisation/DeviceLanguage.h"
#include "unit/localisation/LocalisationFixture.h"

namespace Localisationw::Scripts {
namespace {

TEST(DeviceLanguageTest, LocaleNamesMapToTheirLanguage) {
    const std::pair<const char*, GameLanguage> cases[] = {
        {"ar", GameLanguage::Arabic},
        {"ar_EG.UTF-8", GameLanguage::Arabic},
        {"pt", GameLanguage::Portuguese},
        {"pt_BR.UTF-8", GameLanguage::Portuguese},
        {"en_US.UTF-8", GameLanguage::English},
        {"EN-gb", GameLanguage::English},
        {"de_AT@euro", GameLanguage::German},
        {"ru_RU.KOI8-R", GameLanguage::Russian},
        {"tr_TR", GameLanguage::Turkish},
        {"es-419", GameLanguage::Spanish},
        {"fr_CA", GameLanguage::French},
        {"zh_CN", GameLanguage::ChineseSimplified},
        {"zh_SG.GB2312", GameLanguage::ChineseSimplified},
        {"zh-Hans", GameLanguage::ChineseSimplified},
        {"zh-Hans-HK", GameLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", GameLanguage::ChineseTraditional},
        {"zh_HK", GameLanguage::ChineseTraditional},
        {"zh-Hant", GameLanguage::ChineseTraditional},
        {"zh", GameLanguage::Chinese},
        {"nb_NO", GameLanguage::Norwegian},
        {"nn_NO", GameLanguage::Norwegian},
        {"he_IL", GameLanguage::Hebrew},
        {"iw", GameLanguage::Hebrew},
        {"id_ID", GameLanguage::Indonesian},
        {"sr_RS@latin", GameLanguage::SerboCroatian},
        {"hr_HR", GameLanguage::SerboCroatian},
        {"hi_IN", GameLanguage::Hindi},
        {"vi_VN", GameLanguage::Vietnamese},
        {"fo_FO", GameLanguage::Faroese},
        {"eu_ES", GameLanguage::Basque},
        {"C", GameLanguage::English},
        {"C.UTF-8", GameLanguage::English},
        {"POSIX", GameLanguage::English},
        {"sw_KE", GameLanguage::Unknown},
        {"fa_IR", GameLanguage::Unknown},
        {"", GameLanguage::Unknown},
        {"_US", GameLanguage::Unknown},
    };
    for (auto [locale, language] : cases) EXPECT_EQ(LanguageFromLocale(locale), language) << '"' << locale << '"';
}

TEST(DeviceLanguageTest, LanguageListWinsOverTheLocaleVariables) {
    localisation_test::ScopedEnv list("LANGUAGE", "tr:en_US");
    localisation_test::ScopedEnv all("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(SystemLocaleName(), "tr");
    EXPECT_EQ(DeviceLanguage(), GameLanguage::Turkish);
}

TEST(DeviceLanguageTest, LocaleVariablesAreReadInGettextOrder) {
    localisation_test::ScopedEnv list("LANGUAGE", "");
    localisation_test::ScopedEnv all("LC_ALL", "");
    localisation_test::ScopedEnv messages("LC_MESSAGES", "fr_FR.UTF-8");
    localisation_test::ScopedEnv lang("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(DeviceLanguage(), GameLanguage::French);
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(DeviceLanguage(), GameLanguage::Russian);
}

TEST(DeviceLanguageTest, MemberNamesRoundTripWithTheirNumbers) {
    EXPECT_EQ(static_cast<int>(GameLanguage::Afrikaans), 0);
    EXPECT_EQ(static_cast<int>(GameLanguage::Arabic), 1);
    EXPECT_EQ(static_cast<int>(GameLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(GameLanguage::SerboCroatian), 31);
    EXPECT_EQ(static_cast<int>(GameLanguage::Unknown), 43);
    for (int i = 0; i < GameLanguageCount; ++i) {
        auto language = static_cast<GameLanguage>(i);
        EXPECT_EQ(GameLanguageFromName(GameLanguageName(language)), language) << i;
    }
    EXPECT_EQ(GameLanguageName(GameLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_FALSE(GameLanguageFromName("english"));
    EXPECT_FALSE(GameLanguageFromName("English.xml"));
}

}  // namespace
}  // namespace Localisationw::Scripts
