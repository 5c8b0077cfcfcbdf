#pragma once
// Implemented by every component that localises a label, so tools and tests can list the keys a
// scene is authored with (and check that every language file has them).
#include <string>
#include <vector>

namespace Localisationw::Scripts {

class AuthoredKeySource {
public:
    virtual ~AuthoredKeySource() = default;
    // Appends the keys this component looks up: the authored texts of its labels. Valid before and
    // after the component has translated them.
    virtual void CollectAuthoredKeys(std::vector<std::string>& keys) const = 0;
};

}  // namespace Localisationw::Scripts
