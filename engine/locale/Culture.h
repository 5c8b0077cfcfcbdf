#pragma once
// Culture-aware text forms of numbers and dates (ICU). A culture is an ICU locale id such as
// "en_US", "de_DE" or "ar_EG"; by default the device's (from LANG / LC_ALL), overridable for
// tests and for players who switch it.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class Culture {
public:
    // The culture used when none is named: the device's, unless SetCurrent chose another.
    static std::string Current();
    // Empty goes back to the device's culture.
    static void SetCurrent(const std::string& localeId);

    // A whole number with the culture's group separators and no decimals (25000 -> "25,000" in
    // English, "25.000" in German). On a broken ICU set-up falls back to plain digits.
    static std::string FormatGroupedInteger(int64_t value, const std::string& localeId = {});

    // A whole number in the culture's own digits, without group separators ("1250", "١٢٥٠").
    static std::string FormatInteger(int64_t value, const std::string& localeId = {});
    // Replaces the digits 0-9 in `text` by the culture's digits, leaving everything else (a
    // countdown's colons, a plus sign) as it stands.
    static std::string LocaliseDigits(const std::string& text, const std::string& localeId = {});
    // Reads a whole number written in any decimal digit system, with an optional leading minus
    // sign; group separators of any culture are skipped. None when the text holds no number or
    // anything else.
    static std::optional<int64_t> ParseInteger(const std::string& text);

    // The culture's general date-and-time form: short date and time to the second, in the
    // device's time zone. `epochSeconds` counts from 1970-01-01 UTC.
    static std::string FormatGeneralDateTime(double epochSeconds, const std::string& localeId = {});
    // Reads text written by FormatGeneralDateTime in the same culture; none when the whole text
    // is not a date and time in that culture's form.
    static std::optional<double> ParseGeneralDateTime(const std::string& text, const std::string& localeId = {});

    // Drops the cached formatters (after the time zone or the device culture changed).
    static void Reset();
};

}  // namespace engine
