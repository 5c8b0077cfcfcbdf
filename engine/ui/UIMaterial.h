#pragma once
// How a UI graphic is drawn beyond its colour. The game swaps materials at run time (a greyscale
// material for locked items); no material is the default look.
#include <string>

namespace engine {

struct UIMaterial {
    std::string name;
    bool greyscale = false;

    static const UIMaterial* Greyscale() {
        static const UIMaterial material{"UI/Greyscale", true};
        return &material;
    }
};

}  // namespace engine
