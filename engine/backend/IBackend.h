#pragma once

#include "engine/backend/InputEvent.h"

#include <string>
#include <vector>

namespace Engine {

class AudioPlayer;
class World;

// Drives the frame loop: supplies time, input and the picture of each frame.
class IBackend {
public:
    virtual ~IBackend() = default;

    virtual bool IsHeadless() const = 0;
    // Unscaled seconds this frame lasted.
    virtual double NextFrameDelta() = 0;
    virtual double RealtimeSinceStartup() const = 0;
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Draws the world and shows it; waits for the next frame when pacing is on.
    virtual void RenderFrame(World& world) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) {}
    // Window size in pixels (the headless backend reports its virtual size).
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Queues input as if it came from the device, for the next frame (scripts, tests).
    virtual void Inject(const InputEvent& event) = 0;
    // Draws the world as it stands into a PNG through the software renderer.
    virtual bool SaveScreenshot(const World& world, const std::string& path) = 0;
    // Music and sound effects; the null device when there is no sound card or no window.
    virtual AudioPlayer& Audio() = 0;
    // Shakes a connected game pad for that long; false when there is none to shake.
    virtual bool Rumble(int milliseconds) { return false; }
};

} // namespace Engine
