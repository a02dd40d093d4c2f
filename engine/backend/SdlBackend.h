#pragma once

#include "engine/backend/IBackend.h"

#include <cstdint>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

// A resizable desktop window with a GPU renderer (software when no GPU is there),
// mouse and touch as the pointer, Escape as the back key.
class SdlBackend : public IBackend {
public:
    SdlBackend(const std::string& title, int width = 540, int height = 960);
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;
    ~SdlBackend() override;

    bool IsHeadless() const override { return false; }
    double NextFrameDelta() override;
    double RealtimeSinceStartup() const override;
    void PollEvents(std::vector<InputEvent>& out) override;
    void RenderFrame(World& world) override;
    void SetTargetFrameRate(int framesPerSecond) override { _targetFps = framesPerSecond; }
    int Width() const override;
    int Height() const override;

    SDL_Renderer* Renderer() const { return _renderer; }
    SDL_Window* Window() const { return _window; }

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::uint64_t _startCounter = 0;
    std::uint64_t _lastCounter = 0;
    int _targetFps = 60;
    bool _vsync = false;
    bool _pointerDown = false;
};

} // namespace Engine
