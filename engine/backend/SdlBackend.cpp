#include "engine/backend/SdlBackend.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/log/Log.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {

SdlBackend::SdlBackend(const std::string& title, int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    _vsync = _renderer != nullptr;
    if (!_renderer) {
        Log::Info(std::string("no GPU renderer, using software: ") + SDL_GetError());
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _ui = std::make_unique<Engine::Renderer>(_renderer);
    _audio = AudioPlayer::OpenDefault(false);
    _startCounter = _lastCounter = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
    _audio.reset();
    _ui.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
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
    _ui->DrawWorld(world);
    SDL_RenderPresent(_renderer);
    if (!_vsync && _targetFps > 0) {
        double frame = 1.0 / _targetFps;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
        if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
    }
}

} // namespace Engine
