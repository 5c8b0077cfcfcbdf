#pragma once
// Counters and flags the end of a level updates, kept in the progress store.
// Each getter reads and each setter writes one key.

#include <string>

namespace game {

class Preferences {
public:
    static int ShowStatus();
    static void SetShowStatus(int value);
    static int LastMissionFailed();
    static void SetLastMissionFailed(int value);
    static bool ShowInterstitial();
    static void SetShowInterstitial(bool value);
    static int DefaultRateCounter();
    static void SetDefaultRateCounter(int value);
    static int LevelCompleteCounter();
    static void SetLevelCompleteCounter(int value);
    // Kept under "IAPCounter".
    static int IAPPopupCounter();
    static void SetIAPPopupCounter(int value);
    static int RateUSCounter();
    static void SetRateUSCounter(int value);
    static int AppOpenCounter();
    static void SetAppOpenCounter(int value);
    static bool AppOpen();
    static void SetAppOpen(bool value);

    // The stored form of a string flag: "True" / "False". Reading ignores letter case and
    // surrounding white space; anything else reads as false.
    static const char* FlagText(bool value);
    static bool ParseFlag(const std::string& text);
};

}  // namespace game
