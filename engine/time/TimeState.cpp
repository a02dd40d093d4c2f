/*
 * Steps the clocks by one frame; at scale 0.5 a 0.02 delta adds 0.01.
 */
#include "engine/time/TimeState.h"

namespace Engine {

void TimeState::Advance(double unscaledDelta, double realtime) {
    _deltaTime = static_cast<float>(unscaledDelta * _timeScale);
    _time += _deltaTime;
    _realtime = realtime;
    ++_frameCount;
}

} // namespace Engine
