#include "engine/input/PointerInput.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
PointerInput::Handler& CurrentHandler() {
    static PointerInput::Handler handler;
    return handler;
}
std::vector<PointerEvent>& Queue() {
    static std::vector<PointerEvent> queue;
    return queue;
}
}  // namespace

void PointerInput::Submit(const PointerEvent& event) { Queue().push_back(event); }

void PointerInput::DispatchQueued() {
    // A handler may lead to more events (a cancel when a screen closes): those wait for the
    // next dispatch, so one pass always ends.
    std::vector<PointerEvent> events = std::exchange(Queue(), {});
    for (const PointerEvent& event : events)
        if (auto& handler = CurrentHandler()) handler(event);
}

void PointerInput::DropQueued() { Queue().clear(); }

size_t PointerInput::queuedCount() { return Queue().size(); }

void PointerInput::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

}  // namespace engine
