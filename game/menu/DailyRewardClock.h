#pragma once
// Decides whether the daily reward can be claimed, from the claim time stored as text in the
// culture's general date-and-time form. The text is read once per change, not once per frame,
// and text that cannot be read (the device's culture changed since the claim) counts as no
// claim: the reward is available, one line is logged, and the next claim overwrites it.
#include <optional>
#include <string>

namespace game {

class DailyRewardClock {
public:
    static constexpr double SecondsPerDay = 24.0 * 60.0 * 60.0;

    // `storedClaim` is the stored text, or none when nothing was ever claimed.
    bool IsAvailable(const std::optional<std::string>& storedClaim, double now, const std::string& culture);
    // The same with the claim's invariant time too; a readable invariant time wins.
    bool IsAvailable(const std::optional<std::string>& storedClaim, const std::optional<std::string>& invariantClaim,
                     double now, const std::string& culture);

    // The text to store for a claim made at `now`.
    static std::string ClaimText(double now, const std::string& culture);
    // The claim time in UTC, ISO 8601 ("2026-03-01T10:00:00Z"), and back.
    static std::string InvariantText(double now);
    static std::optional<double> ReadInvariant(const std::string& text);

private:
    std::optional<double> ReadClaim(const std::string& text, const std::string& culture);

    std::string _readText;
    std::string _readCulture;
    std::optional<double> _readMoment;
    bool _hasRead = false;
};

}  // namespace game
