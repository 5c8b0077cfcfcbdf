#pragma once
// How the player holds the phone (or the desktop's stand-in): the neutral roll, the sensitivity
// and the dead zone that turn the accelerometer's x reading into tilt steering. Stored at once,
// kept in memory for the bike's every frame, so a change applies from the next frame. The
// defaults (level neutral, sensitivity 1, dead zone 0.07 g) are the plain reading with the
// bike's own dead zone.
namespace game {

class TiltCalibration {
public:
    static constexpr float MaxNeutralDegrees = 60.0f;
    static constexpr float MinSensitivity = 0.25f, MaxSensitivity = 3.0f;
    static constexpr float MinDeadZone = 0.0f, MaxDeadZone = 0.4f;

    // Reads the stored values (out of range ones are clamped) into memory.
    static void Load();
    static float NeutralDegrees();
    static float Sensitivity();
    static float DeadZone();
    // Each stores at once.
    static void SetNeutralFromReading(float accelerationX);   // "hold it like this"
    static void SetNeutralDegrees(float degrees);
    static void SetSensitivity(float value);
    static void SetDeadZone(float value);

    // The reading as the bike steers with it: rolled back by the neutral, times the sensitivity.
    static float Apply(float accelerationX);
    // Which way the calibrated reading steers: -1 left, 0 inside the dead zone, 1 right.
    static int Steer(float accelerationX);
};

}  // namespace game
