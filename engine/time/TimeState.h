#pragma once

#include <cstdint>

namespace Engine {

// The frame timing of one engine context; the game reads it through Time.
class TimeState {
public:
    float DeltaTime() const { return _deltaTime; }
    double TimeSinceStart() const { return _time; }
    double RealtimeSinceStartup() const { return _realtime; }
    std::int64_t FrameCount() const { return _frameCount; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }

    void Advance(double unscaledDelta, double realtime);

private:
    float _deltaTime = 0;
    double _time = 0;
    double _realtime = 0;
    std::int64_t _frameCount = 0;
    float _timeScale = 1;
};

} // namespace Engine
