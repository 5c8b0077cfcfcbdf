#include "engine/platform/GLDialect.h"

namespace engine {

bool IsSoftwareRasteriser(const std::string& name) {
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace engine
