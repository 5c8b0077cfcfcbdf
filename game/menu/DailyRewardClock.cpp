#include "game/menu/DailyRewardClock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/locale/Culture.h"

namespace game {

bool DailyRewardClock::IsAvailable(const std::optional<std::string>& storedClaim, double now,
                                   const std::string& culture) {
    return IsAvailable(storedClaim, std::nullopt, now, culture);
}

bool DailyRewardClock::IsAvailable(const std::optional<std::string>& storedClaim,
                                   const std::optional<std::string>& invariantClaim, double now,
                                   const std::string& culture) {
    double elapsed = SecondsPerDay;
    std::optional<double> claimedAt = invariantClaim ? ReadInvariant(*invariantClaim) : std::nullopt;
    if (!claimedAt && storedClaim) claimedAt = ReadClaim(*storedClaim, culture);
    if (claimedAt) elapsed = now - *claimedAt;
    // Whole days, truncated towards zero: a clock set back before the claim waits a full day
    // after the claim.
    return std::trunc(elapsed / SecondsPerDay) > 0.0;
}

std::string DailyRewardClock::ClaimText(double now, const std::string& culture) {
    return engine::Culture::FormatGeneralDateTime(now, culture);
}

std::string DailyRewardClock::InvariantText(double now) {
    std::time_t seconds = static_cast<std::time_t>(std::floor(now));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::optional<double> DailyRewardClock::ReadInvariant(const std::string& text) {
    std::tm utc{};
    char zone = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%c", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour,
                    &utc.tm_min, &utc.tm_sec, &zone, &extra) != 7 ||
        zone != 'Z')
        return std::nullopt;
    if (utc.tm_mon < 1 || utc.tm_mon > 12 || utc.tm_mday < 1 || utc.tm_mday > 31 || utc.tm_hour > 23 ||
        utc.tm_min > 59 || utc.tm_sec > 60)
        return std::nullopt;
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    return static_cast<double>(timegm(&utc));
}

std::optional<double> DailyRewardClock::ReadClaim(const std::string& text, const std::string& culture) {
    // A failed read is remembered too, so a bad text is not logged again on each call. _hasRead
    // keeps the very first call from matching fields that were never filled.
    if (_hasRead && text == _readText && culture == _readCulture) return _readMoment;
    _hasRead = true;
    _readText = text;
    _readCulture = culture;
    _readMoment = engine::Culture::ParseGeneralDateTime(text, culture);
    if (!_readMoment)
        engine::Log::Error("Daily reward: the last claim \"" + text + "\" is not a date and time in culture " + culture +
                           "; the reward counts as available and the next claim replaces it");
    return _readMoment;
}

}  // namespace game
