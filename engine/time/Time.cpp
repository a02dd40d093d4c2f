#include "engine/time/Time.h"

namespace Engine {

void Time::Reset() {
    _deltaTime = 0;
    _time = 0;
    _realtime = 0;
    _frameCount = 0;
    _timeScale = 1;
}

void Time::Advance(double unscaledDelta, double realtime) {
    _deltaTime = static_cast<float>(unscaledDelta * _timeScale);
    _time += _deltaTime;
    _realtime = realtime;
    ++_frameCount;
}

} // namespace Engine
