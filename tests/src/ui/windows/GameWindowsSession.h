/*
 * Gives window tests a running game that they drive as a player would. Start builds a session over
 * an in-memory store, a manual clock and a test device, then runs it into the game scene. Tap
 * turns a control's script name into a point, injects pointer events into the backend and runs
 * frames so the game can react. Play does the same from script lines, and Windows and Topmost let
 * a test look at the result. Apart from preparing the store, a test calls Start before the other
 * helpers.
 */
#pragma once

#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/InputEvent.h"
#include "engine/device/IDeviceInfo.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/resources/Resources.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/script/ScriptTargets.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "infrastructure/GameSession.h"
#include "infrastructure/registry/AllServices.h"
#include "infrastructure/registry/GameContext.h"
#include "ui_management/IWindowsService.h"
#include "ui_management/windows/BaseWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace WindowsTesting {

// The device as the game sees it, with the network switched by the test and the links it
// would open kept instead of opened.
class TestDevice final : public Engine::IDeviceInfo {
public:
    // Public so that a test can switch the network while the session runs.
    bool Reachable = true;
    std::vector<std::string> Opened;

    std::string SystemLanguage() const override { return "English"; }
    std::string DeviceUniqueIdentifier() const override { return "test-device"; }
    bool IsInternetReachable() const override { return Reachable; }
    std::string ApplicationName() const override { return "Dustlantern"; }
    std::string ApplicationVersion() const override { return "1.2.3"; }
    std::string ApplicationIdentifier() const override { return "com.dustlantern.test"; }
    bool OpenURL(const std::string& url) override {
        Opened.push_back(url);
        return true;
    }
};

// The real game, headless, over a memory store; controls are tapped by their script names.
class GameWindowsSession : public ::testing::Test {
protected:
    Engine::MemoryKeyValueStore store;
    Engine::ManualClock clock{1'800'000'000.0};
    Engine::StdRandom random{1};
    TestDevice device;
    // Not owned: it points into the session's backend, so it is valid from Start until the session
    // is reset.
    Engine::HeadlessBackend* backend = nullptr;
    std::unique_ptr<Infrastructure::GameSession> session;

    void SetUp() override { Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR); }
    // Ends the session while the store, clock, random and device it was built over are still
    // alive.
    void TearDown() override { session.reset(); }

    void Start() {
        auto owned = std::make_unique<Engine::HeadlessBackend>();
        // The raw pointer is taken before the move, since afterwards owned is empty.
        backend = owned.get();
        session = std::make_unique<Infrastructure::GameSession>(std::move(owned),
                                                                Infrastructure::Platform{store, clock, random, device});
        ASSERT_TRUE(session->RunUntilEnteredGameScene());
        // Two more seconds, 120 frames, pass after the scene is entered before the test gets
        // control.
        Run(2);
    }
    // Counts 60 frames to a second and rounds to the nearest: 0.5 s gives 30 frames, and 0 gives
    // none.
    void Run(double seconds) { session->RunFrames(static_cast<long long>(seconds * 60 + 0.5)); }

    std::optional<Engine::ScriptTargetSpot> Target(const std::string& name) {
        // The first control with the name wins, so a tap is only unambiguous while the names on
        // screen are unique.
        for (const Engine::ScriptTargetSpot& spot : Engine::ScriptTargets::List(session->App().GetWorld()))
            if (spot.name == name) return spot;
        return std::nullopt;
    }
    bool Visible(const std::string& name) { return Target(name).has_value(); }
    // A press and a release at the control's centre, then the frames of `settle` seconds.
    void Tap(const std::string& name, double settle = 1) {
        auto spot = Target(name);
        ASSERT_TRUE(spot) << "no @" << name << " on screen";
        TapAt(spot->point);
        Run(settle);
    }
    // The press and the release each get a frame of their own, so the game sees them as separate
    // steps. A Tap with a settle of 0 therefore still runs two frames.
    void TapAt(Engine::Vector2 point) {
        backend->Inject({Engine::InputEvent::Type::PointerDown, point});
        session->RunFrames(1);
        backend->Inject({Engine::InputEvent::Type::PointerUp, point});
        session->RunFrames(1);
    }
    // Plays script lines ("tap cell 0 1") to their end, the game going on afterwards.
    void Play(const std::string& lines) {
        Engine::ScriptPlayer player(session->App(), Engine::ScriptParser::Parse(lines, "test.txt"), false);
        // Gives up after 7200 frames, two minutes of game time, so a script that cannot finish
        // fails the test instead of hanging it.
        for (int frame = 0; frame < 60 * 120 && !player.Finished(); ++frame) session->RunFrames(1);
        ASSERT_TRUE(player.Finished()) << lines;
    }
    void BackKey(double settle = 1) {
        backend->Inject({Engine::InputEvent::Type::Back, {}});
        Run(settle);
    }
    TovaneUIManagement::IWindowsService& Windows() {
        return *Infrastructure::GameContext::Current().Services().Single<TovaneUIManagement::IWindowsService>();
    }
    template <typename T>
    T* Topmost() {
        // Null both when no window is open and when the topmost one is of another type.
        return dynamic_cast<T*>(Windows().TopmostWindow());
    }
};

} // namespace WindowsTesting
