#pragma once

#include "engine/backend/IBackend.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

namespace Engine {

class IKeyValueStore;
class Renderer;

// A resizable desktop window with a GPU renderer (SDL's software renderer when there is
// no GPU), mouse and touch as the pointer, the wheel and touchpad scrolling, Escape as the
// back key, F11 and Alt+Enter for full screen, SDL2_mixer sound (or none; the sound card
// opens after the first frame is shown), game pads for rumble. A frame in which nothing
// changed is neither drawn nor presented; once the idle loops rest (AmbientMotion) and
// nothing has been shown for half a second, the loop runs ten frames a second and wakes at
// the next event; a minimised window draws nothing and waits for events instead of spinning. With diagnostics on, how many frames
// were redrawn and how many dirty rectangles they had is logged every 600 frames. The window's close button asks the game first
// (CloseRequested); a quit signal quits.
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
    bool Rumble(int milliseconds) override;

    // Where the window stood, how large, whether full screen: read from the store under
    // `key` now (a bad or missing value keeps the defaults) and written there on changes.
    // With `restore` off the window keeps the size and place it was made with.
    void RememberPlacementIn(IKeyValueStore& store, std::string key, bool restore = true);
    void ToggleFullscreen();
    bool Fullscreen() const;
    bool Minimised() const { return _minimised; }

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
    // Frames in a row that showed nothing new; past this, a resting window slows down.
    static constexpr int QuietFramesBeforeSlowing = 30;
    static constexpr double SettledFrameSeconds = 0.1;
    int _quietFrames = 0;
    int _statsFrames = 0;
    int _statsDrawn = 0;
    long long _statsRects = 0;
    std::unique_ptr<Engine::Renderer> _ui;
    std::unique_ptr<AudioPlayer> _audio;
    std::deque<InputEvent> _queued;
    bool _minimised = false;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } _windowed;
    IKeyValueStore* _placementStore = nullptr;
    std::string _placementKey;
    std::vector<SDL_GameController*> _pads;

    void HandleEvent(const SDL_Event& event, std::vector<InputEvent>& out, float toPixelsX, float toPixelsY);
    void HandleWindowEvent(const SDL_Event& event, std::vector<InputEvent>& out);
    void SavePlacement();
    void NoteWindowedPlacement();
    void OpenPad(int joystickIndex);
    void ClosePad(int instanceId);
};

} // namespace Engine
