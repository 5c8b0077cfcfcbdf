#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/locale/Culture.h"
#include "game/localisation/LocalNumbers.h"
#include "game/localisation/Localisation.h"

namespace {

class CultureTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Culture::Reset(); }
};

struct PriceCase {
    const char* locale;
    int64_t value;
    const char* expected;
};

// 999 and 0 cover numbers too short for a separator, and 1250000 covers a number that needs two.
TEST_F(CultureTest, GroupsPricesInTheCulturesForm) {
    const PriceCase cases[] = {
        {"en_US", 25000, "25,000"},
        {"en_US", 0, "0"},
        {"en_US", 999, "999"},
        {"en_US", 1250000, "1,250,000"},
        {"de_DE", 25000, "25.000"},
        // Arabic writes Arabic-Indic digits with the Arabic thousands separator.
        {"ar_EG", 25000, "\u0662\u0665\u066c\u0660\u0660\u0660"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::Culture::FormatGroupedInteger(c.value, c.locale), c.expected) << c.locale << " " << c.value;
}

TEST_F(CultureTest, CurrentCultureIsUsedWhenNoneIsNamed) {
    engine::Culture::SetCurrent("de_DE");
    EXPECT_EQ(engine::Culture::Current(), "de_DE");
    EXPECT_EQ(engine::Culture::FormatGroupedInteger(25000), "25.000");
}

// The device's culture is kept between frames, but a device override set or dropped (the cheat
// panel, tests) and a culture chosen and cleared are seen at once.
TEST_F(CultureTest, DeviceCultureFollowsEveryOverride) {
    engine::Device::SetLocaleOverride("ar_EG");
    EXPECT_EQ(engine::Culture::Current(), "ar_EG");
    EXPECT_EQ(engine::Culture::Current(), "ar_EG");
    engine::Device::SetLocaleOverride("de_CH");
    EXPECT_EQ(engine::Culture::Current(), "de_CH");
    engine::Culture::SetCurrent("tr_TR");
    EXPECT_EQ(engine::Culture::Current(), "tr_TR");
    engine::Culture::SetCurrent("");
    EXPECT_EQ(engine::Culture::Current(), "de_CH");
    engine::Device::SetLocaleOverride("C");  // says nothing: English
    EXPECT_EQ(engine::Culture::Current(), "en_US");
    engine::Device::SetLocaleOverride(std::nullopt);
}

// The text holds whole seconds, so 1798000000.75 must come back as 1798000000.0, cut down and not
// rounded up to the next second.
TEST_F(CultureTest, GeneralDateTimeReadsBackToTheSecond) {
    const double moment = 1798000000.75;  // a Tuesday in 2026, with a fraction that must drop
    for (const char* locale : {"en_US", "de_DE", "ar_EG", "ja_JP"}) {
        std::string text = engine::Culture::FormatGeneralDateTime(moment, locale);
        ASSERT_FALSE(text.empty()) << locale;
        auto back = engine::Culture::ParseGeneralDateTime(text, locale);
        ASSERT_TRUE(back.has_value()) << locale << ": " << text;
        EXPECT_DOUBLE_EQ(*back, 1798000000.0) << locale << ": " << text;
    }
}

// German dates put the day first and use dots, so the US form must refuse them.
TEST_F(CultureTest, DateTextOfAnotherCultureOrGarbageIsNotRead) {
    std::string german = engine::Culture::FormatGeneralDateTime(1798000000.0, "de_DE");
    EXPECT_FALSE(engine::Culture::ParseGeneralDateTime(german, "en_US").has_value()) << german;
    EXPECT_FALSE(engine::Culture::ParseGeneralDateTime("", "en_US").has_value());
    EXPECT_FALSE(engine::Culture::ParseGeneralDateTime("yesterday", "en_US").has_value());
    std::string english = engine::Culture::FormatGeneralDateTime(1798000000.0, "en_US");
    // A valid date at the start is not enough; the whole text has to match.
    EXPECT_FALSE(engine::Culture::ParseGeneralDateTime(english + " trailing", "en_US").has_value());
}

}  // namespace

// The game writes every number in the culture of its language, and reads its own numbers back.
namespace numbers {

using Localisationw::Scripts::GameLanguage;
using Localisationw::Scripts::LocalNumbers;
using Localisationw::Scripts::Localisation;

class LocalNumbersTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Culture::SetCurrent("en_US"); }   // the device speaks English
    void TearDown() override {
        Localisation::Reset();
        engine::Culture::Reset();
    }
};

TEST_F(LocalNumbersTest, EachLanguageWritesItsCulturesDigitsAndSeparators) {
    struct Case {
        GameLanguage language;
        const char *integer, *grouped, *countdown;
    };
    const Case cases[] = {
        {GameLanguage::English, "1250", "25,000", "01:35:42"},
        {GameLanguage::German, "1250", "25.000", "01:35:42"},
        {GameLanguage::Arabic, "\u0661\u0662\u0665\u0660", "\u0662\u0665\u066C\u0660\u0660\u0660",
         "\u0660\u0661:\u0663\u0665:\u0664\u0662"},
        {GameLanguage::Turkish, "1250", "25.000", "01:35:42"},
    };
    for (const Case& c : cases) {
        Localisation::CurrentLanguage = c.language;
        Localisation::LoadLanguage();
        SCOPED_TRACE(Localisationw::Scripts::GameLanguageName(c.language));
        EXPECT_EQ(LocalNumbers::Integer(1250), c.integer);
        EXPECT_EQ(LocalNumbers::Grouped(25000), c.grouped);
        EXPECT_EQ(LocalNumbers::Digits("01:35:42"), c.countdown);
        EXPECT_EQ(LocalNumbers::Read(LocalNumbers::Integer(1250)), 1250);
        EXPECT_EQ(LocalNumbers::Read(LocalNumbers::Grouped(25000)), 25000);
        EXPECT_EQ(LocalNumbers::Read(LocalNumbers::Integer(-40)), -40);
    }
}

TEST_F(LocalNumbersTest, TheDevicesOwnCultureWinsWhenItSpeaksTheLanguage) {
    engine::Culture::SetCurrent("de_CH");
    Localisation::CurrentLanguage = GameLanguage::German;
    Localisation::LoadLanguage();
    EXPECT_EQ(LocalNumbers::Culture(), "de_CH");
    EXPECT_EQ(LocalNumbers::Grouped(25000), "25\u2019000");
}

TEST_F(LocalNumbersTest, ReadingRefusesWhatIsNoNumber) {
    for (const char* text : {"", "abc", "12a", "1-2", "--3", "^0"}) EXPECT_EQ(LocalNumbers::Read(text, -7), -7) << text;
    EXPECT_EQ(LocalNumbers::Read("99999999999999999999999", -7), -7) << "too large for the counter";
}

}  // namespace numbers
