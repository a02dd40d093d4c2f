#pragma once

#include "engine/backend/IBackend.h"

#include <deque>
#include <memory>

namespace Engine {

class ManualClock;
class OffscreenRenderer;

// No window: every frame lasts exactly one step (1/60 s) and the application's
// real time is simulated the same way, so runs are fast and repeatable. Nothing is
// drawn unless a screenshot is asked for; sound goes to the null device.
class HeadlessBackend : public IBackend {
public:
    explicit HeadlessBackend(int width = 1080, int height = 1920, double step = 1.0 / 60.0);
    ~HeadlessBackend() override;

    bool IsHeadless() const override { return true; }
    double NextFrameDelta() override;
    double RealtimeSinceStartup() const override { return _realtime; }
    void PollEvents(std::vector<InputEvent>& out) override;
    void RenderFrame(World&) override {}
    int Width() const override { return _width; }
    int Height() const override { return _height; }

    // Moves a wall clock along with the simulated time from its present reading, so that
    // timers reading it (energy, generators) run as the frames do and runs repeat.
    void DriveClock(ManualClock& clock);

    // The length of the frames from the next one on (tools that let the game run a while in
    // fewer frames: the balancing simulator).
    void SetStep(double step) { _step = step; }
    double Step() const { return _step; }

    // Queues input for the next frame (scripts and tests).
    void Inject(const InputEvent& event) override { _queued.push_back(event); }
    bool SaveScreenshot(const World& world, const std::string& path) override;
    AudioPlayer& Audio() override { return *_audio; }

    // The software renderer used for screenshots, created on first use (benchmarks).
    OffscreenRenderer& Offscreen();

private:
    int _width;
    int _height;
    double _step;
    double _realtime = 0;
    ManualClock* _clock = nullptr;
    double _clockAtStart = 0;
    std::deque<InputEvent> _queued;
    std::unique_ptr<OffscreenRenderer> _offscreen;
    std::unique_ptr<AudioPlayer> _audio;
};

} // namespace Engine
