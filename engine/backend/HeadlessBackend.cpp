/*
 * Simulates time for runs without a window: NextFrameDelta advances a counter by a fixed step and
 * sets an attached clock from it, while drawing happens only through Offscreen, which
 * SaveScreenshot calls.
 */
#include "engine/backend/HeadlessBackend.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/device/SystemClock.h"
#include "engine/render/OffscreenRenderer.h"

namespace Engine {

HeadlessBackend::HeadlessBackend(int width, int height, double step)
    : _width(width), _height(height), _step(step), _audio(AudioPlayer::OpenDefault(true)) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::DriveClock(ManualClock& clock) {
    _clock = &clock;
    // Subtracting the time already simulated keeps the clock from jumping: attached at 1000 after
    // 2 s, the base is 998, and a 0.5 s step then sets 1000.5.
    _clockAtStart = clock.Now() - _realtime;
}

double HeadlessBackend::NextFrameDelta() {
    _realtime += _step;
    // Set from the start rather than added to, so no rounding piles up over long runs.
    if (_clock) _clock->Set(_clockAtStart + _realtime);
    return _step;
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
    while (!_queued.empty()) {
        out.push_back(_queued.front());
        _queued.pop_front();
    }
}

OffscreenRenderer& HeadlessBackend::Offscreen() {
    if (!_offscreen) _offscreen = std::make_unique<OffscreenRenderer>(_width, _height);
    return *_offscreen;
}

bool HeadlessBackend::SaveScreenshot(const World& world, const std::string& path) {
    OffscreenRenderer& offscreen = Offscreen();
    offscreen.Draw(world);
    return offscreen.SavePng(path);
}

} // namespace Engine
