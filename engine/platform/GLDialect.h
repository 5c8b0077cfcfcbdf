#pragma once
// Which OpenGL the window got, and whether a GPU is behind it. The window decides both when it
// creates its context; the renderer builds its shaders and picks its costs from them.
#include <string>

namespace engine {

enum class GLDialect { Desktop330, ES300 };

// "llvmpipe", "softpipe", "swrast"...: renderers without a GPU behind them.
bool IsSoftwareRasteriser(const std::string& glRendererName);

}  // namespace engine
