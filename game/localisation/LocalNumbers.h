#pragma once
// Every number the player reads goes through here, so one screen speaks one digit system: the
// culture of the game's language (the device's own culture when it speaks that language, so a
// Swiss German keeps his separators; otherwise the language's usual culture). Arabic gets the
// Arabic-Indic digits of its culture, on the HUD, the popups, the level list and the garage alike.
#include <cstdint>
#include <string>

namespace Localisationw::Scripts {

class LocalNumbers {
public:
    // The culture numbers are written in now ("de_DE", "ar_EG"...).
    static std::string Culture();
    // A whole number in the culture's digits, no group separators ("1250", "١٢٥٠").
    static std::string Integer(int64_t value);
    // A whole number with the culture's group separators ("25,000", "25.000", "٢٥٬٠٠٠").
    static std::string Grouped(int64_t value);
    // The digits of an already formed text (a countdown "01:35:42") in the culture's digits.
    static std::string Digits(const std::string& text);
    // Reads back what Integer or Grouped wrote (in any culture); `fallback` when it is no number.
    static int64_t Read(const std::string& text, int64_t fallback = 0);
};

}  // namespace Localisationw::Scripts
