#pragma once
// Translates the window system's events into input state: keyboard, mouse, fingers, the first
// game controller, a motion sensor, and the window's minimise, restore and focus changes
// (sent on to the runtime as app pause and focus).
#include <string>

union SDL_Event;

namespace engine {

class InputState;

class SdlInputSource {
public:
    explicit SdlInputSource(InputState& state) : _state(state) {}
    ~SdlInputSource();
    // Opens the controller and sensor subsystems and any devices already plugged in, after
    // adding the pad layouts of `mappingsFile` (if there is one).
    void OpenDevices(const std::string& mappingsFile = {});
    void CloseDevices();
    void Handle(const SDL_Event& event);
    // Shakes the open pad if it has motors; nothing otherwise.
    void Rumble(float strength, float seconds);

private:
    void HandleWindow(const SDL_Event& event);
    void HandleController(const SDL_Event& event);
    void OpenController(int deviceIndex);
    void OpenFirstController();
    void AddMappings(const std::string& file);
    void OpenAccelerometer();

    InputState& _state;
    void* _controller = nullptr;  // SDL_GameController*
    int _controllerId = -1;       // instance id of the open pad
    void* _sensor = nullptr;      // SDL_Sensor*
    int _sensorId = -1;
    bool _subsystems = false;
    bool _paused = false;
};

}  // namespace engine
