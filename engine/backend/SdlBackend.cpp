/*
 * Runs the game in an SDL window: turns SDL events into InputEvents, measures frame time and shows
 * a frame when there is something new to show. RenderFrame depends on the other calls: it paces
 * itself from the counter NextFrameDelta stamps and reads the minimised and present flags that
 * PollEvents updates through the event handlers. Window events also feed the placement code, which
 * remembers the last windowed rectangle and writes it out once RememberPlacementIn has named a
 * store. Sound begins on a silent device, and RenderFrame opens the real one after the first
 * presented frame.
 */
#include "engine/backend/SdlBackend.h"

#include "engine/anim/AmbientMotion.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/backend/StderrCapture.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/storage/IKeyValueStore.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <time.h>

namespace Engine {

namespace {

// The raw lines a library printed, kept for --verbose.
void LogCaptured(const std::string& what, const std::string& text) {
    if (!text.empty()) Log::Debug(what + " said:\n" + text);
}

} // namespace

SdlBackend::SdlBackend(const std::string& title, int width, int height) {
    // The close button asks the game first; only a quit signal quits at once.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    {
        // Stop follows SDL_Init directly, so only what that call prints is held back; the reason
        // for a failure comes from SDL_GetError instead.
        StderrCapture capture;
        int failed = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        std::string printed = capture.Stop();
        LogCaptured("the video system", printed);
        if (failed != 0)
            throw std::runtime_error(std::string("no display to open the window on (") + SDL_GetError() +
                                     "); start it in a desktop session, or use --headless");
        // Without a display server SDL falls back to drivers that show nothing; unless asked for
        // by name (SDL_VIDEODRIVER), that is no window for the player.
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        // With SDL_VIDEODRIVER=dummy the names match and start-up goes on; with the variable
        // unset, the same driver ends in the exception below.
        if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
            throw std::runtime_error(
                "no display to open the window on (no X11 or Wayland session); start it in a desktop session, or use --headless");
        }
        Log::Info("video driver: " + driver);
    }
    // Game pads serve only for rumble here, so a failure is logged and the window still opens.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Info(std::string("no game pads: ") + SDL_GetError());
    // Otherwise SDL would also make mouse events out of touches, and one tap would arrive both as
    // a finger and as a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL reads this hint when a texture is created, so it is set before the renderer and its
    // textures exist.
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
        // RenderFrame relies on this: with vsync, presenting already waits for the display, so a
        // presented frame needs no sleep of its own.
        _vsync = _renderer != nullptr;
        if (!_renderer) Log::Info(std::string("no GPU renderer, using software: ") + SDL_GetError());
    } else {
        Log::Info("no GPU found, using the software renderer");
    }
    // Reached both without a GPU and after a failed accelerated renderer; _vsync is false in
    // either case, so RenderFrame paces by sleeping.
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _ui = std::make_unique<Engine::Renderer>(_renderer);
    // The sound card opens after the first frame is shown (OpenSound): silence until then.
    _audio = AudioPlayer::OpenDefault(true);
    // Gives _windowed a real rectangle from the start, so a save before the first move or resize
    // does not write zeros.
    NoteWindowedPlacement();
    _startCounter = _lastCounter = SDL_GetPerformanceCounter();
}

// The order matters: the placement is read from the living window, _ui goes before the SDL
// renderer it was built on, and the renderer before its window. The placement store is written
// here too, so it must outlive the backend.
SdlBackend::~SdlBackend() {
    SavePlacement();
    for (SDL_GameController* pad : _pads) SDL_GameControllerClose(pad);
    _pads.clear();
    _audio.reset();
    _ui.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER);
}

void SdlBackend::RememberPlacementIn(IKeyValueStore& store, std::string key, bool restore) {
    // Kept without ownership, and set before any early return: with restore off or nothing saved
    // yet, later changes are still written under the key.
    _placementStore = &store;
    _placementKey = std::move(key);
    std::string text = store.GetString(_placementKey);
    if (text.empty() || !restore) return;
    // With exceptions turned off, bad text gives a discarded value, which the next check turns
    // into a warning and the default placement.
    Json saved = Json::parse(text, nullptr, false);
    if (saved.is_discarded() || !saved.is_object()) {
        Log::Warning("the saved window placement under \"" + _placementKey +
                     "\" is not readable; the window opens as by default");
        return;
    }
    // Gives no value for a field that is missing, not an integer (540.5 or "540") or beyond 100000
    // either way. The range check on the wide type comes before the cast to int.
    auto number = [&saved](const char* name) -> std::optional<int> {
        auto it = saved.find(name);
        if (it == saved.end() || !it->is_number_integer()) return std::nullopt;
        long long value = it->get<long long>();
        if (value < -100000 || value > 100000) return std::nullopt;
        return static_cast<int>(value);
    };
    auto w = number("width"), h = number("height"), x = number("x"), y = number("y");
    // Width and height count only as a pair, each at least 200, so a damaged entry cannot leave a
    // window too small to use.
    if (w && h && *w >= 200 && *h >= 200) SDL_SetWindowSize(_window, *w, *h);
    // Only where a display still shows most of it: a screen unplugged since must not hide it.
    if (x && y) {
        int width = 0, height = 0;
        // Read back rather than taken from the saved numbers, since the size may have been missing
        // or refused above.
        SDL_GetWindowSize(_window, &width, &height);
        SDL_Rect window{*x, *y, width, height};
        for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
            SDL_Rect bounds;
            SDL_Rect overlap;
            // One display must show at least half the width and half the height: a 540 by 960
            // window needs an overlap of 270 by 480. If none does, the window stays where it was
            // created.
            if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_IntersectRect(&window, &bounds, &overlap) &&
                overlap.w * 2 >= width && overlap.h * 2 >= height) {
                SDL_SetWindowPosition(_window, *x, *y);
                break;
            }
        }
    }
    // Must come before full screen is switched on: a full-screen window is skipped when noting,
    // and the save inside ToggleFullscreen writes this rectangle.
    NoteWindowedPlacement();
    auto fullscreen = saved.find("fullscreen");
    if (fullscreen != saved.end() && fullscreen->is_boolean() && fullscreen->get<bool>() != Fullscreen()) ToggleFullscreen();
}

// The windowed size and place, not the full screen's, so leaving full screen restores them.
void SdlBackend::SavePlacement() {
    // Does nothing until RememberPlacementIn has set a store, so window events before that are
    // harmless.
    if (!_placementStore || !_window) return;
    Json saved = Json::object();
    saved["x"] = _windowed.x;
    saved["y"] = _windowed.y;
    saved["width"] = _windowed.w;
    saved["height"] = _windowed.h;
    saved["fullscreen"] = Fullscreen();
    std::string text = saved.dump();
    // Dragging a window brings many move events; comparing first avoids writing a placement the
    // store already holds.
    if (text != _placementStore->GetString(_placementKey)) _placementStore->SetString(_placementKey, text);
}

void SdlBackend::NoteWindowedPlacement() {
    // Full-screen or minimised geometry must not replace the rectangle that the next start
    // restores.
    if (!_window || Fullscreen() || _minimised) return;
    SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
    SDL_GetWindowSize(_window, &_windowed.w, &_windowed.h);
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so a nonzero result covers
// both kinds of full screen.
bool SdlBackend::Fullscreen() const { return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlBackend::ToggleFullscreen() {
    if (!_window) return;
    if (SDL_SetWindowFullscreen(_window, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("cannot switch full screen: ") + SDL_GetError());
    // The flag is read back from the window, so after a failed switch the saved state is still the
    // actual one.
    SavePlacement();
}

void SdlBackend::OpenPad(int joystickIndex) {
    // Joysticks for which SDL has no game controller mapping are passed over.
    if (!SDL_IsGameController(joystickIndex)) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(joystickIndex)) {
        _pads.push_back(pad);
        Log::Info(std::string("game pad connected: ") + (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "unnamed"));
    }
}

// SDL reports an added pad by its device index but a removed one by its instance id, hence the
// search through the open pads. An id that was never opened matches nothing.
void SdlBackend::ClosePad(int instanceId) {
    for (auto it = _pads.begin(); it != _pads.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != instanceId) continue;
        SDL_GameControllerClose(*it);
        _pads.erase(it);
        return;
    }
}

bool SdlBackend::HasGpu() {
    // The user's choice of SDL renderer wins.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return true;
#if defined(__linux__) && !defined(__ANDROID__)
    // A GPU driver shows itself as a DRM device; without one only a software OpenGL exists.
    std::error_code error;
    // The overload with an error code reports failure as false instead of throwing, so an
    // unreadable path counts as no GPU.
    return std::filesystem::exists("/dev/dri", error);
#else
    return true;
#endif
}

// Tries every open pad, with both motors at 0xC000 of 0xFFFF, about three quarters of full
// strength. One pad that accepts is enough for true; without pads the result is false.
bool SdlBackend::Rumble(int milliseconds) {
    bool shaken = false;
    for (SDL_GameController* pad : _pads)
        if (SDL_GameControllerRumble(pad, 0xC000, 0xC000, static_cast<Uint32>(milliseconds)) == 0) shaken = true;
    return shaken;
}

// Also marks the start of the frame for the pacing in RenderFrame, so it belongs once in each
// frame; a second call would return only the time since the first. After a 2 s stall it returns
// 0.1, while RealtimeSinceStartup advances by the full 2 s.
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
    // Asks for the renderer's output in pixels, which on a high-DPI display can be larger than the
    // window size SDL_GetWindowSize gives.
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
    // Mouse events come in window units but InputEvent wants pixels: a window 540 wide with 1080
    // pixels of output gives a factor of 2, so x = 100 becomes 200. The lower bound of 1 prevents
    // division by zero.
    float toPixelsX = static_cast<float>(Width()) / static_cast<float>(std::max(windowW, 1));
    float toPixelsY = static_cast<float>(Height()) / static_cast<float>(std::max(windowH, 1));
    // Injected events go out ahead of the device's and unscaled, so their positions must already
    // be in pixels.
    while (!_queued.empty()) {
        out.push_back(_queued.front());
        _queued.pop_front();
    }
    // Minimised: nothing to draw, so sleep until something happens (at most a quarter of a
    // second, so timers and the store still move on).
    if (_minimised && SDL_WaitEventTimeout(&event, 250)) HandleEvent(event, out, toPixelsX, toPixelsY);
    while (SDL_PollEvent(&event)) HandleEvent(event, out, toPixelsX, toPixelsY);
}

void SdlBackend::HandleWindowEvent(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back({InputEvent::Type::FocusGained, {}}); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back({InputEvent::Type::FocusLost, {}}); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        out.push_back({InputEvent::Type::Resized, {}});
        // Noted before saving, because SavePlacement writes _windowed and does not ask the window
        // for its size.
        NoteWindowedPlacement();
        SavePlacement();
        _presentNeeded = true;
        break;
    case SDL_WINDOWEVENT_MOVED:
        NoteWindowedPlacement();
        SavePlacement();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: _minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // Read from the window's flags, because an event such as exposed or maximised does not by
        // itself say that the window is neither minimised nor hidden.
        _minimised = (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
        // The window's pixels may have been lost: show the kept frame again.
        _presentNeeded = true;
        break;
    case SDL_WINDOWEVENT_CLOSE: out.push_back({InputEvent::Type::CloseRequested, {}}); break;
    default: break;
    }
}

void SdlBackend::HandleEvent(const SDL_Event& event, std::vector<InputEvent>& out, float toPixelsX, float toPixelsY) {
    switch (event.type) {
    case SDL_QUIT: out.push_back({InputEvent::Type::Quit, {}}); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event, out); break;
    case SDL_KEYDOWN: {
        // Drops the keyboard's auto-repeat: holding F11 would otherwise flip full screen back and
        // forth, and holding Escape would send a row of Back events.
        if (event.key.repeat) break;
        SDL_Keycode key = event.key.keysym.sym;
        bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)))
            ToggleFullscreen();
        else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
            out.push_back({InputEvent::Type::Back, {}});
        else if (key >= SDLK_a && key <= SDLK_z)
            out.push_back({InputEvent::Type::Letter, {}, static_cast<char>('a' + (key - SDLK_a))});
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        int mouseX = 0, mouseY = 0;
        // The wheel position comes from the mouse state, in window units, and is scaled like the
        // other mouse positions.
        SDL_GetMouseState(&mouseX, &mouseY);
        // SDL marks reversed ("natural") scrolling as flipped; multiplying by -1 restores the
        // usual direction, so a reported y of -1.5 becomes 1.5. The precise values keep the
        // fractions of a notch that touchpads send.
        float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        InputEvent scroll{InputEvent::Type::Scroll, {mouseX * toPixelsX, mouseY * toPixelsY}};
        scroll.scroll = {event.wheel.preciseX * flip, event.wheel.preciseY * flip};
        out.push_back(scroll);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
        // Only the left button acts as the pointer; events SDL derived from touches are left to
        // the finger cases.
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
            // Finger positions run from 0 to 1 across the window, so they are multiplied by the
            // output size rather than the mouse factors: 0.5 of 1080 pixels is 540.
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
    case SDL_CONTROLLERDEVICEADDED: OpenPad(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: ClosePad(event.cdevice.which); break;
    default: break;
    }
}

bool SdlBackend::SaveScreenshot(const World& world, const std::string& path) {
    // A separate renderer of the present output size, gone after the call, so the window's own
    // frame is not touched.
    OffscreenRenderer offscreen(Width(), Height());
    offscreen.Draw(world);
    return offscreen.SavePng(path);
}

void SdlBackend::RenderFrame(World& world) {
    // Nothing to see while minimised; PollEvents sleeps instead.
    if (_minimised) return;
    // Nothing changed: nothing is drawn or shown, and the frame is paced by sleeping.
    bool drawn = _ui->DrawWorld(world);
    bool presented = drawn || _presentNeeded;
    // With drawn false and _presentNeeded set, the frame _ui kept is copied and shown again
    // without drawing the world.
    if (presented) {
        _ui->CopyFrameToOutput();
        SDL_RenderPresent(_renderer);
        _presentNeeded = false;
        if (!_shownFirstFrame) {
            _shownFirstFrame = true;
            // On the monotonic clock, so that a launcher can tell how long start-up took.
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            // The processor time spent till then tells the start-up's own work from waiting for
            // a busy machine.
            timespec cpu{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
            Log::Debug("first frame shown at monotonic " + std::to_string(now.tv_sec * 1000.0 + now.tv_nsec / 1e6) +
                       " ms, after " + std::to_string(cpu.tv_sec * 1000.0 + cpu.tv_nsec / 1e6) + " ms of processor time");
            // Runs once, behind _shownFirstFrame, so the time it takes to open the sound card does
            // not delay the first picture.
            OpenSound();
        }
    }
    ReportDrawing(drawn);
    _quietFrames = presented ? 0 : _quietFrames + 1;
    // A frame that was not presented never waited for vsync, so it must sleep even then, or the
    // loop would spin. A target of zero or less turns the sleeping off.
    if ((!_vsync || !presented) && _targetFps > 0) {
        double frame = 1.0 / _targetFps;
        // Left alone and drawing nothing: ten frames a second are enough for the timers,
        // and the next input wakes the loop at once.
        bool settled = _quietFrames >= QuietFramesBeforeSlowing && AmbientMotion::Resting();
        if (settled) frame = SettledFrameSeconds;
        double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
        // Work since NextFrameDelta counts towards the frame: at 60 frames a second with 5 ms
        // spent, 11.67 ms remain, cut to a wait of 11 ms. A frame already over its time does not
        // wait.
        if (spent < frame) {
            auto wait = static_cast<int>((frame - spent) * 1000.0);
            // Given a null event, SDL_WaitEventTimeout leaves what woke it in the queue, where
            // PollEvents finds it; SDL_Delay would sleep through input.
            if (settled)
                SDL_WaitEventTimeout(nullptr, wait);
            else
                SDL_Delay(static_cast<Uint32>(wait));
        }
    }
}

void SdlBackend::OpenSound() {
    std::unique_ptr<MixerAudioDevice> device;
    {
        StderrCapture capture;
        device = MixerAudioDevice::Open();
        LogCaptured("the sound system", capture.Stop());
    }
    // On failure the silent device from the constructor stays in place, so callers of Audio need
    // no special case.
    if (device)
        _audio->SetDevice(std::move(device));
    else
        Log::Warning("no sound card could be opened: the game plays without sound");
}

void SdlBackend::ReportDrawing(bool drawn) {
    ++_statsFrames;
    if (drawn) {
        ++_statsDrawn;
        _statsRects += _ui->LastFrame().dirtyRects;
    }
    // The counters run and start over every 600 frames even with diagnostics off, so each report
    // covers only its own stretch.
    if (_statsFrames < 600) return;
    if (Log::DiagnosticsEnabled())
        Log::Debug("drawing: " + std::to_string(_statsDrawn) + " of the last " + std::to_string(_statsFrames) +
                   " frames redrawn, " + std::to_string(_statsRects) + " dirty rectangles, last frame " +
                   std::to_string(_ui->LastFrame().dirtyRects));
    _statsFrames = _statsDrawn = 0;
    _statsRects = 0;
}

} // namespace Engine
