#include "engine/input/PointerInput.h"

namespace engine {

namespace {
PointerInput::Handler& CurrentHandler() {
    static PointerInput::Handler handler;
    return handler;
}
}  // namespace

void PointerInput::Submit(const PointerEvent& event) {
    if (auto& handler = CurrentHandler()) handler(event);
}

void PointerInput::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

}  // namespace engine
