#pragma once

#include "engine/backend/IBackend.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

class Renderer;

// A resizable desktop window with a GPU renderer (software when no GPU is there),
// mouse and touch as the pointer, Escape as the back key, SDL2_mixer sound (or none).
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

    void Inject(const InputEvent& event) override { _queued.push_back(event); }
    // A window-sized PNG drawn by the software renderer.
    bool SaveScreenshot(const World& world, const std::string& path) override;
    AudioPlayer& Audio() override { return *_audio; }

    SDL_Renderer* SdlRenderer() const { return _renderer; }
    SDL_Window* Window() const { return _window; }

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::uint64_t _startCounter = 0;
    std::uint64_t _lastCounter = 0;
    int _targetFps = 60;
    bool _vsync = false;
    bool _pointerDown = false;
    std::unique_ptr<Engine::Renderer> _ui;
    std::unique_ptr<AudioPlayer> _audio;
    std::deque<InputEvent> _queued;
};

} // namespace Engine
