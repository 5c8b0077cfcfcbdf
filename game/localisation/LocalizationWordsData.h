#pragma once
// A data asset holding a list of words; no game code reads it.
#include <algorithm>
#include <string>
#include <vector>

namespace Localisationw::Scripts {

class LocalizationWordsData {
public:
    std::vector<std::string> _words;

    void Add(std::string word) { _words.push_back(std::move(word)); }  // repeats allowed
    bool IsPresent(const std::string& word) const {
        return std::find(_words.begin(), _words.end(), word) != _words.end();
    }
};

}  // namespace Localisationw::Scripts
