#pragma once
// The language files the cheat language switcher offers: every file of the "Loki/" folder whose
// name is a language of the game.
#include <string>
#include <vector>

namespace game::cheats {

class CheatLocalization {
public:
    static constexpr const char* LokiPath = "Loki/";

    std::vector<std::string> Languages;

    CheatLocalization() { LoadLanguages(); }
    void LoadLanguages();
};

}  // namespace game::cheats
