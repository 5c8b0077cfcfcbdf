#include "engine/device/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/EventPump.h"

namespace engine {
namespace {

struct DeviceState {
    std::optional<std::string> localeOverride;
    std::string headlessClipboard;  // when there is no window system to hold it
    Device::UrlOpener opener;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

// Outside the state, so a reset counts as a change too.
unsigned& LocaleChanges() {
    static unsigned changes = 0;
    return changes;
}

// "ar_EG.UTF-8@euro" -> "ar_EG"; "C" and "POSIX" say nothing about a language.
std::string CleanLocale(std::string locale) {
    if (const size_t cut = locale.find_first_of(".@"); cut != std::string::npos) locale.resize(cut);
    if (locale == "C" || locale == "POSIX") return {};
    return locale;
}

std::string FromEnvironment() {
    // LANGUAGE is a priority list ("ar:en"); the others hold one locale each.
    if (const char* list = std::getenv("LANGUAGE"); list && *list) {
        const std::string first(list, std::find(list, list + std::strlen(list), ':'));
        // Only the first entry is tried; if it names no language, such as "C", the single-locale
        // variables get their turn.
        if (auto locale = CleanLocale(first); !locale.empty()) return locale;
    }
    // Order is priority: a usable LC_ALL hides the other two, while "C" is passed over.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            if (auto locale = CleanLocale(value); !locale.empty()) return locale;
    return {};
}

std::string FromSystem() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::string out;
    // SDL ends its array with an entry whose language is null, so this also covers an empty list.
    if (locales[0].language) {
        out = locales[0].language;
        if (locales[0].country) out += std::string("_") + locales[0].country;
    }
    // Freed once, after the strings are copied, since SDL makes the whole list one allocation.
    SDL_free(locales);
    return out;
}

bool DefaultOpener(const std::string& url) {
    // SDL starts the desktop's opener directly with the address as one argument: no shell.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error(std::string("Device: could not open a web page: ") + SDL_GetError());
    return false;
}

bool HasWindowSystem() {
    // Video is the subsystem that SDL's clipboard calls depend on.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string Device::SystemLocale() {
    if (State().localeOverride) return *State().localeOverride;
    if (auto locale = FromEnvironment(); !locale.empty()) return locale;
    if (auto locale = FromSystem(); !locale.empty()) return locale;
    return "en";
}

void Device::SetLocaleOverride(std::optional<std::string> locale) {
    State().localeOverride = std::move(locale);
    ++LocaleChanges();
}

unsigned Device::localeChanges() { return LocaleChanges(); }

void Device::Quit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EventPump::Dispatch(quit);
}

bool Device::quitRequested() {
    return EventPump::quitRequested();
}

void Device::SetClipboardText(const std::string& text) {
    // Kept even with a window system, though GetClipboardText reads it only without one.
    State().headlessClipboard = text;
    if (HasWindowSystem() && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Error(std::string("Device: the clipboard refused the text: ") + SDL_GetError());
}

std::string Device::GetClipboardText() {
    if (!HasWindowSystem()) return State().headlessClipboard;
    char* text = SDL_GetClipboardText();
    // Copied before the free, as SDL hands the buffer's ownership to the caller.
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

bool Device::IsSafeUrl(const std::string& url) {
    if (url.empty() || url.size() > 2048) return false;
    // No spaces, quotes or control characters: an address is one token, whatever opens it.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const bool web =
        (lower.rfind("https://", 0) == 0 && url.size() > 8) || (lower.rfind("http://", 0) == 0 && url.size() > 7);
    const bool mail = lower.rfind("mailto:", 0) == 0 && url.size() > 7;
    return web || mail;
}

void Device::ShowMessage(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0)
        std::fprintf(stderr, "%s: %s\n(no window for this message: %s)\n", title.c_str(), text.c_str(), SDL_GetError());
}

bool Device::OpenURL(const std::string& url) {
    if (!IsSafeUrl(url)) {
        // Cut to 200 characters so that an overlong address can't flood the log.
        Log::Error("Device: refused to open \"" + url.substr(0, 200) +
                   "\": only http, https and mailto addresses open");
        return false;
    }
    return State().opener ? State().opener(url) : DefaultOpener(url);
}

void Device::SetUrlOpener(UrlOpener opener) {
    State().opener = std::move(opener);
}

bool Device::ShareText(const std::string& subject, const std::string& text, const std::string& chooserTitle) {
    SetClipboardText(text);
    Log::Info("Device: \"" + chooserTitle + "\": no share sheet on this system, so \"" + subject +
              "\" and its text are on the clipboard");
    return true;
}

void Device::Reset() {
    State() = DeviceState();
    ++LocaleChanges();
}

}  // namespace engine
