#pragma once
// What the game asks of the device: its language, quitting, the clipboard, opening a web page and
// handing a text to the share sheet (on a desktop: the clipboard).
#include <functional>
#include <optional>
#include <string>

#include "engine/device/SystemLanguage.h"

namespace engine {

class Device {
public:
    // The user's locale, "ar_EG" style (no encoding), from LANGUAGE, LC_ALL, LC_MESSAGES, LANG or,
    // failing those, the system's preferred locales; "en" when nothing says.
    static std::string SystemLocale();
    static SystemLanguage systemLanguage() { return LanguageFromLocale(SystemLocale()); }
    // Tests and the cheat panel pretend to be another device; std::nullopt goes back to the real one.
    static void SetLocaleOverride(std::optional<std::string> locale);
    // Counts the overrides set and resets, so a reader may keep SystemLocale() until it moves on.
    static unsigned localeChanges();

    // Asks the app to end after this frame (the main loop watches EventPump::quitRequested()).
    static void Quit();
    // A message in a window of its own, before or without the game's window (stderr when there
    // is no display); returns when the player closes it.
    static void ShowMessage(const std::string& title, const std::string& text);
    static bool quitRequested();

    static void SetClipboardText(const std::string& text);
    static std::string GetClipboardText();

    // Opens an http, https or mailto address in the user's browser or mail program, never
    // through a shell. Anything else is refused and logged; returns whether it was handed on.
    static bool OpenURL(const std::string& url);
    static bool IsSafeUrl(const std::string& url);
    // Who opens addresses: the system by default, a recorder in tests.
    using UrlOpener = std::function<bool(const std::string&)>;
    static void SetUrlOpener(UrlOpener opener);

    // The share sheet. A desktop has none: the text goes on the clipboard and the log says so.
    static bool ShareText(const std::string& subject, const std::string& text, const std::string& chooserTitle);

    // Forgets overrides, the headless clipboard and the opener (process reset).
    static void Reset();
};

}  // namespace engine
