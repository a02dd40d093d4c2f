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

// A resizable desktop window with a GPU renderer (SDL's software renderer when there is
// no GPU), mouse and touch as the pointer, Escape as the back key, SDL2_mixer sound (or
// none). A frame in which nothing changed is neither drawn nor presented. With
// diagnostics on, how many frames were redrawn and how many dirty rectangles they had is
// logged every 600 frames.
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
    static bool HasGpu();
    void ReportDrawing(bool drawn);
    void OpenSound();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::uint64_t _startCounter = 0;
    std::uint64_t _lastCounter = 0;
    int _targetFps = 60;
    bool _vsync = false;
    bool _pointerDown = false;
    bool _presentNeeded = true;
    bool _shownFirstFrame = false;
    int _statsFrames = 0;
    int _statsDrawn = 0;
    long long _statsRects = 0;
    std::unique_ptr<Engine::Renderer> _ui;
    std::unique_ptr<AudioPlayer> _audio;
    std::deque<InputEvent> _queued;
};

} // namespace Engine
