#pragma once

#include <cstdint>

namespace Engine {

// Frame timing, set by the application each frame.
class Time {
public:
    // Game time: scaled, advances only with frames.
    static float DeltaTime() { return _deltaTime; }
    static double TimeSinceStart() { return _time; }
    // Time since the application started, unscaled (the headless backend simulates it).
    static double RealtimeSinceStartup() { return _realtime; }
    static std::int64_t FrameCount() { return _frameCount; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }

    // Application only.
    static void Reset();
    static void Advance(double unscaledDelta, double realtime);

private:
    static inline float _deltaTime = 0;
    static inline double _time = 0;
    static inline double _realtime = 0;
    static inline std::int64_t _frameCount = 0;
    static inline float _timeScale = 1;
};

} // namespace Engine
