#pragma once

#include <cstdint>

namespace Engine {

// Frame timing of the current engine context, set by its application each frame.
class Time {
public:
    // Game time: scaled, advances only with frames.
    static float DeltaTime();
    static double TimeSinceStart();
    // Time since the application started, unscaled (the headless backend simulates it).
    static double RealtimeSinceStartup();
    static std::int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);

    // Application only (and tests that step a world by hand).
    static void Advance(double unscaledDelta, double realtime);
};

} // namespace Engine
