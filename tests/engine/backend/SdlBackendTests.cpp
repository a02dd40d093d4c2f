/*
 * Checks the SDL backend against a real SDL window on SDL's dummy drivers, then how an Application
 * answers a request to close. The window tests push SDL events into the queue, and PollEvents
 * turns them into the engine's events or into changes of the window itself, such as full screen.
 * Where a store is given, the window's placement is written to it and read back by a later
 * backend.
 */
#include "engine/backend/SdlBackend.h"
#include "engine/log/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// SDL's own stand-in display and sound card, named, so the window is real to SDL.
class SdlWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before a test makes its backend, because SDL picks its drivers from the environment
        // when it starts them.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    static std::vector<InputEvent> Poll(SdlBackend& backend) {
        std::vector<InputEvent> events;
        backend.PollEvents(events);
        return events;
    }
    // SDL copies the event into its queue, so a local one is enough. A result of 1 means it was
    // queued; 0 would mean that a filter dropped it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    // Fills in only the key and its modifiers; the other fields stay zero.
    static SDL_Event Key(SDL_Keycode key, Uint16 mod = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        return event;
    }
};

} // namespace

TEST_F(SdlWindow, F11AndAltEnterSwitchFullScreenAndTheStoreKeepsIt) {
    MemoryKeyValueStore store;
    {
        SdlBackend backend("test", 540, 960);
        // Placement is neither read nor saved until this call names the store and the key.
        backend.RememberPlacementIn(store, "DesktopWindow");
        ASSERT_FALSE(backend.Fullscreen());
        // The player resizes the window: that size is remembered...
        SDL_SetWindowSize(backend.Window(), 600, 900);
        // The size is saved while events are polled, so without this call the store would not know
        // of it yet.
        Poll(backend);
        EXPECT_NE(store.GetString("DesktopWindow").find("\"width\":600,\"height\":900"), std::string::npos)
            << store.GetString("DesktopWindow");
        Push(Key(SDLK_F11));
        Poll(backend);
        EXPECT_TRUE(backend.Fullscreen());
        // Either Alt key works with Enter, and it toggles just as F11 does: on, off with the left
        // Alt, on again with the right.
        Push(Key(SDLK_RETURN, KMOD_LALT));
        Poll(backend);
        EXPECT_FALSE(backend.Fullscreen());
        Push(Key(SDLK_RETURN, KMOD_RALT));
        Poll(backend);
        EXPECT_TRUE(backend.Fullscreen());
    }
    // Read after the first backend is gone, so the value cannot depend on it.
    std::string saved = store.GetString("DesktopWindow");
    EXPECT_NE(saved.find("\"fullscreen\":true"), std::string::npos) << saved;
    SdlBackend again("test", 540, 960);
    // Full screen is restored within this call, without a poll. The new backend shares nothing
    // with the first one but the store.
    again.RememberPlacementIn(store, "DesktopWindow");
    EXPECT_TRUE(again.Fullscreen());
}

TEST_F(SdlWindow, FullScreenKeepsTheWindowedSizeForLater) {
    MemoryKeyValueStore store;
    SdlBackend backend("test", 540, 960);
    backend.RememberPlacementIn(store, "DesktopWindow");
    SDL_SetWindowSize(backend.Window(), 600, 900);
    Poll(backend);
    Push(Key(SDLK_F11));
    Poll(backend);
    ASSERT_TRUE(backend.Fullscreen());
    // The size next to the full screen mark is still the 600 by 900 of the window. Saving the size
    // of the screen instead would lose what to return to.
    EXPECT_NE(store.GetString("DesktopWindow").find("\"width\":600,\"height\":900,\"fullscreen\":true"), std::string::npos)
        << store.GetString("DesktopWindow");
}

TEST_F(SdlWindow, ABrokenPlacementKeepsTheDefaultWindow) {
    MemoryKeyValueStore store;
    // Wrong in several ways at once: a word for the width, a number for the mark and no closing
    // brace.
    store.SetString("DesktopWindow", "{\"width\":\"wide\",\"fullscreen\":3");
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
    });
    SdlBackend backend("test", 540, 960);
    backend.RememberPlacementIn(store, "DesktopWindow");
    // The sink refers to the local list, so it is removed as soon as the call under test is done.
    Log::SetSink({});
    EXPECT_FALSE(backend.Fullscreen());
    int w = 0, h = 0;
    SDL_GetWindowSize(backend.Window(), &w, &h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    // Other warnings may be logged as well; one that names the key is enough.
    bool named = false;
    for (const std::string& line : warnings) named = named || line.find("\"DesktopWindow\"") != std::string::npos;
    EXPECT_TRUE(named) << "the warning names the key";
}

TEST_F(SdlWindow, TheWheelTheCloseButtonAndEscapeBecomeTheGamesEvents) {
    SdlBackend backend("test", 540, 960);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // SDL gives the wheel as a whole number and as a fraction. Both are set alike, so the result
    // is -1 whichever one is read.
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1;
    // With the flipped direction SDL's values have the opposite sign, so the expected -1 depends
    // on this.
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(wheel);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // Window events carry the id of their window, so this one is addressed to the backend's own.
    close.window.windowID = SDL_GetWindowID(backend.Window());
    Push(close);
    Push(Key(SDLK_ESCAPE));
    std::vector<InputEvent> events = Poll(backend);
    std::vector<InputEvent::Type> types;
    for (const InputEvent& event : events) types.push_back(event.type);
    // Looks for a type anywhere in the list, so other events from the same poll do no harm.
    auto has = [&](InputEvent::Type type) { return std::find(types.begin(), types.end(), type) != types.end(); };
    ASSERT_TRUE(has(InputEvent::Type::Scroll));
    for (const InputEvent& event : events)
        if (event.type == InputEvent::Type::Scroll) EXPECT_FLOAT_EQ(event.scroll.y, -1);
    EXPECT_TRUE(has(InputEvent::Type::CloseRequested));
    EXPECT_FALSE(has(InputEvent::Type::Quit)) << "the close button asks; it does not quit";
    EXPECT_TRUE(has(InputEvent::Type::Back));
}

TEST_F(SdlWindow, AMinimisedWindowSleepsInsteadOfSpinning) {
    SdlBackend backend("test", 540, 960);
    SDL_Event minimised{};
    minimised.type = SDL_WINDOWEVENT;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Push(minimised);
    Poll(backend);
    ASSERT_TRUE(backend.Minimised());
    // The poll before this took in the minimise event. The queue is now empty, so the next poll
    // can be timed for its wait of at least 200 ms.
    Uint64 start = SDL_GetTicks64();
    Poll(backend);
    EXPECT_GE(SDL_GetTicks64() - start, 200u) << "no event: the poll waited";
    SDL_Event restored{};
    restored.type = SDL_WINDOWEVENT;
    restored.window.event = SDL_WINDOWEVENT_RESTORED;
    // Queued before the poll, which sees it and ends the minimised state.
    Push(restored);
    Poll(backend);
    EXPECT_FALSE(backend.Minimised());
}

TEST_F(SdlWindow, NoGamePadNoRumble) {
    SdlBackend backend("test", 540, 960);
    // Rumble reports through its result whether there was a pad to shake; having none is no error.
    EXPECT_FALSE(backend.Rumble(100));
}

#include "engine/app/Application.h"
#include "engine/backend/HeadlessBackend.h"

TEST(CloseRequest, QuitsUnlessTheGameAnswersIt) {
    MemoryKeyValueStore store;
    auto owned = std::make_unique<HeadlessBackend>();
    HeadlessBackend& backend = *owned;
    Application app(std::move(owned), &store);
    int asked = 0;
    // True the first time and false after that. True means the game has dealt with the request
    // itself, false lets the application quit.
    app.SetCloseRequestHandler([&] { return ++asked == 1; });
    backend.Inject({InputEvent::Type::CloseRequested, {}});
    app.Step();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(app.QuitRequested()) << "answered: the game asks the player";
    backend.Inject({InputEvent::Type::CloseRequested, {}});
    app.Step();
    EXPECT_TRUE(app.QuitRequested()) << "not answered: it quits";

    // Made while the first application still exists; each steps in its own context. It has no
    // store, and a frame runs without one.
    Application plain(std::make_unique<HeadlessBackend>(), nullptr);
    // The backend was moved in without keeping a reference, so it is reached through the
    // application.
    auto& plainBackend = plain.Backend();
    plainBackend.Inject({InputEvent::Type::CloseRequested, {}});
    plain.Step();
    EXPECT_TRUE(plain.QuitRequested()) << "no handler: it quits";
}
