#pragma once
// Shared by the fuzz targets: the readers log every refusal, which would drown the fuzzer's own
// report; the log goes nowhere while fuzzing.
#include "engine/core/Log.h"

inline int SilenceLog() {
    engine::Log::SetFile("");
    engine::Log::SetEchoToStderr(false);
    return 0;
}
