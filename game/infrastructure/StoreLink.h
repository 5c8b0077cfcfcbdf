#pragma once
// The game's page in the app store and the message the share button sends with it.
#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view ApplicationId = "com.quendrix.android.marovane";
inline constexpr std::string_view DefaultStoreWebHost = "play.google.com";
inline constexpr std::string_view ShareSubject = "Heyy!!";
inline constexpr std::string_view ShareChooserTitle = "Share download link";

// https://<host>/store/apps/details?id=<application id>. A host that is empty or holds anything
// beyond a host name (a scheme, a path, spaces) is not trusted; the default host is used instead.
std::string StoreLink(std::string_view webHost);
std::string ShareMessage(std::string_view webHost);
bool IsPlainHostName(std::string_view host);
// The host set in the game's static data, or the default before the container exists.
std::string ConfiguredStoreWebHost();

}  // namespace game
