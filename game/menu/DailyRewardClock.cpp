/*
 * Turns the age of the stored claim into a yes or no, and keeps the last text it parsed so that
 * repeated calls with the same text and culture cost only a comparison.
 */
#include "game/menu/DailyRewardClock.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/locale/Culture.h"

namespace game {

bool DailyRewardClock::IsAvailable(const std::optional<std::string>& storedClaim, double now,
                                   const std::string& culture) {
    // Stands when there is no readable claim: 86400 / 86400 truncates to 1, so the reward is
    // available. A claim 86399 seconds old truncates to 0 and must wait.
    double elapsed = SecondsPerDay;
    if (storedClaim) {
        std::optional<double> claimedAt = ReadClaim(*storedClaim, culture);
        if (claimedAt) elapsed = now - *claimedAt;
    }
    // Whole days, truncated towards zero: a clock set back before the claim waits a full day
    // after the claim.
    return std::trunc(elapsed / SecondsPerDay) > 0.0;
}

std::string DailyRewardClock::ClaimText(double now, const std::string& culture) {
    return engine::Culture::FormatGeneralDateTime(now, culture);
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
