/*
 * Converts the device's language by number alone, so both enums must keep the same numbering; a
 * number outside 0 to GameLanguageCount - 1 becomes Unknown.
 */
#include "game/localisation/DeviceLanguage.h"

#include "engine/device/Device.h"

namespace Localisationw::Scripts {

GameLanguage ToGameLanguage(engine::SystemLanguage language) {
    int index = static_cast<int>(language);
    if (index < 0 || index >= GameLanguageCount) return GameLanguage::Unknown;
    return static_cast<GameLanguage>(index);
}

GameLanguage DeviceLanguage() {
    return ToGameLanguage(engine::Device::systemLanguage());
}

}  // namespace Localisationw::Scripts
