#pragma once
// The game's one window: SDL2 with an OpenGL 3.3 core context (GLES 3.0 where desktop GL is
// missing), resizable, high-DPI aware; F11 toggles desktop fullscreen. While it is open, the
// frame polls the window system's events.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/GLDialect.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Skarvelo";
    int width = 1280, height = 720;
    bool vsync = true;  // frames held to the display's rate (false only for measurements)
    // SDL falls back to an invisible offscreen surface when there is no display; fine for
    // counted runs that only save a screenshot, useless for a player.
    bool allowOffscreen = false;
};

class Window {
public:
    // nullptr when there is no display or no usable GL; `error` then says why.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Swap();
    glm::ivec2 drawableSize() const;   // pixels (larger than size() on high-DPI screens)
    glm::ivec2 size() const;           // window units
    void ToggleFullscreen();
    bool fullscreen() const;

    GLDialect dialect() const { return _dialect; }
    const std::string& rendererName() const { return _rendererName; }
    bool softwareRasteriser() const { return _software; }
    bool vsyncEnabled() const { return _vsync; }
    double refreshRate() const;        // Hz of the display the window is on (60 when unknown)
    SDL_Window* handle() const { return _window; }

private:
    Window() = default;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _listener = 0;
    GLDialect _dialect = GLDialect::Desktop330;
    std::string _rendererName;
    bool _software = false;
    bool _vsync = false;
    glm::ivec2 _windowedSize{0};      // the size to go back to when fullscreen ends
};

}  // namespace engine
