#include "engine/locale/Culture.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include <unicode/dcfmtsym.h>
#include <unicode/datefmt.h>
#include <unicode/decimfmt.h>
#include <unicode/uchar.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>
#include <unicode/unistr.h>

#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace engine {
namespace {

std::string& Override() {
    static std::string value;
    return value;
}

// The device's culture as last read, and the device's locale-change count it was read at: the
// timer asks every frame, and reading the locale walks the environment (or asks the system).
struct DeviceCulture {
    std::optional<unsigned> readAt;
    std::string name;
};
DeviceCulture& ReadDeviceCulture() {
    static DeviceCulture culture;
    return culture;
}

// Formatters are costly to make and the menus ask every frame, so keep one per culture.
std::map<std::string, std::unique_ptr<icu::NumberFormat>>& NumberFormats() {
    static std::map<std::string, std::unique_ptr<icu::NumberFormat>> formats;
    return formats;
}
std::map<std::string, std::optional<std::array<std::string, 10>>>& DigitSymbols() {
    static std::map<std::string, std::optional<std::array<std::string, 10>>> digits;
    return digits;
}
std::map<std::string, std::unique_ptr<icu::DateFormat>>& DateFormats() {
    static std::map<std::string, std::unique_ptr<icu::DateFormat>> formats;
    return formats;
}

std::string Resolve(const std::string& localeId) { return localeId.empty() ? Culture::Current() : localeId; }

// The cache owns the result, so the pointer is good only until Reset. A failed creation is stored
// as null too, which means the error is logged once per culture rather than on each call, and
// callers must check for null.
icu::NumberFormat* NumberFormatFor(const std::string& id) {
    auto& cache = NumberFormats();
    if (auto it = cache.find(id); it != cache.end()) return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(icu::Locale(id.c_str()), status));
    if (U_FAILURE(status) || !format) {
        Log::Error("Culture: no number format for culture '" + id + "' (" + u_errorName(status) + "), using plain digits");
        format.reset();
    } else {
        format->setGroupingUsed(true);
        format->setMinimumFractionDigits(0);
        format->setMaximumFractionDigits(0);
    }
    return cache.emplace(id, std::move(format)).first->second.get();
}

icu::DateFormat* DateFormatFor(const std::string& id) {
    auto& cache = DateFormats();
    if (auto it = cache.find(id); it != cache.end()) return it->second.get();
    // ICU's medium time is the time to the second without a zone name: the "long time" of the
    // general date-and-time form.
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kShort, icu::DateFormat::kMedium, icu::Locale(id.c_str())));
    if (!format) Log::Error("Culture: no date format for culture '" + id + "'");
    else format->setLenient(false);
    return cache.emplace(id, std::move(format)).first->second.get();
}

}  // namespace

std::string Culture::Current() {
    if (!Override().empty()) return Override();
    DeviceCulture& device = ReadDeviceCulture();
    if (device.readAt != Device::localeChanges()) {
        // A bare C or POSIX locale (CI, containers) has no culture of its own: write English.
        std::string name = Device::SystemLocale();
        if (name.empty() || name == "C" || name == "POSIX" || name == "c") name = "en_US";
        device.name = std::move(name);
        device.readAt = Device::localeChanges();
    }
    return device.name;
}

void Culture::SetCurrent(const std::string& localeId) {
    Override() = localeId;
    ReadDeviceCulture() = {};  // read the device again when the override goes
}

std::string Culture::FormatGroupedInteger(int64_t value, const std::string& localeId) {
    icu::NumberFormat* format = NumberFormatFor(Resolve(localeId));
    if (!format) return std::to_string(value);
    icu::UnicodeString text;
    format->format(value, text);
    std::string out;
    return text.toUTF8String(out);
}

std::string Culture::FormatInteger(int64_t value, const std::string& localeId) {
    // The digits come from the culture; only grouping is dropped.
    return LocaliseDigits(std::to_string(value), localeId);
}

namespace {

// A culture's ten digits in UTF-8, read once per culture (the timer asks every frame); nullptr when
// its format has no digit symbols.
const std::array<std::string, 10>* DigitsFor(const std::string& id) {
    auto [it, added] = DigitSymbols().try_emplace(id);
    if (added) {
        auto* decimal = dynamic_cast<icu::DecimalFormat*>(NumberFormatFor(id));
        if (const icu::DecimalFormatSymbols* symbols = decimal ? decimal->getDecimalFormatSymbols() : nullptr) {
            it->second.emplace();
            for (int d = 0; d < 10; ++d) symbols->getConstDigitSymbol(d).toUTF8String((*it->second)[d]);
        }
    }
    return it->second ? &*it->second : nullptr;
}

}  // namespace

std::string Culture::LocaliseDigits(const std::string& text, const std::string& localeId) {
    const std::array<std::string, 10>* found = DigitsFor(Resolve(localeId));
    if (!found) return text;
    const std::array<std::string, 10>& digits = *found;
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c >= '0' && c <= '9') out += digits[c - '0'];
        else out += c;
    }
    return out;
}

std::optional<int64_t> Culture::ParseInteger(const std::string& text) {
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(text);
    int64_t value = 0;
    bool negative = false, digits = false;
    for (int32_t i = 0; i < source.length();) {
        const UChar32 c = source.char32At(i);
        i += U16_LENGTH(c);
        if (const int32_t digit = u_charDigitValue(c); digit >= 0 && u_charType(c) == U_DECIMAL_DIGIT_NUMBER) {
            if (value > (INT64_MAX - digit) / 10) return std::nullopt;
            value = value * 10 + digit;
            digits = true;
        } else if ((c == '-' || c == 0x2212) && !digits && !negative) {
            negative = true;
        } else if (digits && (c == ',' || c == '.' || c == 0x066C || c == 0x00A0 || c == 0x202F || c == '\'' ||
                              c == 0x2019 || c == ' ')) {
            continue;  // group separators of the cultures we write in
        } else if (u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL) || c == 0x061C) {
            continue;  // direction marks some cultures put around numbers
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    return negative ? -value : value;
}

std::string Culture::FormatGeneralDateTime(double epochSeconds, const std::string& localeId) {
    icu::DateFormat* format = DateFormatFor(Resolve(localeId));
    if (!format) return {};
    icu::UnicodeString text;
    // ICU dates count milliseconds. Flooring first drops the fraction towards the past, even
    // before 1970: 12.7 becomes 12000 and -0.5 becomes -1000.
    format->format(std::floor(epochSeconds) * 1000.0, text);
    std::string out;
    return text.toUTF8String(out);
}

std::optional<double> Culture::ParseGeneralDateTime(const std::string& text, const std::string& localeId) {
    icu::DateFormat* format = DateFormatFor(Resolve(localeId));
    if (!format || text.empty()) return std::nullopt;
    icu::UnicodeString source = icu::UnicodeString::fromUTF8(text);
    icu::ParsePosition position(0);
    UDate millis = format->parse(source, position);
    // Parsing may stop early without an error, so the end position must also reach the end of the
    // text; trailing characters give no result.
    if (position.getErrorIndex() >= 0 || position.getIndex() != source.length()) return std::nullopt;
    return millis / 1000.0;
}

void Culture::Reset() {
    Override().clear();
    ReadDeviceCulture() = {};
    NumberFormats().clear();
    DigitSymbols().clear();
    DateFormats().clear();
}

}  // namespace engine
