#include "game/menu/StoreLink.h"

#include <cctype>

namespace game {

bool IsPlainHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    if (host.front() == '.' || host.front() == '-' || host.back() == '.') return false;
    for (char c : host) {
        // isalnum is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes.
        const auto u = static_cast<unsigned char>(c);
        if (!(std::isalnum(u) || c == '.' || c == '-')) return false;
    }
    return true;
}

std::string StoreLink(std::string_view webHost) {
    const std::string_view host = IsPlainHostName(webHost) ? webHost : DefaultStoreWebHost;
    return "https://" + std::string(host) + "/store/apps/details?id=" + std::string(ApplicationId);
}

std::string ShareMessage(std::string_view webHost) {
    return "Heyy!! \nCome join me in Skarvelo! \n\n" + StoreLink(webHost);
}

}  // namespace game
