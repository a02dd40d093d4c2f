#pragma once

#include "engine/backend/IBackend.h"

#include <deque>

namespace Engine {

// No window: every frame lasts exactly one step (1/60 s) and the application's
// real time is simulated the same way, so runs are fast and repeatable.
class HeadlessBackend : public IBackend {
public:
    explicit HeadlessBackend(int width = 1080, int height = 1920, double step = 1.0 / 60.0)
        : _width(width), _height(height), _step(step) {}

    bool IsHeadless() const override { return true; }
    double NextFrameDelta() override;
    double RealtimeSinceStartup() const override { return _realtime; }
    void PollEvents(std::vector<InputEvent>& out) override;
    void RenderFrame(World&) override {}
    int Width() const override { return _width; }
    int Height() const override { return _height; }

    // Queues input for the next frame (scripts and tests).
    void Inject(InputEvent event) { _queued.push_back(event); }

private:
    int _width;
    int _height;
    double _step;
    double _realtime = 0;
    std::deque<InputEvent> _queued;
};

} // namespace Engine
