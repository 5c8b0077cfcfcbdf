#pragma once
// The one place that polls the window system's event queue. Whoever needs window, keyboard,
// mouse, touch or controller events registers a listener; the windowed app calls Poll() once at
// the start of each frame. Headless runs never call it.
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
    static bool quitRequested();
    static void ClearQuitRequest();
};

}  // namespace engine
