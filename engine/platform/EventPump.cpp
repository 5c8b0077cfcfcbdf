#include "engine/platform/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {
struct Entry {
    int id;
    EventPump::Listener listener;
};
std::vector<Entry>& Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}
int g_nextId = 1;
bool g_quit = false;
bool g_windowOpen = false;
}  // namespace

int EventPump::AddListener(Listener listener) {
    Listeners().push_back({g_nextId, std::move(listener)});
    return g_nextId++;
}

void EventPump::RemoveListener(int id) {
    std::erase_if(Listeners(), [id](const Entry& e) { return e.id == id; });
}

void EventPump::Dispatch(const SDL_Event& event) {
    if (event.type == SDL_QUIT) g_quit = true;
    auto copy = Listeners();  // a listener may add or remove listeners
    // Because of the copy, a listener removed during this event still receives it, and one added
    // waits for the next.
    for (auto& e : copy) e.listener(event);
}

void EventPump::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Dispatch(event);
}

void EventPump::SetWindowOpen(bool open) { g_windowOpen = open; }
bool EventPump::windowOpen() { return g_windowOpen; }

bool EventPump::quitRequested() { return g_quit; }
void EventPump::ClearQuitRequest() { g_quit = false; }

}  // namespace engine
