/*
 * Checks locale dependent text: whole numbers grouped in thousands, and date-times written out and
 * parsed back. Each call either names a locale or falls back to the current culture, which is
 * process-wide state and is therefore reset after every test. Parsing is strict, so text that does
 * not fit the named locale yields an empty optional instead of a guess.
 */
#include <gtest/gtest.h>

#include "engine/locale/Culture.h"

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
