/*
 * Joins a key prefix and a decimal index, adding no separator.
 */
#include "game/persistence/PrefsKeys.h"

namespace game::PrefsKeys {

std::string Indexed(std::string_view prefix, int index) {
    std::string key(prefix);
    key += std::to_string(index);
    return key;
}

}  // namespace game::PrefsKeys
