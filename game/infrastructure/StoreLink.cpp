#include "game/infrastructure/StoreLink.h"

#include <cctype>

#include "game/infrastructure/GameStaticDataContainer.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/StaticDataManager.h"

namespace game {

bool IsPlainHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    if (host.front() == '.' || host.front() == '-' || host.back() == '.') return false;
    for (char c : host) {
        const auto u = static_cast<unsigned char>(c);
        if (!(std::isalnum(u) || c == '.' || c == '-')) return false;
    }
    return true;
}

std::string ConfiguredStoreWebHost() {
    if (auto* container = ManagersContainer::Instance())
        if (const auto* data = container->StaticDataManager().DataContainer()) return data->StoreWebHost();
    return std::string(DefaultStoreWebHost);
}

std::string StoreLink(std::string_view webHost) {
    const std::string_view host = IsPlainHostName(webHost) ? webHost : DefaultStoreWebHost;
    return "https://" + std::string(host) + "/store/apps/details?id=" + std::string(ApplicationId);
}

std::string ShareMessage(std::string_view webHost) {
    return "Heyy!! \nCome join me in Skarvelo! \n\n" + StoreLink(webHost);
}

}  // namespace game
