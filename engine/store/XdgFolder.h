#pragma once
// The base folder a desktop keeps one kind of user files in: `$VARIABLE` when it holds an
// absolute path, else `belowHome` under the home folder ($HOME, or the account's own when unset).
#include <filesystem>

namespace engine {

std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& belowHome);

}  // namespace engine
