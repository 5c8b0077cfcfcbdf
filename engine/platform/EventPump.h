#pragma once
// The one place that polls the window system's event queue. Whoever needs window, keyboard,
// mouse, touch or controller events registers a listener. While a window is open, the input
// system calls Poll() at the start of each frame, inside it; headless runs never poll.
#include <functional>

union SDL_Event;

namespace engine {

class EventPump {
public:
    using Listener = std::function<void(const SDL_Event&)>;
    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Drains the queue, handing each event to every listener in registration order.
    static void Poll();
    // For tests and tools: hand one synthetic event to the listeners.
    static void Dispatch(const SDL_Event& event);
    // Set by the window while it is open: whether there is a queue to poll.
    static void SetWindowOpen(bool open);
    static bool windowOpen();
    static bool quitRequested();
    static void ClearQuitRequest();
};

}  // namespace engine
