#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/GL.h"
#include "engine/platform/RasteriserThreads.h"

namespace engine {
namespace {

// SDL reads these attributes when a window is created, so this must run before SDL_CreateWindow.
// The reset drops whatever the previous attempt asked for.
void RequestContext(GLDialect dialect) {
    SDL_GL_ResetAttributes();
    if (dialect == GLDialect::Desktop330) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Anti-aliasing is the renderer's own multisampled target, chosen once the driver is known.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display available (") + SDL_GetError() + ")";
        return nullptr;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !settings.allowOffscreen) {
        error = "no display available (DISPLAY and WAYLAND_DISPLAY are unset; only the '" + driver +
                "' video driver is left)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // A window with vsync has its frames held to the display's rate (by the swap, or where the
    // swap does not wait, by the app's frame limiter).
    ChooseRasteriserThreads(settings.vsync, settings.width, settings.height);
    std::unique_ptr<Window> window(new Window());
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    for (GLDialect dialect : {GLDialect::Desktop330, GLDialect::ES300}) {
        RequestContext(dialect);
        window->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           settings.width, settings.height, flags);
        if (!window->_window) continue;
        window->_context = SDL_GL_CreateContext(window->_window);
        if (window->_context) {
            window->_dialect = dialect;
            break;
        }
        SDL_DestroyWindow(window->_window);
        window->_window = nullptr;
    }
    if (!window->_context) {
        error = std::string("cannot create an OpenGL 3.3 or OpenGL ES 3.0 context (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->_window, window->_context);
    window->_vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    window->_rendererName = name ? name : "unknown";
    window->_software = IsSoftwareRasteriser(window->_rendererName);
    Log::Info("Window: " + std::to_string(settings.width) + "x" + std::to_string(settings.height) + ", " +
              (window->_dialect == GLDialect::ES300 ? "OpenGL ES 3.0" : "OpenGL 3.3 core") + " on " +
              window->_rendererName);

    Window* self = window.get();
    window->_listener = EventPump::AddListener([self](const SDL_Event& e) {
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) self->ToggleFullscreen();
    });
    EventPump::SetWindowOpen(true);
    return window;
}

Window::~Window() {
    EventPump::SetWindowOpen(false);
    if (_listener) EventPump::RemoveListener(_listener);
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Swap() { SDL_GL_SwapWindow(_window); }

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {w, h};
}

glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

// SDL's desktop flag includes the plain fullscreen bit, so the test is true for either mode.
bool Window::fullscreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::ToggleFullscreen() {
    if (!fullscreen()) {
        _windowedSize = size();
        SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(_window, 0);
    // Without a window manager nothing gives the window its old size back: it would stay as
    // large as the screen while showing only part of it. Ask for the size it had.
    if (_windowedSize.x > 0 && _windowedSize.y > 0) SDL_SetWindowSize(_window, _windowedSize.x, _windowedSize.y);
}

double Window::refreshRate() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(_window);
    // SDL reports a rate of 0 when it is unspecified. Passing that on would switch off the frame
    // limiter that AppLoop sets from this value.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60.0;
}

}  // namespace engine
