#include <gtest/gtest.h>

#include "engine/platform/GLDialect.h"

namespace {

TEST(SoftwareRasteriserTest, TellsCpuRenderersFromGpus) {
    struct Case { const char* renderer; bool software; };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::IsSoftwareRasteriser(c.renderer), c.software) << c.renderer;
}

}  // namespace
