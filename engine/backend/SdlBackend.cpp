#include "engine/backend/SdlBackend.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/log/Log.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <time.h>

namespace Engine {

SdlBackend::SdlBackend(const std::string& title, int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    bool gpu = HasGpu();
    // Or SDL would open an OpenGL context just to decide how to show the window's pixels.
    if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    // Without a GPU, OpenGL is emulated on the processor: slower than SDL's own software
    // renderer for what we draw, and its driver alone costs tens of megabytes.
    if (gpu) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        _vsync = _renderer != nullptr;
        if (!_renderer) Log::Info(std::string("no GPU renderer, using software: ") + SDL_GetError());
    } else {
        Log::Info("no GPU found, using the software renderer");
    }
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _ui = std::make_unique<Engine::Renderer>(_renderer);
    // The sound card opens after the first frame is shown: silence until then.
    _audio = AudioPlayer::OpenDefault(true);
    _startCounter = _lastCounter = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
    _audio.reset();
    _ui.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

bool SdlBackend::HasGpu() {
    // The user's choice of SDL renderer wins.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return true;
#if defined(__linux__) && !defined(__ANDROID__)
    // A GPU driver shows itself as a DRM device; without one only a software OpenGL exists.
    std::error_code error;
    return std::filesystem::exists("/dev/dri", error);
#else
    return true;
#endif
}

double SdlBackend::NextFrameDelta() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double delta = static_cast<double>(now - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    _lastCounter = now;
    // A long stall (window dragged, debugger) must not fast-forward the game.
    return std::clamp(delta, 0.0, 0.1);
}

double SdlBackend::RealtimeSinceStartup() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - _startCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

int SdlBackend::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlBackend::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
    SDL_Event event;
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    float toPixelsX = static_cast<float>(Width()) / static_cast<float>(std::max(windowW, 1));
    float toPixelsY = static_cast<float>(Height()) / static_cast<float>(std::max(windowH, 1));
    while (!_queued.empty()) {
        out.push_back(_queued.front());
        _queued.pop_front();
    }
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: out.push_back({InputEvent::Type::Quit, {}}); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.push_back({InputEvent::Type::FocusGained, {}});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.push_back({InputEvent::Type::FocusLost, {}});
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.push_back({InputEvent::Type::Resized, {}});
            // The window's pixels may have been lost: show the kept frame again.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED)
                _presentNeeded = true;
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                out.push_back({InputEvent::Type::Back, {}});
            else if (!event.key.repeat && event.key.keysym.sym >= SDLK_a && event.key.keysym.sym <= SDLK_z)
                out.push_back({InputEvent::Type::Letter, {}, static_cast<char>('a' + (event.key.keysym.sym - SDLK_a))});
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                _pointerDown = true;
                out.push_back({InputEvent::Type::PointerDown, {event.button.x * toPixelsX, event.button.y * toPixelsY}});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                _pointerDown = false;
                out.push_back({InputEvent::Type::PointerUp, {event.button.x * toPixelsX, event.button.y * toPixelsY}});
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                out.push_back({InputEvent::Type::PointerMove, {event.motion.x * toPixelsX, event.motion.y * toPixelsY}});
            break;
        // Multi-touch is off: only the first finger is the pointer.
        case SDL_FINGERDOWN:
            if (event.tfinger.fingerId == 0 || !_pointerDown) {
                _pointerDown = true;
                out.push_back({InputEvent::Type::PointerDown, {event.tfinger.x * Width(), event.tfinger.y * Height()}});
            }
            break;
        case SDL_FINGERUP:
            _pointerDown = false;
            out.push_back({InputEvent::Type::PointerUp, {event.tfinger.x * Width(), event.tfinger.y * Height()}});
            break;
        case SDL_FINGERMOTION:
            out.push_back({InputEvent::Type::PointerMove, {event.tfinger.x * Width(), event.tfinger.y * Height()}});
            break;
        default: break;
        }
    }
}

bool SdlBackend::SaveScreenshot(const World& world, const std::string& path) {
    OffscreenRenderer offscreen(Width(), Height());
    offscreen.Draw(world);
    return offscreen.SavePng(path);
}

void SdlBackend::RenderFrame(World& world) {
    // Nothing changed: nothing is drawn or shown, and the frame is paced by sleeping.
    bool drawn = _ui->DrawWorld(world);
    bool presented = drawn || _presentNeeded;
    if (presented) {
        _ui->CopyFrameToOutput();
        SDL_RenderPresent(_renderer);
        _presentNeeded = false;
        if (!_shownFirstFrame) {
            _shownFirstFrame = true;
            // On the monotonic clock, so that a launcher can tell how long start-up took.
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            Log::Debug("first frame shown at monotonic " + std::to_string(now.tv_sec * 1000.0 + now.tv_nsec / 1e6) + " ms");
            OpenSound();
        }
    }
    ReportDrawing(drawn);
    if ((!_vsync || !presented) && _targetFps > 0) {
        double frame = 1.0 / _targetFps;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
        if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
    }
}

void SdlBackend::OpenSound() {
    if (auto device = MixerAudioDevice::Open()) _audio->SetDevice(std::move(device));
}

void SdlBackend::ReportDrawing(bool drawn) {
    ++_statsFrames;
    if (drawn) {
        ++_statsDrawn;
        _statsRects += _ui->LastFrame().dirtyRects;
    }
    if (_statsFrames < 600) return;
    if (Log::DiagnosticsEnabled())
        Log::Debug("drawing: " + std::to_string(_statsDrawn) + " of the last " + std::to_string(_statsFrames) +
                   " frames redrawn, " + std::to_string(_statsRects) + " dirty rectangles, last frame " +
                   std::to_string(_ui->LastFrame().dirtyRects));
    _statsFrames = _statsDrawn = 0;
    _statsRects = 0;
}

} // namespace Engine
