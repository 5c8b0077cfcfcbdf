#pragma once
// The seam between whoever reads the pointing devices (the input module, or a test) and the UI
// event system. Every finger is its own pointer; the mouse is one more finger. Positions are in
// window pixels, origin top-left, y down — the UI converts them to its canvas itself.
//
// Feed one event per change: Down when a finger touches (or a mouse button goes down), Move while
// it slides, Up when it lifts. Cancel drops a pointer without a click (window lost focus, the
// touch was taken by the system). Events wait in a queue and reach the UI in the order they were
// submitted, in the frame's UI dispatch phase: click handlers always run inside a frame, with
// its time. Tools and tests that work between frames call DispatchQueued themselves.
#include <cstdint>
#include <cstddef>
#include <functional>

#include <glm/glm.hpp>

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    int64_t pointerId = 0;      // stable while the finger is down; any value but kMousePointerId for touches
    glm::vec2 position{0.0f};   // window pixels, origin top-left, y down
    PointerPhase phase = PointerPhase::Down;
};

class PointerInput {
public:
    // The mouse's pointer id. Touch ids come from the device (SDL finger ids); mouse events that
    // the window system synthesises from touches must not be submitted a second time.
    static constexpr int64_t kMousePointerId = -1;

    static void Submit(const PointerEvent& event);
    static void Down(int64_t pointerId, glm::vec2 windowPosition) { Submit({pointerId, windowPosition, PointerPhase::Down}); }
    static void Move(int64_t pointerId, glm::vec2 windowPosition) { Submit({pointerId, windowPosition, PointerPhase::Move}); }
    static void Up(int64_t pointerId, glm::vec2 windowPosition) { Submit({pointerId, windowPosition, PointerPhase::Up}); }
    static void Cancel(int64_t pointerId) { Submit({pointerId, {}, PointerPhase::Cancel}); }

    // The UI event system installs itself here; with no handler events are dropped.
    using Handler = std::function<void(const PointerEvent&)>;
    static void SetHandler(Handler handler);

    // Hands every queued event to the handler, oldest first.
    static void DispatchQueued();
    static void DropQueued();
    static size_t queuedCount();
};

}  // namespace engine
